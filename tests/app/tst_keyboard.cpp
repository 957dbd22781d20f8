// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"
#include "GridInput.h"
#include "KeyboardInput.h"
#include "StartedWindow.h"
#include "gui/AccessibleNames.h"
#include "gui/GridCellLabel.h"
#include "settings/ComposerPassword.h"
#include "state/SpokenTexts.h"
#include "support/FileState.h"
#include "support/TempDataFolder.h"

#include <QLineEdit>
#include <QTest>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// Palette buttons of the letters the mouse writes below.
constexpr int kPaletteE = 5;   // Е
constexpr int kPaletteK = 9;   // К
constexpr int kPaletteL = 10;  // Л
constexpr int kPaletteO = 13;  // О
constexpr int kPaletteS = 16;  // С
constexpr int kPaletteT = 17;  // Т

// ЛЕС and КОТ across, СОК down from the С of ЛЕС to the К of КОТ.
const QStringList kForestWords = {QStringLiteral("ЛЕС 2 3 1"), QStringLiteral("КОТ 4 5 1"),
                                  QStringLiteral("СОК 2 5 2")};
// In the order of the words above, since typeClues() puts clue i into the box txt(i).
const QStringList kForestClues = {QStringLiteral("Много деревьев"), QStringLiteral("Мурлыка"),
                                  QStringLiteral("Выжат из фруктов")};

// ГЕРОЙ and ЁЖ across, ЙОД down from the Й of ГЕРОЙ.
const QStringList kHeroWords = {QStringLiteral("ГЕРОЙ 0 0 1"), QStringLiteral("ЁЖ 3 0 1"),
                                QStringLiteral("ЙОД 0 4 2")};
const QStringList kHeroClues = {QStringLiteral("Смелый человек"), QStringLiteral("Колючий зверёк"),
                                QStringLiteral("Им мажут ссадину")};

void typeClues(StartedWindow &started, const QStringList &clues)
{
    for (int i = 0; i < clues.size(); ++i) {
        auto *box = started.control<QLineEdit>("txt", i);
        QTest::mouseClick(box, Qt::LeftButton);
        typeText(box, clues[i]);
    }
}

// Save, which must come back without a message.
bool save(StartedWindow &started)
{
    started.click(QStringLiteral("Command1"));
    // Any dialog recorded since the last takeSeen() makes this false, an earlier one included, so
    // the caller empties the record beforehand.
    return started.answerer().takeSeen().isEmpty();
}

// A composer's session by keyboard: one press places the cursor, the keys type the grid, then
// the clues are typed and the puzzle saved.
bool composeByKeyboard(const TempDataFolder &folder, int firstCell, const QString &keys, const QStringList &clues)
{
    StartedWindow composer(folder.path());
    composer.answerer().takeSeen();  // the authorship notice
    pressCell(composer, firstCell, Qt::RightButton);
    pressKeys(composer, keys);
    typeClues(composer, clues);
    // The window closes as the function returns, after save() has given its result, so the caller
    // reads the folder with no window open on it.
    return save(composer);
}

QString caption(StartedWindow &started, int cell)
{
    return started.control<QLabel>("Label1", cell)->text();
}

QString checkResult(StartedWindow &started)
{
    // Queued before the click, because the check's message blocks click() until it is answered.
    started.answerer().pressOk();
    started.click(QStringLiteral("cmdTest"));
    const QList<SeenDialog> seen = started.answerer().takeSeen();
    // Two dialogs would give "2 dialogs", a text that fails the caller's comparison and tells why.
    return seen.size() == 1 ? seen.first().text : QStringLiteral("%1 dialogs").arg(seen.size());
}

QList<int> cursorCells(StartedWindow &started)
{
    QList<int> cells;
    for (int i = 0; i < kCellCount; ++i) {
        if (started.control<gui::GridCellLabel>("Label1", i)->isCursorShown())
            cells.append(i);
    }
    return cells;
}

}  // namespace

