// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/GuessMode.h"
#include "state/EditHistory.h"
#include "state/FormState.h"
#include "state/GridTyping.h"
#include "support/FakeDialogs.h"
#include "support/GridPicture.h"

#include <QTest>

#include <algorithm>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// The grid as 15 lines, '.' for an empty shown cell and '#' for a hidden one.
QStringList shapePicture(const FormState &state)
{
    QStringList rows = gridPicture(state);
    for (int i = 0; i < kCellCount; ++i) {
        // Hidden cells are drawn last, so # covers any letter such a cell still holds. A test that
        // cares about captions in hidden cells has to read them directly.
        if (!state.Label1[i].visible)
            rows[cellRow(i)][cellColumn(i)] = u'#';
    }
    return rows;
}

// Up to 15 lines of a grid; '#' is a hidden cell.
void setShape(FormState &state, const QStringList &rows)
{
    QStringList letters = rows;
    // The letters and the hidden cells are set in two passes: # becomes an empty cell for setGrid,
    // and the loop below reads the untouched rows for visibility.
    for (QString &row : letters)
        row.replace(u'#', u'.');
    setGrid(state, letters);
    for (int i = 0; i < kCellCount; ++i) {
        const QString &row = cellRow(i) < rows.size() ? rows[cellRow(i)] : QString();
        // Sets the flag both ways on every cell. Cells past the end of a row, or in rows not
        // given, are shown: for {"..#"} only cell 2 is hidden.
        state.Label1[i].visible = cellColumn(i) >= row.size() || row[cellColumn(i)] != u'#';
    }
}

// Up to 15 lines of a grid; the cells not given are empty, or hidden for a guess-mode grid.
QStringList completed(const QStringList &rows)
{
    return completedPicture(rows, u'.');
}

// Pads with # because guess mode hides the cells that have no answer, so a short list still
// describes the whole grid.
QStringList guessModeGrid(const QStringList &rows)
{
    return completedPicture(rows, u'#');
}

// The key a keyboard reports for a typed character: Latin letters by their own codes,
// Cyrillic ones by the code of their capital, as Qt does.
GridKey characterKey(QChar character, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QChar capital = character.toUpper();
    // Digits and signs keep Key_unknown and can be told apart only by their text.
    int code = Qt::Key_unknown;
    // Lower case is raised first, so "a" and "A" both give Key_A, and "к" and "К" both give 0x41A.
    if (capital >= u'A' && capital <= u'Z')
        code = Qt::Key_A + (capital.unicode() - u'A');
    else if (capital.unicode() >= 0x400)
        code = capital.unicode();
    // With Ctrl held the text is empty, so a shortcut can be recognised only by its code and
    // modifiers.
    return {code, modifiers, modifiers & Qt::ControlModifier ? QString() : QString(character)};
}

// The window with its history, driven by a script of steps separated by blanks:
//   L12 R12 M12  a left, right or middle press on cell 12     cmd5  a palette click
//   X12          a press with the back button
//   ← → ↑ ↓ ⌫ ⌦  arrows, Backspace, Delete
//   ^Z ^⇧Z ^Y ^Я  Ctrl (and Shift) with a key                 !К    Alt with a key
//   guess        the box checked, then what the window does after a command
//   cleanup      Clean-up, then the same
//   anything else: its characters typed one by one
struct Typist {
    FormState state;
    EditHistory history;
    FakeDialogs dialogs;

    Typist() { state.blnComposer = true; }

    void run(const QString &script)
    {
        // Blanks only separate steps, so a script cannot type a space.
        const QStringList steps = script.split(u' ', Qt::SkipEmptyParts);
        for (const QString &step : steps)
            runStep(step);
    }

