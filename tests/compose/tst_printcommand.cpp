// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFixtures.h"
#include "compose/PrintCommand.h"
#include "compose/SaveCommand.h"
#include "solve/OpenCommand.h"
#include "state/GridTyping.h"
#include "state/PuzzleEdits.h"
#include "storage/ClueFile.h"
#include "support/FakeDialogs.h"
#include "support/FileState.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;

namespace {

// The cursor goes to the cell and the letter is typed there; an empty letter is Delete.
void writeByHand(FormState &state, EditHistory &history, int cell, const QString &letter)
{
    // The key press carries no cell, so the cursor has to be moved before it.
    state.cursor.cell = cell;
    pressGridKey(state, history, letter.isEmpty() ? GridKey{Qt::Key_Delete, {}, {}} : GridKey{Qt::Key_unknown, {}, letter});
}

// The small puzzle stored, and a window state over it as start-up leaves it.
struct StoredPuzzle {
    // Puts the puzzle into the folder alone. `state` keeps its default values until open() is
    // called, so a test can start from a window that has not read the puzzle.
    StoredPuzzle() { test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), test::smallPuzzleClues()); }

    test::TempDataFolder data;
    FormState state;
    EditHistory history;
    test::FakeDialogs dialogs;
    // Counts the saves that preparePrint asks for through its callback. A test's own call of
    // save() is not counted, so a story may save and still expect 0.
    int saves = 0;

    void open() { solve::cmdOpenDBClick(state, dialogs, data.folder()); }
    void save() { compose::Command1Click(state, dialogs, data.folder()); }
    // The composer's hand edits, as the window makes them.
    void write(int cell, const QString &letter) { writeByHand(state, history, cell, letter); }
    void typeClue(int box, const QString &text) { editClue(state, box, text); }

    // Hands preparePrint a callback that saves this same `state`, so a Yes writes the screen to
    // the folder before the stored puzzle is read. The result is empty when there is nothing to
    // print.
    std::optional<compose::PrintJob> print()
    {
        return compose::preparePrint(state, dialogs, data.folder(), [this] {
            ++saves;
            save();
        });
    }
};

// The same, opened on the window's state as Open shows it.
struct OpenedPuzzle : StoredPuzzle {
    // The base constructor has stored the puzzle by the time this body runs, so Open finds it in
    // the folder.
    OpenedPuzzle() { open(); }
};

// The cells of the small puzzle's letters.
constexpr int kSmallPuzzleCells[] = {0, 1, 2, 15, 17, 30, 31, 32};

// Compared as a whole in the tests, so a change to the wording of the question has to be made here
// too.
const QString kDiffers = QStringLiteral("Буквы или вопросы на экране отличаются от записанного кроссворда, а "
                                        "печатается записанный. Записать кроссворд с экрана перед печатью?");

}  // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void composerPrintsTheStoredPuzzleOnBothSheetsWithoutAskingWhenTheScreenIsIt();
    void aChangedScreenIsNamedAndNotSavedOnNo_data();
    void aChangedScreenIsNamedAndNotSavedOnNo();
    void yesSavesTheScreenFirstAndPrintsIt();
    void guessModePrintsTheStoredBlankSheetWithoutAsking();
    void cluesOfASaveCutOffAfterItsWordsArePrinted_data();
    void cluesOfASaveCutOffAfterItsWordsArePrinted();
    void nothingStoredIsToldAndNothingPrinted();
    void aScreenNotChangedByHandOrWithoutAWordIsNotOfferedForSaving_data();
    void aScreenNotChangedByHandOrWithoutAWordIsNotOfferedForSaving();
};

// An opened and untouched puzzle counts as equal to the stored one. With `chb` left at its default
// the job holds the blank sheet first and the answers second, and the order is part of the check.
void PrintCommandTest::composerPrintsTheStoredPuzzleOnBothSheetsWithoutAskingWhenTheScreenIsIt()
{
    OpenedPuzzle puzzle;
    const std::optional<compose::PrintJob> job = puzzle.print();
    QVERIFY(job);
    QVERIFY(puzzle.dialogs.questions.isEmpty());
    QVERIFY(job->sheets == (std::vector<sheet::SheetKind>{sheet::SheetKind::Blank, sheet::SheetKind::Answers}));
    QVERIFY(job->document.words == test::smallPuzzle().words);
    QCOMPARE(job->document.clues, test::smallPuzzle().clues);
}

void PrintCommandTest::aChangedScreenIsNamedAndNotSavedOnNo_data()
{
    // Each row changes one thing, a letter or a clue; -1 means that the other is left alone.
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("box");
    QTest::newRow("a letter") << 31 << -1;
    QTest::newRow("a clue") << -1 << 1;
}