// Typing into the grid through the real window: the cursor, the letters, undo, and that every
// other key keeps its meaning.
class KeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void aPuzzleTypedWithTheKeyboardIsStoredAsTheSameOneMadeWithTheMouse();
    void aPuzzleWithShortIAndYoIsStoredOpenedAndSolvedByKeyboardAndCheckedExactly();
    void saveOpenGuessModeAndCleanUpStartTheHistoryAgain_data();
    void saveOpenGuessModeAndCleanUpStartTheHistoryAgain();
    void leavingGuessModeStartsTheHistoryAgain();
    void tabSpaceAndTheClueBoxesKeepTheirKeys();
    void aPressMovesTheCursorUnseenAndTheFirstGridKeyDrawsIt_data();
    void aPressMovesTheCursorUnseenAndTheFirstGridKeyDrawsIt();
    void theCursorGoesWithAMousePressACommandOrAClueBoxTakingTheFocus_data();
    void theCursorGoesWithAMousePressACommandOrAClueBoxTakingTheFocus();
    void cursorOnALetterPictureIsWrittenForReview();
    void everyCellAndMarkerIsNamedForWhatItShowsAfterEachStep();
    void aKeyRepaintsOnlyItsCellsYetTheWholeGridShowsTheState();
};

void KeyboardTest::initTestCase()
{
    setUpApplicationAsMainDoes();
}

void KeyboardTest::cleanup()
{
    // Every dialog that came was scripted.
    QCOMPARE(ModalDialogAnswerer::takeUnexpected(), QStringList());
}

void KeyboardTest::aPuzzleTypedWithTheKeyboardIsStoredAsTheSameOneMadeWithTheMouse()
{
    // A slip put right with Delete and one taken back with Ctrl+Z.
    TempDataFolder typedFolder;
    // лес fills 33 to 35 and leaves the cursor on 36; ← goes back to 35 and ↓ to 50, where ок goes
    // down into 50 and 65. ↑ returns from 80 to 65, → moves to 66 and turns the typing across for
    // от. Then ы is written on 68, ← and ⌦ remove it, and ^Z takes back the ж typed in its place.
    QVERIFY(composeByKeyboard(typedFolder, 33, QStringLiteral("лес ← ↓ ок ↑ → от ы ← ⌦ ж ^Z"), kForestClues));

    TempDataFolder mouseFolder;
    {
        StartedWindow drawn(mouseFolder.path());
        drawn.answerer().takeSeen();  // the authorship notice
        writeWithMouse(drawn, kPaletteL, {33});
        writeWithMouse(drawn, kPaletteE, {34});
        writeWithMouse(drawn, kPaletteS, {35});
        writeWithMouse(drawn, kPaletteO, {50, 66});
        writeWithMouse(drawn, kPaletteK, {65});
        writeWithMouse(drawn, kPaletteT, {67});
        typeClues(drawn, kForestClues);
        QVERIFY(save(drawn));
    }

    // The typed words are first held to the literal list, so a mistake shared by both ways of
    // input still fails.
    QCOMPARE(typedFolder.storedWords(), kForestWords);
    QCOMPARE(typedFolder.storedWords(), mouseFolder.storedWords());
    QCOMPARE(fileState(typedFolder.folder().clueFilePath()), fileState(mouseFolder.folder().clueFilePath()));
}

void KeyboardTest::aPuzzleWithShortIAndYoIsStoredOpenedAndSolvedByKeyboardAndCheckedExactly()
{
    TempDataFolder folder;
    // After герой the cursor is on 5; ← and ↓ lead to 19, and од goes down into 19 and 34, under
    // the Й shared with ГЕРОЙ. The cursor is then on 49, and four ← bring it to 45, the start of
    // row 3, having turned the typing across for ёж.
    QVERIFY(composeByKeyboard(folder, 0, QStringLiteral("герой ← ↓ од ← ← ← ← ёж"), kHeroClues));
    QCOMPARE(folder.storedWords(), kHeroWords);

    StartedWindow solver(folder.path());
    solver.answerer().takeSeen();  // the authorship notice
    solver.click(QStringLiteral("cmdOpenDB"));
    QVERIFY(solver.answerer().takeSeen().isEmpty());
    QCOMPARE(caption(solver, 4), QStringLiteral("Й"));
    QCOMPARE(caption(solver, 45), QStringLiteral("Ё"));
    QCOMPARE(solver.control<QLineEdit>("txt", 1)->text(), kHeroClues[1]);

    solver.click(QStringLiteral("chb"));
    pressCell(solver, 0, Qt::RightButton);
    // Typing stops before the hidden cells at the word ends.
    pressKeys(solver, QStringLiteral("геройй ↓ одд"));
    // Here the cursor is still on 34 with the typing turned down, so a press is needed to reach
    // ЁЖ.
    pressCell(solver, 45, Qt::RightButton);
    pressKeys(solver, QStringLiteral("← еж"));  // at the left edge ← only turns the typing across
    QCOMPARE(checkResult(solver), QStringLiteral("Кроссворд отгадан неправильно"));  // Е is not Ё

    // ← goes from 46, where ж left the cursor because 47 is hidden, to 45, and ё replaces the
    // wrong е.
    pressKeys(solver, QStringLiteral("← ё"));
    QCOMPARE(checkResult(solver), QStringLiteral("Кроссворд отгадан правильно"));
    QCOMPARE(solver.answerer().unusedAnswers(), 0);
}