    // Sorts a step by its form, first match first. Cyrillic words cannot be mistaken for cmd,
    // guess or cleanup, which are in Latin letters, but a Latin word like "guess" can never be
    // typed as text.
    void runStep(const QString &step)
    {
        static const QHash<QString, int> specialKeys = {
            {QStringLiteral("←"), Qt::Key_Left},      {QStringLiteral("→"), Qt::Key_Right},
            {QStringLiteral("↑"), Qt::Key_Up},        {QStringLiteral("↓"), Qt::Key_Down},
            {QStringLiteral("⌫"), Qt::Key_Backspace}, {QStringLiteral("⌦"), Qt::Key_Delete},
        };
        static const QHash<QChar, Qt::MouseButton> buttons = {{u'L', Qt::LeftButton},
                                                              {u'R', Qt::RightButton},
                                                              {u'M', Qt::MiddleButton},
                                                              {u'X', Qt::BackButton}};

        bool isNumber = false;
        if (const auto key = specialKeys.find(step); key != specialKeys.end()) {
            pressGridKey(state, history, {*key, Qt::NoModifier, QString()});
        } else if (step.startsWith(QStringLiteral("cmd"))) {
            cmdClick(state, step.mid(3).toInt());
        } else if (const int cell = step.mid(1).toInt(&isNumber); isNumber && buttons.contains(step.front())) {
            // Needs both a known button letter and a number after it. A single character such as
            // "1" leaves nothing to convert, so it falls through and is typed.
            pressCell(state, history, cell, buttons.value(step.front()));
        } else if (step.startsWith(QStringLiteral("^⇧"))) {
            // Has to be tested before the plain ^ branch, which would also match ^⇧Z and lose the
            // Shift.
            pressGridKey(state, history, characterKey(step.back(), Qt::ControlModifier | Qt::ShiftModifier));
        } else if (step.startsWith(u'^')) {
            pressGridKey(state, history, characterKey(step.back(), Qt::ControlModifier));
        } else if (step.startsWith(u'!')) {
            pressGridKey(state, history, characterKey(step.back(), Qt::AltModifier));
        } else if (step == QStringLiteral("guess")) {
            // Both command steps end with afterGridCommand, as a command in the window does;
            // without it the old history and a cursor on a hidden cell would survive.
            solve::setChbValue(state, 1, dialogs, {});
            afterGridCommand(state, history);
        } else if (step == QStringLiteral("cleanup")) {
            solve::cmdStartClick(state);
            afterGridCommand(state, history);
        } else {
            // Each character is its own key press and so its own undo step: КОТ takes three undos
            // to remove.
            for (const QChar character : step)
                pressGridKey(state, history, characterKey(character));
        }
    }
};

}  // namespace

// Typing, the cursor and undo on the grid, driven as the window drives them.
class GridTypingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysEditTheGridAtTheCursor_data();
    void keysEditTheGridAtTheCursor();
    void everyLetterOfTheAlphabetTypesItsCapital();
    void onlyTheGridsKeysAreTakenFromTheFocusedControl_data();
    void onlyTheGridsKeysAreTakenFromTheFocusedControl();
    void aCommandStartsTheHistoryAgain();
    void undoInGuessModeNeverRevealsAnAnswer();
    void aCursorOnACellHiddenByCleanUpGoesAway();
};

