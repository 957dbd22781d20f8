/*
 * Checks that a print request yields the puzzle stored in the data folder, not the one on the
 * screen. In the composer's mode preparePrint compares the two and asks when they differ; on yes
 * it runs the save callback before the job is made, and in guess mode it does not ask. The tests
 * work in temporary folders, with dialogs that record questions and messages and take their
 * replies from yesNoAnswers, which must be filled before printing.
 */
#include "ClueFile.h"
#include "FakeDialogs.h"
#include "FileState.h"
#include "OpenCommand.h"
#include "PrintRequest.h"
#include "SaveCommand.h"
#include "SheetFixtures.h"
#include "TempDataFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;

namespace {

// The small puzzle stored, and opened on the window's state as Open shows it.
struct OpenedPuzzle {
    // The order matters: opening fills the state from the folder, so the puzzle has to be stored
    // first. Afterwards screen and folder agree, and a test makes its own difference.
    OpenedPuzzle()
    {
        test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), test::smallPuzzleClues());
        solve::cmdOpenDBClick(state, dialogs, data.folder());
    }

    test::TempDataFolder data;
    FormState state;
    test::FakeDialogs dialogs;
    // Counts how often preparePrint called for a save, so a test can tell a declined save from one
    // that ran.
    int saves = 0;

    std::optional<sheet::PrintJob> print()
    {
        // The callback runs the real Save on the same state and folder, so after a yes the job is
        // read from files that Save wrote.
        return sheet::preparePrint(state, dialogs, data.folder(), [this] {
            ++saves;
            compose::Command1Click(state, dialogs, data.folder());
        });
    }
};

const QString kDiffers = QStringLiteral("Буквы или вопросы на экране отличаются от записанного кроссворда, а "
                                        "печатается записанный. Записать кроссворд с экрана перед печатью?");

}  // namespace

class PrintRequestTest : public QObject {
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
};

void PrintRequestTest::composerPrintsTheStoredPuzzleOnBothSheetsWithoutAskingWhenTheScreenIsIt()
{
    OpenedPuzzle puzzle;
    const std::optional<sheet::PrintJob> job = puzzle.print();
    QVERIFY(job);
    QVERIFY(puzzle.dialogs.questions.isEmpty());
    // The order counts too: the blank sheet comes before the answers.
    QVERIFY(job->sheets == (std::vector<sheet::SheetKind>{sheet::SheetKind::Blank, sheet::SheetKind::Answers}));
    QVERIFY(job->document.words == test::smallPuzzle().words);
    QCOMPARE(job->document.clues, test::smallPuzzle().clues);
}

void PrintRequestTest::aChangedScreenIsNamedAndNotSavedOnNo_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("box");
    // Cell 31 is 2 × 15 + 1, row 3 and column 2 of the grid: the И of ТИР. A -1 leaves that part
    // of the screen alone.
    QTest::newRow("a letter") << 31 << -1;
    // Box 1 counts from 0 and belongs to ТИР, whose stored clue is empty.
    QTest::newRow("a clue") << -1 << 1;
}

void PrintRequestTest::aChangedScreenIsNamedAndNotSavedOnNo()
{
    QFETCH(int, cell);
    QFETCH(int, box);
    OpenedPuzzle puzzle;
    if (cell >= 0)
        puzzle.state.Label1[cell].caption = QStringLiteral("Ы");
    if (box >= 0)
        puzzle.state.txt[box] = QStringLiteral("Место для стрельбы");
    puzzle.dialogs.yesNoAnswers = {false};

    const std::optional<sheet::PrintJob> job = puzzle.print();
    QCOMPARE(puzzle.dialogs.questions.size(), 1);
    QCOMPARE(puzzle.dialogs.questions.front().text, kDiffers);
    QCOMPARE(puzzle.dialogs.questions.front().title, QStringLiteral("Печать"));
    QCOMPARE(puzzle.saves, 0);
    // No declines the save, not the printing: a job still comes back, with the stored letters and
    // clues.
    QVERIFY(job);
    QCOMPARE(job->document.letters, test::smallPuzzle().letters);
    QCOMPARE(job->document.clues, test::smallPuzzle().clues);
}