void KeyboardTest::saveOpenGuessModeAndCleanUpStartTheHistoryAgain_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("afterUndo");  // the caption of the typed cell

    QTest::newRow("Save") << "Command1" << "К";
    QTest::newRow("Open of an empty table") << "cmdOpenDB" << "К";
    QTest::newRow("Clean-up") << "cmdStart" << "К";
    // The one row that expects an empty cell: after the switch to guess mode the history keys must
    // not put the composer's К on the grid.
    QTest::newRow("guess mode") << "chb" << "";
}

void KeyboardTest::saveOpenGuessModeAndCleanUpStartTheHistoryAgain()
{
    QFETCH(QString, command);
    QFETCH(QString, afterUndo);

    TempDataFolder folder;
    StartedWindow started(folder.path());
    started.answerer().takeSeen();
    pressCell(started, 0, Qt::RightButton);
    pressKeys(started, QStringLiteral("к"));
    started.click(command);
    QVERIFY(started.answerer().takeSeen().isEmpty());
    pressKeys(started, QStringLiteral("^Z ^Z ^Y"));
    QCOMPARE(caption(started, 0), afterUndo);
}

void KeyboardTest::leavingGuessModeStartsTheHistoryAgain()
{
    const QString password = QStringLiteral("Составитель 7");
    TempDataFolder folder;
    // The password must be in the settings before guess mode is left: leaving it then asks for the
    // password, the one dialog counted below.
    QVERIFY(!settings::ComposerPassword(folder.folder().settingsPath()).change(password));
    StartedWindow started(folder.path());
    started.answerer().takeSeen();  // the authorship notice
    pressCell(started, 0, Qt::RightButton);
    pressKeys(started, QStringLiteral("к"));
    started.click(QStringLiteral("chb"));
    pressCell(started, 0, Qt::RightButton);
    pressKeys(started, QStringLiteral("м"));  // the solver's entry

    // An empty word table leaves the solver's entry on the grid; undo must not reach behind it.
    started.answerer().typeAndPressOk(password);
    started.click(QStringLiteral("chb"));
    QCOMPARE(started.answerer().takeSeen().size(), 1);
    pressKeys(started, QStringLiteral("^Z"));
    // The history now holds neither the М nor the composer's К, so ^Z leaves the cell as it is.
    QCOMPARE(caption(started, 0), QStringLiteral("М"));
}

void KeyboardTest::tabSpaceAndTheClueBoxesKeepTheirKeys()
{
    TempDataFolder folder;
    StartedWindow started(folder.path());
    pressCell(started, 16, Qt::RightButton);
    QCOMPARE(focusName(), QStringLiteral("cmd(0)"));

    // Two Tabs move the focus from cmd(0) to cmd(2), and Space presses that button, picking В
    // without writing it.
    pressKeys(started, QStringLiteral("⇥ ⇥ ␣"));
    QCOMPARE(focusName(), QStringLiteral("cmd(2)"));
    pressCell(started, 16);
    QCOMPARE(caption(started, 16), QStringLiteral("В"));  // Space clicked the palette button

    auto *box = started.control<QLineEdit>("txt", 0);
    QTest::mouseClick(box, Qt::LeftButton);
    // With a clue box focused, ⌫ takes the н off сон and the arrows do nothing to the grid: its
    // cursor stays on 16.
    pressKeys(started, QStringLiteral("сон ↓ ↑ ⌫"));
    QCOMPARE(box->text(), QStringLiteral("со"));
    QCOMPARE(caption(started, 16), QStringLiteral("В"));
    QCOMPARE(caption(started, 17), QString());
    QCOMPARE(started.window().state().cursor.cell, std::optional<int>(16));
}