void PrintCommandTest::aChangedScreenIsNamedAndNotSavedOnNo()
{
    QFETCH(int, cell);
    QFETCH(int, box);
    OpenedPuzzle puzzle;
    if (cell >= 0)
        puzzle.write(cell, QStringLiteral("Ы"));
    if (box >= 0)
        puzzle.typeClue(box, QStringLiteral("Место для стрельбы"));
    // The answer has to be in place before print(), because the question comes up inside that
    // call.
    puzzle.dialogs.yesNoAnswers = {false};

    const std::optional<compose::PrintJob> job = puzzle.print();
    QCOMPARE(puzzle.dialogs.questions.size(), 1);
    QCOMPARE(puzzle.dialogs.questions.front().text, kDiffers);
    QCOMPARE(puzzle.dialogs.questions.front().title, QStringLiteral("Печать"));
    // No does not cancel printing: nothing is saved, and a job still comes back, filled from the
    // folder and without the change on the screen.
    QCOMPARE(puzzle.saves, 0);
    QVERIFY(job);
    QCOMPARE(job->document.letters, test::smallPuzzle().letters);
    QCOMPARE(job->document.clues, test::smallPuzzle().clues);
}

void PrintCommandTest::yesSavesTheScreenFirstAndPrintsIt()
{
    OpenedPuzzle puzzle;
    // Boxes count from 0 and clue numbers from 1, so box 1 is what clueOf(2) gives below.
    puzzle.typeClue(1, QStringLiteral("Место для стрельбы"));
    puzzle.dialogs.yesNoAnswers = {true};

    const std::optional<compose::PrintJob> job = puzzle.print();
    QCOMPARE(puzzle.saves, 1);
    QVERIFY(job);
    QCOMPARE(job->document.clueOf(2), QStringLiteral("Место для стрельбы"));
    QCOMPARE(job->document.letters, test::smallPuzzle().letters);
    // The save has to take away the mark of a hand edit as well, or the next print would ask the
    // same question again.
    QVERIFY(!compose::offersToSaveFirst(puzzle.state));
}

void PrintCommandTest::guessModePrintsTheStoredBlankSheetWithoutAsking()
{
    OpenedPuzzle puzzle;
    // A `chb` of 1 is guess mode. The grid then holds the solver's guesses, so a difference from
    // the stored puzzle is expected and must not raise the question.
    puzzle.state.chb = 1;
    puzzle.state.Label1[0].caption = QString();  // the solver's letters, not the puzzle's

    const std::optional<compose::PrintJob> job = puzzle.print();
    QVERIFY(puzzle.dialogs.questions.isEmpty());
    QVERIFY(job);
    // The answers sheet is left out, since it would give the solution away to the solver.
    QVERIFY(job->sheets == std::vector<sheet::SheetKind>{sheet::SheetKind::Blank});
    // The letter cleared in the first cell is back in the document: the letters come from the
    // folder, not from the grid.
    QCOMPARE(job->document.letters, test::smallPuzzle().letters);
}

void PrintCommandTest::cluesOfASaveCutOffAfterItsWordsArePrinted_data()
{
    QTest::addColumn<bool>("linked");  // Tasks.db is a link the user made to a file elsewhere
    QTest::newRow("the clue file in the folder") << false;
    QTest::newRow("the clue file a link") << true;
}

// The words are committed with the new clues' checksum, which still wait in the staged file
// beside the file they replace: the sheet shows those, as the next Open would.
void PrintCommandTest::cluesOfASaveCutOffAfterItsWordsArePrinted()
{
    QFETCH(bool, linked);
    const test::TempDataFolder data;
    QTemporaryDir elsewhere;
    QString clueFile = data.folder().clueFilePath();
    if (linked) {
        // From here `clueFile` names the real file behind the link. The rename and the rewrite
        // below then work on the target and leave the link itself in place.
        clueFile = elsewhere.filePath(QStringLiteral("clues.txt"));
        // The target is created empty first, so that the link does not point at a missing file
        // when the puzzle is stored through it.
        QVERIFY(test::writeFile(clueFile, QByteArray()));
        QVERIFY(QFile::link(clueFile, data.folder().clueFilePath()));
    }
    test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), test::smallPuzzleClues());
    // The first puzzle's clue bytes are kept to be put back later. The second store changes clue 2
    // and so leaves words and clues that belong together.
    const QByteArray oldClues = test::fileState(clueFile);
    std::vector<QString> newClues = test::smallPuzzleClues();
    newClues[1] = QStringLiteral("Место для стрельбы");
    test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), newClues);
    // These two steps rebuild the moment of the cut: the new clues move to the staged name, and
    // the old bytes return under the real name. The word table already belongs to the new clues.
    QVERIFY(QFile::rename(clueFile, storage::stagedClueFilePath(clueFile)));
    QVERIFY(test::writeFile(clueFile, oldClues));

    FormState state;
    // Guess mode keeps the question about the screen away, so the job depends on the folder alone
    // and the empty save callback is enough.
    state.chb = 1;
    test::FakeDialogs dialogs;
    const std::optional<compose::PrintJob> job = compose::preparePrint(state, dialogs, data.folder(), [] {});
    QVERIFY(job);
    QCOMPARE(job->document.clueOf(2), QStringLiteral("Место для стрельбы"));
    // Printing reads the staged clues without finishing the cut-off save: the clue file itself
    // still holds the old bytes.
    QCOMPARE(test::fileState(clueFile), oldClues);
}