void GridTypingTest::keysEditTheGridAtTheCursor_data()
{
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("cursor");  // -1: none

    const QStringList empty;
    // Typing.
    QTest::newRow("no cursor before a press or an arrow") << empty << "КОТ ⌫ ⌦" << empty << -1;
    // Cell 16 is row 1, column 1. Three letters fill cells 16 to 18 and leave the cursor on 19.
    QTest::newRow("a right press places the cursor, letters go across")
        << empty << "R16 КОТ" << QStringList{"", ".КОТ"} << 19;
    QTest::newRow("lower case is raised") << empty << "R0 кОт" << QStringList{"КОТ"} << 3;
    QTest::newRow("Й and Ё") << empty << "R0 герой R15 ёж" << QStringList{"ГЕРОЙ", "ЁЖ"} << 17;
    // К lands in cell 0, which shows that the refused keys did not move the cursor either.
    QTest::newRow("Latin letters, digits and signs do nothing")
        << empty << "R0 abc 1 , К" << QStringList{"К"} << 1;
    QTest::newRow("Ctrl or Alt with a letter types nothing") << empty << "R0 ^К !К ^A" << empty << 0;
    // The palette letter goes into cell 7 and the cursor waits there, so Ж replaces it and then
    // moves on to 8.
    QTest::newRow("a left press writes the palette letter and the cursor stays on it")
        << empty << "cmd5 L7 Ж" << QStringList{".......Ж"} << 8;
    QTest::newRow("a middle press empties and places the cursor")
        << QStringList{"ЛЕС"} << "M1 О" << QStringList{"ЛОС"} << 2;
    QTest::newRow("a press with another button places no cursor") << empty << "X3 К" << empty << -1;
    // А goes to cell 13 and Б to 14. The cursor cannot go further, so В replaces Б there instead
    // of wrapping to the next row.
    QTest::newRow("typing stops at the right edge") << empty << "R13 АБВ" << QStringList{".............АВ"} << 14;
    // The pair ↓ ↑ returns to cell 180 but leaves the typing direction down. А, Б and В go to 180,
    // 195 and 210, then Г replaces В on the bottom row.
    QTest::newRow("typing down stops at the bottom edge")
        << empty << "R180 ↓ ↑ АБВГ" << QStringList{"", "", "", "", "", "", "", "", "", "", "", "", "А", "Б", "Г"}
        << 210;
    // Typing does not jump over hidden cells as arrows do: Б goes to cell 1, the cursor stays, and
    // В replaces it.
    QTest::newRow("typing stops before a hidden cell") << QStringList{"..#"} << "R0 АБВ" << QStringList{"АВ#"} << 1;
    // Only cells 0 to 2 are shown. After "сон" the cursor stays on 2, where е and then т replace
    // the last letter.
    QTest::newRow("typing in guess mode fills the shown cells and stops before a hidden one")
        << QStringList{"СОН"} << "guess R0 сонет" << guessModeGrid({"СОТ"}) << 2;
    QTest::newRow("typing down in guess mode")
        << QStringList{"К", "О", "Т"} << "guess R0 ↓ ↑ кит" << guessModeGrid({"К", "И", "Т"}) << 30;
    // Moving.
    QTest::newRow("arrows skip hidden cells") << QStringList{".##."} << "R0 → Ж" << QStringList{".##Ж"} << 4;
    // After Ж the cursor stays on 0, because the arrow also turned typing downwards and the cell
    // below is hidden.
    QTest::newRow("an arrow skips hidden cells upwards too")
        << QStringList{".", "#", "#", "."} << "R45 ↑ Ж" << QStringList{"Ж", "#", "#", "."} << 0;
    // The first arrow only places the cursor, on cell 2, and does not move it a step further; Ш
    // then takes it to 3.
    QTest::newRow("an arrow before any cursor goes to the first shown cell")
        << QStringList{"##.."} << "→ Ш" << QStringList{"##Ш"} << 3;
    // The row spells out all 15 columns, since any left out would be shown and the arrow could
    // reach them.
    QTest::newRow("an arrow with only hidden cells beyond stays") << QStringList{"..#############"} << "R1 → → Ы"
        << QStringList{".Ы#############"} << 1;
    // Neither arrow can move from the corner, yet the last one still sets the direction, so the
    // letters go to cells 0 and 15.
    QTest::newRow("arrows stop at the edge and set the direction")
        << empty << "R0 ← ↑ ЯЯ" << QStringList{"Я", "Я"} << 30;
    // Т goes to cell 2 either way; the cursor ending on 17 rather than 3 is what shows that the
    // direction is now down.
    QTest::newRow("a change of direction in the middle of a word")
        << empty << "R0 КО ↓ ↑ Т" << QStringList{"КОТ"} << 17;
    // Emptying.
    QTest::newRow("Backspace empties and moves back") << empty << "R0 КОТ ⌫ ⌫" << QStringList{"КО"} << 1;
    QTest::newRow("Backspace stops at the left edge") << empty << "R0 К ← ⌫ ⌫" << empty << 0;
    QTest::newRow("Backspace moves up when typing down")
        << empty << "R0 ↓ ↑ КОТ ⌫ ⌫" << QStringList{"К", "О"} << 15;
    // The right press has already removed А. The second Backspace removes Д and cannot step onto
    // hidden cell 0, so the third finds nothing to do.
    QTest::newRow("Backspace stops before a hidden cell")
        << QStringList{"#ДА"} << "R2 ⌫ ⌫ ⌫" << QStringList{"#"} << 1;
    QTest::newRow("Delete empties and stays") << empty << "R0 КОТ ← ← ⌦" << QStringList{"К.Т"} << 1;
    // Undo and redo.
    QTest::newRow("undo takes back one letter and puts the cursor on it")
        << empty << "R0 КОТ ^Z" << QStringList{"КО"} << 2;
    // R0 hits an empty cell and is no step, so there are three edits and the fourth undo must be
    // harmless.
    QTest::newRow("undo past the first edit does nothing more") << empty << "R0 КОТ ^Z ^Z ^Z ^Z" << empty << 0;
    QTest::newRow("undo of mouse presses") << empty << "cmd1 L0 L1 R0 ^Z" << QStringList{"ББ"} << 0;
    // The two undos take back the pressed О and then the typed one. Both redo shortcuts bring them
    // back in order, and the cursor ends on 2, where a press leaves it.
    QTest::newRow("undo and redo across mouse and keyboard edits")
        << empty << "R0 КО cmd13 L2 ^Z ^Z ^⇧Z ^Y" << QStringList{"КОО"} << 2;
    // Undo puts the cursor on the edited cell, redo after it: redoing О in cell 1 gives cursor 2.
    QTest::newRow("redo puts the cursor where the edit left it")
        << empty << "R0 КОТ ^Z ^Z ^⇧Z" << QStringList{"КО"} << 2;
    // The first Backspace acts on empty cell 3 and leaves no step. The undos therefore restore К,
    // removed by Delete, and then Т, with the cursor on 2.
    QTest::newRow("undo of Backspace and Delete")
        << empty << "R0 КОТ ⌫ ⌫ ← ⌦ ^Z ^Z" << QStringList{"КОТ"} << 2;
    // Ш replaces the undone Т in cell 2. If the redo list were kept, ^Y would write Т over the new
    // word.
    QTest::newRow("a new edit drops what could be redone") << empty << "R0 КОТ ^Z Ш ^Y" << QStringList{"КОШ"} << 3;
    // Я and Н sit on the keys that carry Z and Y on a Latin layout, so the shortcuts work without
    // switching layouts.
    QTest::newRow("Ctrl with Я and Н undo and redo on a Russian layout")
        << empty << "R0 КОТ ^Я ^Я ^Н" << QStringList{"КО"} << 2;
    // R5 and Delete both act on an empty cell. If they were recorded, the single undo would be
    // spent on one of them and К would stay.
    QTest::newRow("an edit that changes nothing is no undo step")
        << empty << "R0 К R5 ⌦ ^Z" << empty << 0;
    QTest::newRow("undo in guess mode takes back the solver's entries")
        << QStringList{"СОН"} << "guess R0 СОМ ^Z ^Z" << guessModeGrid({"С.."}) << 1;
}

