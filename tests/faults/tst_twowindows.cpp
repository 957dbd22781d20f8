// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaultChecks.h"
#include "TwoPuzzles.h"
#include "compose/SaveCommand.h"
#include "storage/FolderLock.h"
#include "support/SpawnedProgram.h"
#include "support/TempDataFolder.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include <chrono>
#include <memory>
#include <random>
#include <thread>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// 3000 Opens in four parts; CTest runs each part (a data row) on its own, side by side, with its
// own seed and folder (tests/faults/CMakeLists.txt names the rows).
constexpr int kParts = 4;
constexpr int kRounds = 750;
// Problems shown in full on failure; the rest are only counted.
constexpr int kProblemsShown = 5;

// A window that saves its own puzzle over and over, with pauses drawn from its seed.
struct Saver {
    std::unique_ptr<SpawnedProgram> program;
    int puzzle = 0;  // 0 or 1

    // Inside a Save as far as its output has told so far.
    bool saving() const { return program->output().endsWith('['); }
    // The message that ended its loop, or empty.
    QString stoppedBy() const
    {
        const qsizetype mark = program->output().indexOf('!');
        return mark < 0 ? QString() : QString::fromUtf8(program->output().mid(mark + 1));
    }
};

// Reads what each saver wrote so far without waiting.
void catchUp(std::array<Saver, 2> &savers)
{
    for (Saver &saver : savers) {
        while (saver.program->waitForOutput(0)) {
        }
    }
}

// 0 or 1 for the puzzle the window shows whole, -1 for neither.
int shownPuzzle(const OpenedWindow &opened, const std::array<QStringList, 2> &grids,
                const std::array<QStringList, 2> &clues)
{
    for (int which = 0; which < 2; ++which) {
        if (opened.grid == grids[which] && opened.clues == clues[which])
            return which;
    }
    return -1;
}

// 1 or 2 for the puzzle a part of the window belongs to, 0 for neither.
int partOf(const QStringList &shown, const std::array<QStringList, 2> &parts)
{
    return shown == parts[0] ? 1 : shown == parts[1] ? 2 : 0;
}

}  // namespace

// Two windows of the program save on one folder, each its own puzzle, while a third opens it
// again and again: every Open shows one puzzle whole, its words and its clues, and every Save
// succeeds, so none ever had its staged clue file taken away by an Open or by the other Save.
class TwoWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyOpenWhileTwoWindowsSaveShowsOnePuzzleWhole_data();
    void everyOpenWhileTwoWindowsSaveShowsOnePuzzleWhole();
};

void TwoWindowsTest::everyOpenWhileTwoWindowsSaveShowsOnePuzzleWhole_data()
{
    QTest::addColumn<int>("part");
    for (int part = 1; part <= kParts; ++part)
        QTest::addRow("part%d", part) << part;
}

