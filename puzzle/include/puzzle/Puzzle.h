// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PUZZLE_PUZZLE_H
#define KROSSVORD_PUZZLE_PUZZLE_H

#include "puzzle/Numbering.h"
#include "puzzle/PlacedWord.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace krossvord::inline puzzle {

// A stored puzzle: its words in numbering order and the clue of every number. An empty word is
// a stored one that names no direction or could not be read: it places nothing and carries no
// number, but keeps its place, so the words after it keep theirs.
struct Puzzle {
    std::vector<std::optional<PlacedWord>> words;
    ClueTexts clues;
};

// A word of the puzzle that carries a number, as its marker shows it.
struct NumberedWord {
    int number = 0;          // 1..64: the word's place plus one
    Direction direction = Direction::Across;
    int firstCell = 0;       // the cell that carries the number
    QString text;
    std::vector<int> cells;  // the cells its letters go into, in reading order

    friend bool operator==(const NumberedWord &, const NumberedWord &) = default;
};

// The puzzle of a grid's letters and its clue boxes, as a Save stores it.
Puzzle puzzleOf(const GridLetters &letters, const ClueTexts &clues);

// The words that carry a number, by number: the first 64 places that hold a word whose start is
// one of the 225 cells.
std::vector<NumberedWord> numberedWords(const Puzzle &puzzle);

// The letters as the puzzle's words put them on an empty grid, word after word, so that where
// two words cover a cell the later one's letter stands.
GridLetters lettersOf(const Puzzle &puzzle);

}  // namespace krossvord::puzzle

#endif