void GridTypingTest::keysEditTheGridAtTheCursor()
{
    QFETCH(QStringList, grid);
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    QFETCH(int, cursor);

    Typist typist;
    // The grid is set up outside the history, so a script can undo its own edits but not the
    // starting letters.
    setShape(typist.state, grid);
    typist.run(script);
    QCOMPARE(shapePicture(typist.state), completed(expected));
    QCOMPARE(typist.state.cursor.cell.value_or(-1), cursor);
}

void GridTypingTest::everyLetterOfTheAlphabetTypesItsCapital()
{
    const QString lower = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    const QString upper = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    // Guards the pairing by index: a letter missing from the capitals would shift every later
    // pair.
    QCOMPARE(upper.size(), 33);
    for (int i = 0; i < upper.size(); ++i) {
        for (const QChar typed : {lower[i], upper[i]}) {
            // A new window for each letter, so every one is typed into an empty cell 0 with the
            // cursor going to 1.
            Typist typist;
            typist.run(QStringLiteral("R0"));
            QVERIFY(pressGridKey(typist.state, typist.history, characterKey(typed)));
            QCOMPARE(typist.state.Label1[0].caption, QString(upper[i]));
            QCOMPARE(typist.state.cursor.cell, std::optional<int>(1));
        }
    }
}

void GridTypingTest::onlyTheGridsKeysAreTakenFromTheFocusedControl_data()
{
    QTest::addColumn<bool>("withCursor");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");

    // The columns for key and modifiers are int, so the enum values are converted in each row.
    const int none = Qt::NoModifier;
    QTest::newRow("Tab") << true << int(Qt::Key_Tab) << none << "\t" << false;
    QTest::newRow("Shift+Tab") << true << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "" << false;
    QTest::newRow("Space") << true << int(Qt::Key_Space) << none << " " << false;
    QTest::newRow("Enter") << true << int(Qt::Key_Return) << none << "\r" << false;
    QTest::newRow("keypad Enter") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << false;
    QTest::newRow("Escape") << true << int(Qt::Key_Escape) << none << "" << false;
    QTest::newRow("a Latin letter") << true << int(Qt::Key_A) << none << "a" << false;
    // 0x41A is the code of capital К, reported for "к" and "К" alike; only the modifiers separate
    // this row from the accepted ones.
    QTest::newRow("Alt with a Cyrillic letter") << true << 0x41A << int(Qt::AltModifier) << "к" << false;
    QTest::newRow("Ctrl+A") << true << int(Qt::Key_A) << int(Qt::ControlModifier) << "" << false;
    QTest::newRow("a letter without a cursor") << false << 0x41A << none << "к" << false;
    QTest::newRow("Backspace without a cursor") << false << int(Qt::Key_Backspace) << none << "" << false;
    QTest::newRow("a letter") << true << 0x41A << none << "к" << true;
    QTest::newRow("a capital with Shift") << true << 0x41A << int(Qt::ShiftModifier) << "К" << true;
    QTest::newRow("Backspace") << true << int(Qt::Key_Backspace) << none << "" << true;
    QTest::newRow("Delete") << true << int(Qt::Key_Delete) << none << "" << true;
    QTest::newRow("an arrow without a cursor") << false << int(Qt::Key_Down) << none << "" << true;
    QTest::newRow("an arrow on the keypad") << true << int(Qt::Key_Left) << int(Qt::KeypadModifier) << "" << true;
    // Undo is taken even when it has nothing to do and there is no cursor, so the key does not go
    // on to the focused control.
    QTest::newRow("Ctrl+Z with nothing to undo") << false << int(Qt::Key_Z) << int(Qt::ControlModifier) << "" << true;
}