void PrintCommandTest::nothingStoredIsToldAndNothingPrinted()
{
    const test::TempDataFolder data;
    FormState state;
    EditHistory history;
    // Two letters side by side make the word «ДА». A word typed by hand is what lets the question
    // come up at all, even with nothing stored.
    writeByHand(state, history, 0, QStringLiteral("Д"));
    writeByHand(state, history, 1, QStringLiteral("А"));
    test::FakeDialogs dialogs;
    dialogs.yesNoAnswers = {false};

    // After No there is no stored puzzle to fall back on, so the result is empty and the one
    // message says why.
    QVERIFY(!compose::preparePrint(state, dialogs, data.folder(), [] {}));
    QCOMPARE(dialogs.questions.size(), 1);
    QCOMPARE(dialogs.messages.size(), 1);
    // The message's beginning is left out of the comparison; the fixed ending is enough to
    // recognise it.
    QVERIFY(dialogs.messages.front().text.endsWith(QStringLiteral("нет записанного кроссворда.\nПечатать нечего.")));
    QCOMPARE(dialogs.messages.front().title, QStringLiteral("Ошибка"));
}

void PrintCommandTest::aScreenNotChangedByHandOrWithoutAWordIsNotOfferedForSaving_data()
{
    // A story is a list of steps run in order on a stored puzzle that is not yet opened. The rows
    // cover both reasons for not asking: no hand edit is outstanding, or the grid has no word that
    // could be saved.
    QTest::addColumn<QStringList>("story");
    QTest::newRow("freshly started") << QStringList{};
    QTest::newRow("a clue typed on the empty grid") << QStringList{QStringLiteral("clue")};
    QTest::newRow("opened") << QStringList{QStringLiteral("open")};
    QTest::newRow("a letter typed, then saved")
        << QStringList{QStringLiteral("open"), QStringLiteral("letter"), QStringLiteral("save")};
    // Opening again puts the stored clue back over the typed one, which also ends the hand edit.
    QTest::newRow("a clue typed, then opened again")
        << QStringList{QStringLiteral("open"), QStringLiteral("clue"), QStringLiteral("open")};
    // The letters are deleted by hand, so the screen is changed, but saving it would replace the
    // puzzle with an empty one.
    QTest::newRow("every letter deleted by hand") << QStringList{QStringLiteral("open"), QStringLiteral("delete all")};
}

// A question answered «Да» here would store the screen over the puzzle: no question may come.
void PrintCommandTest::aScreenNotChangedByHandOrWithoutAWordIsNotOfferedForSaving()
{
    QFETCH(QStringList, story);
    // Not an OpenedPuzzle, because some stories must reach print() without any Open.
    StoredPuzzle puzzle;
    for (const QString &step : story) {
        if (step == QStringLiteral("open"))
            puzzle.open();
        else if (step == QStringLiteral("save"))
            puzzle.save();
        else if (step == QStringLiteral("letter"))
            puzzle.write(31, QStringLiteral("Ы"));
        else if (step == QStringLiteral("clue"))
            puzzle.typeClue(1, QStringLiteral("Место для стрельбы"));
        else if (step == QStringLiteral("delete all"))
            for (const int cell : kSmallPuzzleCells)
                puzzle.write(cell, QString());
    }
    // Taken after the story, since a "save" step may itself rewrite the files; from here on they
    // must stay the same.
    const test::FolderFiles stored = puzzle.data.files();
    // Yes is the harmful answer. Should a question come after all, the screen would be saved and
    // the checks of `saves` and of the files would fail too.
    puzzle.dialogs.yesNoAnswers = {true};

    const std::optional<compose::PrintJob> job = puzzle.print();
    QVERIFY(puzzle.dialogs.questions.isEmpty());
    QCOMPARE(puzzle.saves, 0);
    QVERIFY2(puzzle.data.files() == stored, "the stored puzzle changed");
    QVERIFY(job);
    // The words come from the folder, so they are there even when the grid on the screen is empty.
    QVERIFY(!job->document.words.empty());
}

QTEST_APPLESS_MAIN(PrintCommandTest)
#include "tst_printcommand.moc"
