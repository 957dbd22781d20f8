// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaultChecks.h"
#include "TwoPuzzles.h"
#include "compose/SaveCommand.h"
#include "storage/ClueFile.h"
#include "support/FileState.h"
#include "support/SpawnedProgram.h"
#include "support/TempDataFolder.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <chrono>
#include <random>
#include <thread>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// 1000 kills in four parts; CTest runs each part (a data row) on its own, side by side, with its
// own seed and folder (tests/faults/CMakeLists.txt names the rows).
constexpr int kParts = 4;
constexpr int kKills = 250;

// The first puzzle, then the second, each saved whole into a folder of its own: what the data
// folder may hold after any kill.
struct References {
    std::array<StoredPuzzle, 2> stored;
    std::array<QStringList, 2> grids;
    std::array<QStringList, 2> clues;
    std::chrono::microseconds oneSave = std::chrono::microseconds::max();  // the faster of the two
};

References saveBothWhole()
{
    References references;
    TempDataFolder folder;
    const std::array<const Puzzle *, 2> puzzles = {&firstPuzzle(), &secondPuzzle()};
    QElapsedTimer timer;
    for (std::size_t which = 0; which < puzzles.size(); ++which) {
        FormState window;
        FakeDialogs dialogs;
        putOnWindow(window, *puzzles[which]);
        timer.start();
        compose::Command1Click(window, dialogs, folder.folder());
        references.oneSave = std::min(references.oneSave, std::chrono::microseconds(timer.nsecsElapsed() / 1000));
        if (!dialogs.messages.isEmpty())
            qFatal("reference Save failed: %s", qPrintable(listed(dialogs.messages)));
        references.stored[which] = storedPuzzle(folder);
        references.grids[which] = pictureOf(*puzzles[which]);
        references.clues[which] = cluesOf(*puzzles[which]);
    }
    return references;
}

// 0 or 1 for the puzzle whose stored part the value is, -1 for neither.
template <typename Value>
int whichOf(const Value &first, const Value &second, const Value &value)
{
    return value == first ? 0 : value == second ? 1 : -1;
}

// Where the kills landed and what they left behind.
struct KillStatistics {
    int insideSave = 0;
    int withOpenTransaction = 0;
    int withStagedClueFile = 0;
    int mixedPuzzles = 0;  // between the table's commit and the clue file's rename
    int rolledForward = 0;
    int stagedFilesRemoved = 0;
    int cutStagedFiles = 0;
    qsizetype savesFinished = 0;
};

}  // namespace

// Save under SIGKILL: whenever the process dies, the word table holds one of the two puzzles'
// words, whole and in order, and Tasks.db one of their clue files, byte for byte; once the next
// Open has finished or undone the cut-off Save, both belong to the same puzzle.
class CrashConsistencyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedSaveLeavesOnePuzzleWholeOnceOpenHasSettled_data();
    void killedSaveLeavesOnePuzzleWholeOnceOpenHasSettled();
};

void CrashConsistencyTest::killedSaveLeavesOnePuzzleWholeOnceOpenHasSettled_data()
{
    QTest::addColumn<int>("part");
    for (int part = 1; part <= kParts; ++part)
        QTest::addRow("part%d", part) << part;
}