void KeyboardTest::aPressMovesTheCursorUnseenAndTheFirstGridKeyDrawsIt_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("cursor");  // where it is drawn after the key
    QTest::addColumn<QString>("letter");  // what cell 112 holds then

    // The cursor starts on 112, which holds К. A letter replaces it and moves on to 113, ↓ leaves
    // it and goes to 127, Backspace empties the cell and steps back to 111, Delete empties it and
    // stays.
    QTest::newRow("a letter") << "ы" << 113 << "Ы";
    QTest::newRow("an arrow") << "↓" << 127 << "К";
    QTest::newRow("Backspace") << "⌫" << 111 << "";
    QTest::newRow("Delete") << "⌦" << 112 << "";
}

void KeyboardTest::aPressMovesTheCursorUnseenAndTheFirstGridKeyDrawsIt()
{
    QFETCH(QString, key);
    QFETCH(int, cursor);
    QFETCH(QString, letter);
    TempDataFolder folder;
    StartedWindow started(folder.path());
    QVERIFY(cursorCells(started).isEmpty());

    writeWithMouse(started, kPaletteK, {111, 112});
    QVERIFY(cursorCells(started).isEmpty());
    // The place is already kept in the state although nothing is drawn, which is why the first
    // grid key acts on 112.
    QCOMPARE(started.window().state().cursor.cell, std::optional<int>(112));
    pressKeys(started, QStringLiteral("⇥ ␣"));  // not the grid's keys
    QVERIFY(cursorCells(started).isEmpty());

    pressKeys(started, key);
    QCOMPARE(cursorCells(started), QList<int>{cursor});
    QCOMPARE(caption(started, 112), letter);
}

void KeyboardTest::theCursorGoesWithAMousePressACommandOrAClueBoxTakingTheFocus_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("a press on a cell") << "cell";
    QTest::newRow("a press on a palette button") << "palette";
    QTest::newRow("a press on the window between the controls") << "window";
    QTest::newRow("a click into a clue box") << "clue box";
    QTest::newRow("Tab into a clue box") << "tab";
    QTest::newRow("Save") << "Command1";
    QTest::newRow("Check") << "cmdTest";
}

void KeyboardTest::theCursorGoesWithAMousePressACommandOrAClueBoxTakingTheFocus()
{
    QFETCH(QString, event);
    TempDataFolder folder;
    StartedWindow started(folder.path());
    writeWithMouse(started, kPaletteK, {112});
    pressKeys(started, QStringLiteral("→ →"));
    QCOMPARE(cursorCells(started), QList<int>{114});

    if (event == QStringLiteral("cell")) {
        pressCell(started, 30, Qt::RightButton);
    } else if (event == QStringLiteral("palette")) {
        started.clickAt(started.control<QWidget>("cmd", kPaletteO)->geometry().center(), Qt::LeftButton);
    } else if (event == QStringLiteral("window")) {
        started.clickAt(QPoint(704, 590), Qt::LeftButton);  // below the clue boxes
    } else if (event == QStringLiteral("clue box")) {
        started.clickAt(started.control<QWidget>("txt", 3)->geometry().center(), Qt::LeftButton);
    } else if (event == QStringLiteral("tab")) {
        // cmdOpenDB stands right before txt(0) in the Tab order.
        started.control<QWidget>(QStringLiteral("cmdOpenDB"))->setFocus();
        pressKeys(started, QStringLiteral("⇥"));
        QCOMPARE(focusName(), QStringLiteral("txt(0)"));
    } else {
        // Only the check shows a message, so only it needs an answer; the count below shows that
        // the answer was used.
        if (event == QStringLiteral("cmdTest"))
            started.answerer().pressOk();
        started.control<QWidget>(event)->setFocus();
        pressKeys(started, QStringLiteral("␣"));  // the command by keyboard: no mouse press
        QCOMPARE(started.answerer().unusedAnswers(), 0);
    }
    QVERIFY(cursorCells(started).isEmpty());
    // Hiding the cursor keeps its place; of these events only a press on a cell moves it, here to
    // 30.
    if (event != QStringLiteral("cell"))
        QCOMPARE(started.window().state().cursor.cell, std::optional<int>(114));
}