void TwoWindowsTest::everyOpenWhileTwoWindowsSaveShowsOnePuzzleWhole()
{
    QFETCH(int, part);
    const std::array<const Puzzle *, 2> puzzles = {&firstPuzzle(), &secondPuzzle()};
    const std::array<QStringList, 2> grids = {pictureOf(*puzzles[0]), pictureOf(*puzzles[1])};
    const std::array<QStringList, 2> clues = {cluesOf(*puzzles[0]), cluesOf(*puzzles[1])};

    TempDataFolder folder;
    FormState firstWindow;
    FakeDialogs dialogs;
    putOnWindow(firstWindow, firstPuzzle());
    QElapsedTimer timer;
    timer.start();
    compose::Command1Click(firstWindow, dialogs, folder.folder());
    const long oneSaveMicroseconds = static_cast<long>(timer.nsecsElapsed() / 1000);
    QVERIFY2(dialogs.messages.isEmpty(), qPrintable(listed(dialogs.messages)));

    const std::uint32_t seed = chosenSeed("KROSSVORD_RACE_SEED");
    std::mt19937 random(seed);
    // Pauses of up to two Saves between a window's Saves, and of up to one between Opens, so
    // that Opens fall before, inside and after the Saves, and the Saves overlap each other.
    std::array<Saver, 2> savers;
    for (int which = 0; which < 2; ++which) {
        savers[which].puzzle = which;
        savers[which].program = std::make_unique<SpawnedProgram>(
            QStringLiteral(KROSSVORD_SAVE_LOOP),
            QStringList{folder.path(), QString::number(which + 1), QString::number(random()),
                        QString::number(2 * oneSaveMicroseconds)});
        QVERIFY2(savers[which].program->waitForOutput(kStartTimeoutMs), "a saving window never began a Save");
    }
    std::uniform_int_distribution<long> pauseMicroseconds(0, oneSaveMicroseconds);

    std::array<int, 2> seen = {0, 0};
    int duringASave = 0;
    int wrong = 0;
    QStringList problems;
    timer.start();
    for (int round = 0; round < kRounds; ++round) {
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
        catchUp(savers);
        duringASave += savers[0].saving() || savers[1].saving();

        const OpenedWindow opened = openFresh(folder.folder());
        const int shown = shownPuzzle(opened, grids, clues);
        if (shown >= 0 && opened.messages.isEmpty()) {
            ++seen[shown];
            continue;
        }
        ++wrong;
        if (problems.size() < kProblemsShown)
            problems << QStringLiteral("Open %1: the words of puzzle %2, the clues of puzzle %3 (0: neither); %4")
                            .arg(round)
                            .arg(partOf(opened.grid, grids))
                            .arg(partOf(opened.clues, clues))
                            .arg(listed(opened.messages));
    }
    const qint64 opensMs = timer.elapsed();

    // The windows are closed between two Saves: while the folder is held here, none is inside
    // one, so a kill cannot leave the engine's journal of a cut-off transaction behind.
    std::array<qsizetype, 2> saves = {0, 0};
    {
        storage::FolderLock closing(folder.folder());
        QVERIFY(!closing.acquire());
        catchUp(savers);
        for (Saver &saver : savers) {
            saves[saver.puzzle] = saver.program->output().count(']');
            const QString stoppedBy = saver.stoppedBy();
            if (!saver.program->kill() || !stoppedBy.isEmpty())
                problems << QStringLiteral("the window saving puzzle %1 stopped after %2 Saves: %3")
                                .arg(saver.puzzle + 1)
                                .arg(saves[saver.puzzle])
                                .arg(stoppedBy.isEmpty() ? QStringLiteral("(ended without a message)") : stoppedBy);
        }
    }

    const QString summary = QStringLiteral("seed %1 (KROSSVORD_RACE_SEED): %2 Opens in %3 ms, %4 of them begun while "
                                           "a window was inside a Save; puzzle 1 shown %5 times, puzzle 2 %6 times, "
                                           "%7 Opens wrong; %8 and %9 Saves by the two windows")
                                .arg(seed)
                                .arg(kRounds)
                                .arg(opensMs)
                                .arg(duringASave)
                                .arg(seen[0])
                                .arg(seen[1])
                                .arg(wrong)
                                .arg(saves[0])
                                .arg(saves[1]);
    qInfo("part %d: %s", part, qPrintable(summary));
    QVERIFY2(problems.isEmpty(), qPrintable(summary + u'\n' + problems.join(u'\n')));
    // Otherwise the windows did not race at all.
    QVERIFY2(seen[0] > 0 && seen[1] > 0 && duringASave > 0, qPrintable(summary));

    // The next Open finds the last puzzle whole and the folder as the program leaves it.
    const OpenedWindow last = openFresh(folder.folder());
    QVERIFY2(shownPuzzle(last, grids, clues) >= 0 && last.messages.isEmpty(), qPrintable(listed(last.messages)));
    const QSet<QString> ownFiles = {QStringLiteral("Tasks.db"), QStringLiteral("dbLetters_97.mdb"),
                                    QStringLiteral("krossvord-clues.db"), QStringLiteral("krossvord-clues.db-journal")};
    for (const QString &entry : folder.entries())
        QVERIFY2(ownFiles.contains(entry), qPrintable(QStringLiteral("left behind: ") + entry));
}

QTEST_GUILESS_MAIN(TwoWindowsTest)
#include "tst_twowindows.moc"