void CrashConsistencyTest::killedSaveLeavesOnePuzzleWholeOnceOpenHasSettled()
{
    QFETCH(int, part);
    const References references = saveBothWhole();
    QVERIFY(references.stored[0].words.size() >= kMarkerCount);
    QVERIFY(references.stored[1].words.size() >= kMarkerCount);
    QVERIFY(references.stored[0].words != references.stored[1].words);
    QVERIFY(references.stored[0].clueFile != references.stored[1].clueFile);

    TempDataFolder folder;
    FormState firstWindow;
    putOnWindow(firstWindow, firstPuzzle());
    const QString stagedName = QStringLiteral("Tasks.db.new");
    // A transaction killed before the engine finished its journal leaves it behind, harmless; so
    // does one of the clue library.
    const QSet<QString> ownFiles = {QStringLiteral("Tasks.db"), QStringLiteral("dbLetters_97.mdb"),
                                    QStringLiteral("dbLetters_97.mdb-journal"), stagedName,
                                    QStringLiteral("krossvord-clues.db"), QStringLiteral("krossvord-clues.db-journal")};
    const QString journal = folder.folder().databasePath() + QStringLiteral("-journal");
    const QString staged = storage::stagedClueFilePath(folder.folder().clueFilePath());

    const std::uint32_t seed = chosenSeed("KROSSVORD_CRASH_SEED");
    std::mt19937 random(seed);
    // Up to three Saves long, so that kills fall into the first Save of a run and into later ones.
    std::uniform_int_distribution<long> delayMicroseconds(0, 3 * references.oneSave.count());

    KillStatistics statistics;
    for (int kill = 0; kill < kKills; ++kill) {
        // Every run starts from the first puzzle saved whole, and saves the second one first.
        FakeDialogs dialogs;
        compose::Command1Click(firstWindow, dialogs, folder.folder());
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(listed(dialogs.messages)));

        SpawnedProgram loop(QStringLiteral(KROSSVORD_SAVE_LOOP), {folder.path()});
        QVERIFY2(loop.isRunning(), "the save loop did not start");
        QVERIFY2(loop.waitForOutput(kStartTimeoutMs), "the save loop never began a Save");
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        QVERIFY2(loop.kill(), qPrintable(QStringLiteral("kill %1: the save loop ended on its own").arg(kill)));

        statistics.insideSave += loop.output().endsWith('[');
        statistics.savesFinished += loop.output().count(']');
        // Every Save deletes the journal when it commits, so one that is there now is this kill's.
        statistics.withOpenTransaction += QFileInfo::exists(journal);

        // What the kill left, before anything settles it: each file whole on its own.
        const StoredPuzzle killed = storedPuzzle(folder);
        const int killedTable = whichOf(references.stored[0].words, references.stored[1].words, killed.words);
        const int killedClues =
            whichOf(references.stored[0].clueFile, references.stored[1].clueFile, killed.clueFile);
        QVERIFY2(killedTable >= 0, qPrintable(QStringLiteral("kill %1: the word table holds neither puzzle whole: %2")
                                                  .arg(kill)
                                                  .arg(killed.words.mid(0, 3).join(QStringLiteral("; ")))));
        QVERIFY2(killedClues >= 0, qPrintable(QStringLiteral("kill %1: Tasks.db holds neither clue file").arg(kill)));
        statistics.mixedPuzzles += killedTable != killedClues;
        const bool stagedLeft = killed.entries.contains(stagedName);
        statistics.withStagedClueFile += stagedLeft;
        if (stagedLeft) {
            // A kill while the staged file is written cuts it; the words are committed only after.
            const bool whole = whichOf(references.stored[0].clueFile, references.stored[1].clueFile,
                                       fileState(staged)) >= 0;
            QVERIFY2(whole || killedTable == killedClues,
                     qPrintable(QStringLiteral("kill %1: a cut staged clue file, with its words committed").arg(kill)));
            statistics.cutStagedFiles += !whole;
            statistics.rolledForward += killedTable != killedClues;
            statistics.stagedFilesRemoved += killedTable == killedClues;
        }
        for (const QString &entry : killed.entries)
            QVERIFY2(ownFiles.contains(entry), qPrintable(QStringLiteral("kill %1 left %2").arg(kill).arg(entry)));

        // Open settles first: afterwards the table and Tasks.db are one puzzle, and it shows that one.
        const OpenedWindow opened = openFresh(folder.folder());
        QVERIFY2(opened.messages.isEmpty(), qPrintable(listed(opened.messages)));
        const StoredPuzzle settled = storedPuzzle(folder);
        const int table = whichOf(references.stored[0].words, references.stored[1].words, settled.words);
        const int clueFile = whichOf(references.stored[0].clueFile, references.stored[1].clueFile, settled.clueFile);
        QVERIFY2(table >= 0 && table == clueFile,
                 qPrintable(QStringLiteral("kill %1: after Open the word table is puzzle %2 and Tasks.db puzzle %3 "
                                           "(before it: %4 and %5)")
                                .arg(kill)
                                .arg(table + 1)
                                .arg(clueFile + 1)
                                .arg(killedTable + 1)
                                .arg(killedClues + 1)));
        QVERIFY2(!settled.entries.contains(stagedName),
                 qPrintable(QStringLiteral("kill %1: the staged clue file is still there after Open").arg(kill)));
        QCOMPARE(opened.grid, references.grids[table]);
        QCOMPARE(opened.clues, references.clues[clueFile]);
    }

    qInfo("part %d: %d kills after %lld finished Saves; %d inside a Save, %d with the word table's transaction open, "
          "%d leaving a staged clue file, %d of them cut short; word table and Tasks.db from "
          "different puzzles after %d kills, all put right by Open: %d staged clue files put in place, %d removed",
          part, kKills, static_cast<long long>(statistics.savesFinished), statistics.insideSave,
          statistics.withOpenTransaction, statistics.withStagedClueFile, statistics.cutStagedFiles,
          statistics.mixedPuzzles, statistics.rolledForward, statistics.stagedFilesRemoved);
}

QTEST_GUILESS_MAIN(CrashConsistencyTest)
#include "tst_crashconsistency.moc"