void KeyboardTest::cursorOnALetterPictureIsWrittenForReview()
{
    TempDataFolder folder;
    StartedWindow started(folder.path());
    writeWithMouse(started, kPaletteK, {112});
    pressKeys(started, QStringLiteral("→ ↓ ы ↑ ⇥"));
    QCOMPARE(caption(started, 128), QStringLiteral("Ы"));
    QCOMPARE(cursorCells(started), QList<int>{128});
    // Whether the letter stays readable inside the cursor's frame is for the eye: the picture.
    QVERIFY(started.window().grab().save(QStringLiteral(KROSSVORD_BUILD_DIR "/krossvord-keyboard.png")));
}

// The window changes only the controls whose state changed: the names must still follow.
void KeyboardTest::everyCellAndMarkerIsNamedForWhatItShowsAfterEachStep()
{
    TempDataFolder folder;
    StartedWindow started(folder.path());
    const auto namesFollow = [&started] {
        const FormState &state = started.window().state();
        for (int i = 0; i < kCellCount; ++i) {
            const auto *cell = started.control<QLabel>("Label1", i);
            // The cursor's cell speaks its words, perhaps after the direction; the others their place.
            const bool cursor = state.cursor.cell == i;
            const CellSpeech speech = cursor ? cursorCellSpeech(state, i, false) : CellSpeech{spokenCellPlace(i, cell->text()), {}};
            const bool named = cell->accessibleName() == speech.name
                || (cursor && cell->accessibleName() == cursorCellSpeech(state, i, true).name);
            if (!named || cell->accessibleDescription() != speech.description)
                return false;
        }
        for (int i = 0; i < kMarkerCount; ++i) {
            const auto *marker = started.control<QLabel>("lblNum", i);
            if (marker->accessibleName() != gui::markerAccessibleName(marker->text()))
                return false;
        }
        return true;
    };
    QVERIFY(namesFollow());
    started.answerer().takeSeen();  // the authorship notice
    pressCell(started, 33, Qt::RightButton);
    pressKeys(started, QStringLiteral("лес ← ↓ ок"));
    QVERIFY(namesFollow());
    pressKeys(started, QStringLiteral("^Z ⌫"));
    QVERIFY(namesFollow());
    QVERIFY(save(started));
    QVERIFY(namesFollow());
    started.click(QStringLiteral("chb"));
    QVERIFY(namesFollow());
    started.click(QStringLiteral("cmdStart"));
    QVERIFY(namesFollow());
}

// A key other than undo or redo puts only the cells of the cursor's old and new place on the
// screen; after each kind of key every cell must still show its caption and the cursor.
void KeyboardTest::aKeyRepaintsOnlyItsCellsYetTheWholeGridShowsTheState()
{
    TempDataFolder folder;
    StartedWindow started(folder.path());
    started.answerer().takeSeen();  // the authorship notice
    const auto gridShowsState = [&started] {
        const FormState &state = started.window().state();
        for (int i = 0; i < kCellCount; ++i) {
            const auto *cell = started.control<gui::GridCellLabel>("Label1", i);
            const bool cursor = state.cursor.drawn && state.cursor.cell == i;
            if (cell->text() != state.Label1[i].caption || cell->isCursorShown() != cursor)
                return false;
        }
        return true;
    };
    pressCell(started, 33, Qt::RightButton);
    const QStringList steps = {QStringLiteral("л"), QStringLiteral("е"), QStringLiteral("←"), QStringLiteral("⌫"),
                               QStringLiteral("↓"),  QStringLiteral("⌦"), QStringLiteral("^Z"), QStringLiteral("^Z"),
                               QStringLiteral("^Y"), QStringLiteral("^⇧Z"), QStringLiteral("с"), QStringLiteral("↑")};
    for (const QString &step : steps) {
        pressKeys(started, step);
        QVERIFY2(gridShowsState(), qPrintable(step));
    }
    QCOMPARE(caption(started, 33), QStringLiteral("С"));
    QCOMPARE(caption(started, 34), QString());
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