void GridTypingTest::onlyTheGridsKeysAreTakenFromTheFocusedControl()
{
    QFETCH(bool, withCursor);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, taken);

    Typist typist;
    if (withCursor)
        typist.run(QStringLiteral("R0"));
    const GridKey pressed{key, Qt::KeyboardModifiers(modifiers), text};
    // The result tells the caller whether the grid used the key; false leaves it to the control
    // that has the focus.
    QCOMPARE(pressGridKey(typist.state, typist.history, pressed), taken);
    if (!taken)
        QVERIFY(typist.state.Label1[0].caption.isEmpty());
}

void GridTypingTest::aCommandStartsTheHistoryAgain()
{
    Typist typist;
    typist.run(QStringLiteral("R0 КОТ ^Z"));
    // Three letters and one undo leave something in both directions, so the checks after the
    // command cannot pass on an empty history.
    QVERIFY(typist.history.canUndo());
    QVERIFY(typist.history.canRedo());

    afterGridCommand(typist.state, typist.history);
    QVERIFY(!typist.history.canUndo());
    QVERIFY(!typist.history.canRedo());
    typist.run(QStringLiteral("^Z ^Y"));
    QCOMPARE(shapePicture(typist.state), completed({"КО"}));
    QCOMPARE(typist.state.cursor.cell, std::optional<int>(2));  // a shown cell keeps the cursor
}

void GridTypingTest::undoInGuessModeNeverRevealsAnAnswer()
{
    const auto allEmpty = [](const FormState &state) {
        // Reads the captions of all cells, hidden ones included, because shapePicture would cover
        // a revealed answer with #.
        return std::all_of(state.Label1.begin(), state.Label1.end(),
                           [](const CellState &cell) { return cell.caption.isEmpty(); });
    };
    Typist typist;
    setShape(typist.state, {"КОТ", "И", "Т"});
    // The composer's last two edits emptied К and wrote it again: undone in guess mode they
    // would bring the answer back.
    typist.run(QStringLiteral("R0 ⌦ К guess ^Z ^Z ^Z ^Y ^Y"));
    QVERIFY(allEmpty(typist.state));

    // The fourth undo goes one past the solver's three letters and must not reach back into the
    // composer's edits.
    typist.run(QStringLiteral("R0 ↓ ↑ КИТ ^Z ^Z ^Z ^Z"));
    QVERIFY(allEmpty(typist.state));
    // The answers are still stored, so the grid is empty because undo left them alone and not
    // because they were lost.
    QCOMPARE(typist.state.strAnswers[0], QStringLiteral("К"));
    QCOMPARE(typist.state.strAnswers[30], QStringLiteral("Т"));
}

void GridTypingTest::aCursorOnACellHiddenByCleanUpGoesAway()
{
    Typist typist;
    setShape(typist.state, {"ДОМ"});
    // Cell 5 holds no letter, so Clean-up hides it together with the cursor's place.
    typist.run(QStringLiteral("R5 cleanup"));
    QCOMPARE(typist.state.cursor.cell, std::nullopt);
    // The first Я is ignored for want of a cursor. The arrow then goes to the first shown cell, 0,
    // and the second Я replaces Д.
    typist.run(QStringLiteral("Я → Я"));
    QCOMPARE(shapePicture(typist.state)[0], QStringLiteral("ЯОМ############"));
}

QTEST_GUILESS_MAIN(GridTypingTest)
#include "tst_gridtyping.moc"