void PrintRequestTest::yesSavesTheScreenFirstAndPrintsIt()
{
    OpenedPuzzle puzzle;
    puzzle.state.txt[1] = QStringLiteral("Место для стрельбы");
    puzzle.dialogs.yesNoAnswers = {true};

    const std::optional<sheet::PrintJob> job = puzzle.print();
    QCOMPARE(puzzle.saves, 1);
    QVERIFY(job);
    // clueOf counts words from 1, so word 2 is the box txt[1] changed above.
    QCOMPARE(job->document.clueOf(2), QStringLiteral("Место для стрельбы"));
    QVERIFY(!sheet::screenDiffersFrom(puzzle.state, job->document));
}

void PrintRequestTest::guessModePrintsTheStoredBlankSheetWithoutAsking()
{
    OpenedPuzzle puzzle;
    // A value of 1 puts the state in guess mode; the tests that leave it alone get the composer's.
    puzzle.state.chb = 1;
    puzzle.state.Label1[0].caption = QString();  // the solver's letters, not the puzzle's

    const std::optional<sheet::PrintJob> job = puzzle.print();
    QVERIFY(puzzle.dialogs.questions.isEmpty());
    QVERIFY(job);
    QVERIFY(job->sheets == std::vector<sheet::SheetKind>{sheet::SheetKind::Blank});
    QCOMPARE(job->document.letters, test::smallPuzzle().letters);
}

void PrintRequestTest::cluesOfASaveCutOffAfterItsWordsArePrinted_data()
{
    QTest::addColumn<bool>("linked");  // Tasks.db is a link the user made to a file elsewhere
    QTest::newRow("the clue file in the folder") << false;
    QTest::newRow("the clue file a link") << true;
}

// The words are committed with the new clues' checksum, which still wait in the staged file
// beside the file they replace: the sheet shows those, as the next Open would.
void PrintRequestTest::cluesOfASaveCutOffAfterItsWordsArePrinted()
{
    QFETCH(bool, linked);
    const test::TempDataFolder data;
    QTemporaryDir elsewhere;
    QString clueFile = data.folder().clueFilePath();
    if (linked) {
        clueFile = elsewhere.filePath(QStringLiteral("clues.txt"));
        // The link's target is created empty beforehand, so that the first save already goes
        // through the link.
        QVERIFY(test::writeFile(clueFile, QByteArray()));
        QVERIFY(QFile::link(clueFile, data.folder().clueFilePath()));
    }
    test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), test::smallPuzzleClues());
    const QByteArray oldClues = test::fileState(clueFile);
    std::vector<QString> newClues = test::smallPuzzleClues();
    newClues[1] = QStringLiteral("Место для стрельбы");
    test::storeThroughSave(data.folder(), test::smallPuzzleRecords(), newClues);
    // This moves the new clues to where a save keeps them before the final replacement, beside the
    // real file and not beside the link. QFile::rename does not overwrite, so it would also fail
    // if the save had left a staged file behind.
    QVERIFY(QFile::rename(clueFile, storage::stagedClueFilePath(clueFile)));
    // With the old clues back in place, the folder looks as if the save had stopped between its
    // two steps.
    QVERIFY(test::writeFile(clueFile, oldClues));

    FormState state;
    state.chb = 1;
    test::FakeDialogs dialogs;
    const std::optional<sheet::PrintJob> job = sheet::preparePrint(state, dialogs, data.folder(), [] {});
    QVERIFY(job);
    QCOMPARE(job->document.clueOf(2), QStringLiteral("Место для стрельбы"));
    // Printing only reads: it takes the staged clues but leaves the replacement undone.
    QCOMPARE(test::fileState(clueFile), oldClues);
}

void PrintRequestTest::nothingStoredIsToldAndNothingPrinted()
{
    const test::TempDataFolder data;
    FormState state;
    state.Label1[0].caption = QStringLiteral("Д");
    state.Label1[1].caption = QStringLiteral("А");
    test::FakeDialogs dialogs;
    // The two letters differ from an empty folder, so the question comes first; after the no,
    // nothing is left to print.
    dialogs.yesNoAnswers = {false};

    QVERIFY(!sheet::preparePrint(state, dialogs, data.folder(), [] {}));
    QCOMPARE(dialogs.questions.size(), 1);
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages.front().text.endsWith(QStringLiteral("нет записанного кроссворда.\nПечатать нечего.")));
    QCOMPARE(dialogs.messages.front().title, QStringLiteral("Ошибка"));
}

QTEST_APPLESS_MAIN(PrintRequestTest)
#include "tst_printrequest.moc"
