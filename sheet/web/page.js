// SPDX-License-Identifier: GPL-3.0-or-later
// The crossword solved in the browser: the cursor, typing, the checks against the answers'
// hashes and the letters kept in the browser. The puzzle's data block holds numbers and
// hashes only; the clues are read from the page's own escaped text.
"use strict";

(function () {
    const GRID_SIDE = 15;
    const TEXT = {
        check: "Проверить",
        checkWord: "Проверить слово",
        clear: "Очистить",
        controls: "Проверка",
        right: "Кроссворд отгадан правильно",
        wrong: "Кроссворд отгадан неправильно",
        wordRight: "Слово отгадано правильно",
        wordWrong: "Слово отгадано неправильно",
        noWord: "Выберите слово: нажмите на его клетку или на вопрос",
        noHash: "Проверить нельзя: браузер не считает хеши на этой странице (откройте файл с диска или по https)",
        letter: ", буква ",
        empty: ", пусто",
        directions: {across: "по горизонтали", down: "по вертикали"}
    };
    const STEPS = {
        ArrowLeft: {rows: 0, columns: -1, direction: "across"},
        ArrowRight: {rows: 0, columns: 1, direction: "across"},
        ArrowUp: {rows: -1, columns: 0, direction: "down"},
        ArrowDown: {rows: 1, columns: 0, direction: "down"}
    };

    const data = JSON.parse(document.getElementById("puzzle-data").textContent);
    const board = document.querySelector(".board");
    const grid = board.querySelector("table.grid");
    const cells = new Map();
    const labels = new Map();
    grid.querySelectorAll("td[data-cell]").forEach(function (td) {
        const label = td.getAttribute("aria-label");
        const at = label.indexOf(TEXT.empty);
        cells.set(Number(td.dataset.cell), td);
        labels.set(td, {head: label.slice(0, at), tail: label.slice(at + TEXT.empty.length)});
    });
    const entries = new Map();
    let cursor = null;
    let direction = "across";

    function element(tag, properties) {
        const made = document.createElement(tag);
        Object.keys(properties).forEach(function (name) {
            made[name] = properties[name];
        });
        return made;
    }

    const clueLine = element("p", {className: "current-clue", id: "current-clue"});
    const entry = element("input", {id: "entry", type: "text", autocomplete: "off", spellcheck: false});
    entry.setAttribute("autocapitalize", "characters");
    entry.setAttribute("enterkeyhint", "next");
    const controls = element("div", {className: "controls"});
    controls.setAttribute("role", "group");
    controls.setAttribute("aria-label", TEXT.controls);
    const checkButton = element("button", {type: "button", textContent: TEXT.check});
    const checkWordButton = element("button", {type: "button", textContent: TEXT.checkWord});
    const clearButton = element("button", {type: "button", textContent: TEXT.clear});
    controls.append(checkButton, checkWordButton, clearButton);
    const result = element("p", {className: "result", id: "result"});
    result.setAttribute("role", "alert");
    board.prepend(clueLine);
    board.append(entry, controls, result);

    function rowOf(cell) {
        return Math.floor(cell / GRID_SIDE);
    }

    function columnOf(cell) {
        return cell % GRID_SIDE;
    }

    // The cell one step away, or null past the grid's edge.
    function neighbour(cell, step) {
        const row = rowOf(cell) + step.rows;
        const column = columnOf(cell) + step.columns;
        if (row < 0 || row >= GRID_SIDE || column < 0 || column >= GRID_SIDE) {
            return null;
        }
        return row * GRID_SIDE + column;
    }

    function forward(towards) {
        return towards === "across" ? STEPS.ArrowRight : STEPS.ArrowDown;
    }

    function backward(towards) {
        return towards === "across" ? STEPS.ArrowLeft : STEPS.ArrowUp;
    }

    // Typing moves one cell at most: it stops at the edge and before a cell not in use.
    function oneStepOn(cell, step) {
        const next = neighbour(cell, step);
        return next !== null && cells.has(next) ? next : cell;
    }

    // Arrows jump over the cells not in use to the next one in use.
    function nextInUse(cell, step) {
        for (let next = neighbour(cell, step); next !== null; next = neighbour(next, step)) {
            if (cells.has(next)) {
                return next;
            }
        }
        return cell;
    }

    // Whether a word of the direction passes the cell: a cell in use beside it that way.
    function wordPasses(cell, towards) {
        return oneStepOn(cell, forward(towards)) !== cell || oneStepOn(cell, backward(towards)) !== cell;
    }

    function wordAt(cell, towards) {
        return data.words.find(function (word) {
            return word.direction === towards && word.cells.includes(cell);
        }) || null;
    }

    function cursorWord() {
        return cursor === null ? null : wordAt(cursor, direction);
    }

    function clueText(word) {
        return document.getElementById(word.clue).querySelector(".text").textContent;
    }

    // The letters are kept in the browser's local storage for the next visit, and in the tab's
    // history entry too: Chromium may hand a reloaded page from the disk an older copy of its
    // local storage, never an older history entry.
    function keepProgress() {
        const kept = Object.fromEntries(entries);
        try {
            window.history.replaceState(Object.assign({}, window.history.state, {[data.key]: kept}), "");
        } catch (ignored) {
            // Without the tab's copy the local storage's still serves.
        }
        try {
            if (entries.size === 0) {
                window.localStorage.removeItem(data.key);
            } else {
                window.localStorage.setItem(data.key, JSON.stringify(kept));
            }
        } catch (ignored) {
            // A browser that keeps nothing for this page still solves it.
        }
    }

    function russianCapital(character) {
        if (character.length !== 1) {
            return null;
        }
        if (character === "ё" || character === "Ё") {
            return "Ё";
        }
        const code = character.charCodeAt(0);
        if (code >= 0x410 && code <= 0x42F) {
            return character;
        }
        if (code >= 0x430 && code <= 0x44F) {
            return String.fromCharCode(code - 0x20);
        }
        return null;
    }

    function keptLetters() {
        const state = window.history.state;
        if (state !== null && typeof state === "object" && typeof state[data.key] === "object") {
            return state[data.key] || {};
        }
        try {
            return JSON.parse(window.localStorage.getItem(data.key) || "{}") || {};
        } catch (ignored) {
            return {};
        }
    }

    function restoreProgress() {
        const kept = keptLetters();
        Object.keys(kept).forEach(function (key) {
            const cell = Number(key);
            const letter = typeof kept[key] === "string" ? russianCapital(kept[key]) : null;
            if (cells.has(cell) && letter !== null) {
                entries.set(cell, letter);
            }
        });
    }

    function show() {
        const word = cursorWord();
        cells.forEach(function (td, cell) {
            const letter = entries.get(cell) || "";
            const label = labels.get(td);
            td.textContent = letter;
            td.setAttribute("aria-label", label.head + (letter ? TEXT.letter + letter : TEXT.empty) + label.tail);
            td.classList.toggle("cursor", cell === cursor);
            td.classList.toggle("in-word", word !== null && word.cells.includes(cell));
        });
        document.querySelectorAll(".clues li.current").forEach(function (item) {
            item.classList.remove("current");
        });
        clueLine.textContent = "";
        if (word !== null) {
            document.getElementById(word.clue).classList.add("current");
            clueLine.textContent = word.number + " " + TEXT.directions[word.direction] + ": " + clueText(word);
        }
        const target = cells.get(cursor === null ? cells.keys().next().value : cursor);
        if (target) {
            const place = target.getBoundingClientRect();
            const origin = board.getBoundingClientRect();
            entry.style.left = (place.left - origin.left) + "px";
            entry.style.top = (place.top - origin.top) + "px";
            entry.style.width = place.width + "px";
            entry.style.height = place.height + "px";
            entry.setAttribute("aria-labelledby", target.id);
        }
    }

    function putCursor(cell, towards) {
        cursor = cell;
        direction = towards;
        show();
    }

    function write(letter, step) {
        if (cursor === null) {
            return;
        }
        if (letter) {
            entries.set(cursor, letter);
        } else {
            entries.delete(cursor);
        }
        keepProgress();
        putCursor(step ? oneStepOn(cursor, step) : cursor, direction);
    }

    function chooseCell(cell) {
        if (cell === cursor) {
            const other = direction === "across" ? "down" : "across";
            putCursor(cell, wordPasses(cell, other) ? other : direction);
        } else {
            putCursor(cell, wordPasses(cell, "across") || !wordPasses(cell, "down") ? "across" : "down");
        }
        entry.focus({preventScroll: true});
    }

    function takeTyped() {
        const typed = entry.value.normalize("NFC");
        entry.value = "";
        Array.from(typed).forEach(function (character) {
            const letter = russianCapital(character);
            if (letter !== null) {
                write(letter, forward(direction));
            }
        });
    }

    async function sha256(text) {
        const digest = await window.crypto.subtle.digest("SHA-256", new TextEncoder().encode(text));
        return Array.from(new Uint8Array(digest), function (byte) {
            return byte.toString(16).padStart(2, "0");
        }).join("");
    }

    // Whether the letters in the cells are the answer: an empty cell never is.
    async function matches(what, cellList, hash) {
        if (!cellList.every(function (cell) {
            return entries.has(cell);
        })) {
            return false;
        }
        const letters = cellList.map(function (cell) {
            return entries.get(cell);
        }).join("");
        return await sha256(data.salt + "\n" + what + "\n" + letters) === hash;
    }

    async function tell(check) {
        result.textContent = "";
        if (!window.crypto || !window.crypto.subtle) {
            result.textContent = TEXT.noHash;
            return;
        }
        result.textContent = await check();
    }

    checkButton.addEventListener("click", function () {
        const inUse = Array.from(cells.keys()).sort(function (a, b) {
            return a - b;
        });
        tell(async function () {
            return await matches("grid", inUse, data.grid) ? TEXT.right : TEXT.wrong;
        });
    });

    checkWordButton.addEventListener("click", function () {
        const word = cursorWord();
        tell(async function () {
            if (word === null) {
                return TEXT.noWord;
            }
            const what = word.number + " " + word.direction;
            return await matches(what, word.cells, word.hash) ? TEXT.wordRight : TEXT.wordWrong;
        });
    });

    clearButton.addEventListener("click", function () {
        entries.clear();
        keepProgress();
        result.textContent = "";
        show();
    });

    grid.addEventListener("click", function (event) {
        const td = event.target.closest("td[data-cell]");
        if (td) {
            chooseCell(Number(td.dataset.cell));
        }
    });

    entry.addEventListener("focus", function () {
        if (cursor === null && cells.size > 0) {
            const first = cells.keys().next().value;
            putCursor(first, wordPasses(first, "across") || !wordPasses(first, "down") ? "across" : "down");
        }
    });

    entry.addEventListener("keydown", function (event) {
        if (event.ctrlKey || event.altKey || event.metaKey || cursor === null) {
            return;
        }
        const step = STEPS[event.key];
        if (step) {
            putCursor(nextInUse(cursor, step), step.direction);
        } else if (event.key === "Backspace") {
            write("", backward(direction));
        } else if (event.key === "Delete") {
            write("", null);
        } else {
            return;
        }
        event.preventDefault();
    });

    // A phone's keyboard may send Backspace as an edit of the field, not as a key.
    entry.addEventListener("beforeinput", function (event) {
        if (event.inputType === "deleteContentBackward" && entry.value === "") {
            event.preventDefault();
            write("", backward(direction));
        }
    });

    entry.addEventListener("input", function (event) {
        if (!event.isComposing) {
            takeTyped();
        }
    });
    entry.addEventListener("compositionend", takeTyped);

    document.querySelectorAll(".clues button.clue").forEach(function (button) {
        button.addEventListener("click", function () {
            const word = data.words[Number(button.dataset.word)];
            putCursor(word.cells[0], word.direction);
            entry.focus({preventScroll: true});
        });
    });

    window.addEventListener("resize", show);
    restoreProgress();
    show();
}());
