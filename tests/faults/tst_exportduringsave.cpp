// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaultChecks.h"
#include "TwoPuzzles.h"
#include "compose/SaveCommand.h"
#include "sheet/IpuzWriter.h"
#include "sheet/StoredDocument.h"
#include "storage/FolderLock.h"
#include "support/FakeDialogs.h"
#include "support/SpawnedProgram.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <thread>
#include <vector>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// Races real export processes against a separate saving process, which meet only in the shared
// data folder. The two acceptable outputs are made first, in folders nothing else touches, and
// each exported file is then compared with them byte for byte. Exports start in small batches
// after random pauses and are collected before the next batch begins. At the end the saver is
// stopped under the folder's lock, and the tallies show whether the two sides really overlapped.
constexpr int kExports = 300;
constexpr int kSideBySide = 4;
constexpr int kProblemsShown = 5;

// The ipuz file of the puzzle as a window saves it, alone in a folder of its own.
QByteArray ipuzOfSaved(const test::Puzzle &puzzle)
{
    // The folder lives only for this call, so neither expected file can pick up anything from the
    // other puzzle or from the race. A failed read or a message from Save gives an empty result,
    // which the test rejects before it starts the saver.
    const TempDataFolder folder;
    FormState window;
    putOnWindow(window, puzzle);
    FakeDialogs dialogs;
    compose::Command1Click(window, dialogs, folder.folder());
    const Result<sheet::StoredDocument> stored = sheet::readStoredDocument(folder.folder());
    return stored.ok() && dialogs.messages.isEmpty() ? sheet::ipuzOf(stored.value().document) : QByteArray();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty. Both expected files are known not to be empty,
    // so a missing export can never pass for a match.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Exports run while another window saves its two puzzles in turn: every export writes one
// puzzle whole, never one puzzle's grid with the other's clues, and none fails.
class ExportDuringSaveTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyExportDuringSavesWritesOnePuzzleWhole();
};

void ExportDuringSaveTest::everyExportDuringSavesWritesOnePuzzleWhole()
{
    const std::array<QByteArray, 2> expected = {ipuzOfSaved(firstPuzzle()), ipuzOfSaved(secondPuzzle())};
    // The two must differ, or a match would not tell which puzzle was exported and the tallies
    // would mean nothing.
    QVERIFY(!expected[0].isEmpty() && !expected[1].isEmpty() && expected[0] != expected[1]);

    TempDataFolder folder;
    FormState firstWindow;
    putOnWindow(firstWindow, firstPuzzle());
    FakeDialogs dialogs;
    // A puzzle is stored before the saver starts, so even the earliest export finds one to read.
    compose::Command1Click(firstWindow, dialogs, folder.folder());
    QVERIFY2(dialogs.messages.isEmpty(), qPrintable(listed(dialogs.messages)));

    const std::uint32_t seed = chosenSeed("KROSSVORD_EXPORT_SEED");
    std::mt19937 random(seed);
    // Up to a few Saves' time between the starts of two exports, so that their reads fall
    // before, inside and after the Saves.
    std::uniform_int_distribution<int> pauseMicroseconds(0, 6000);

    SpawnedProgram saver(QStringLiteral(KROSSVORD_SAVE_LOOP), {folder.path()});
    QVERIFY2(saver.waitForOutput(kStartTimeoutMs), "the saving window never began a Save");

    QTemporaryDir out;
    std::array<int, 2> seen = {0, 0};
    int wrong = 0;
    QStringList problems;
    // The 300 exports run as 75 batches of 4. A batch is started in full before any of it is
    // waited for, so its exports can overlap one another as well as the Saves.
    for (int first = 0; first < kExports; first += kSideBySide) {
        std::vector<std::unique_ptr<QProcess>> exports;
        for (int number = first; number < std::min(first + kSideBySide, kExports); ++number) {
            std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
            auto process = std::make_unique<QProcess>();
            process->start(QStringLiteral(KROSSVORD_EXPORT_TOOL),
                           {QStringLiteral("--folder"), folder.path(), out.filePath(QStringLiteral("%1.ipuz").arg(number))});
            exports.push_back(std::move(process));
        }
        for (int at = 0; at < static_cast<int>(exports.size()); ++at) {
            QProcess &process = *exports[at];
            // Rebuilds the name given at the start: in the batch with first = 8, the process at
            // index 2 wrote 10.ipuz.
            const QString path = out.filePath(QStringLiteral("%1.ipuz").arg(first + at));
            const bool finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
            const QByteArray written = readAll(path);
            const int which = written == expected[0] ? 0 : written == expected[1] ? 1 : -1;
            // Both signs are needed: a clean exit with mixed contents is wrong, and so is a
            // correct file from a process that failed.
            if (finished && process.exitCode() == 0 && which >= 0) {
                ++seen[which];
                continue;
            }
            ++wrong;
            if (problems.size() < kProblemsShown)
                problems << QStringLiteral("export %1: exit %2, %3; %4")
                                .arg(first + at)
                                .arg(finished ? process.exitCode() : -1)
                                .arg(written.isEmpty() ? QStringLiteral("no file")
                                                       : QStringLiteral("a file of neither puzzle"))
                                .arg(QString::fromUtf8(process.readAllStandardError()));
        }
        // With a timeout of zero this takes up what the saver has printed so far and does not wait
        // for more.
        while (saver.waitForOutput(0)) {
        }
    }

    // The window is closed between two Saves, so that the kill leaves no journal behind.
    qsizetype saves = 0;
    {
        // A falsy answer from acquire() is what lets the test go on. The lock is held until the
        // end of this block, past the kill.
        storage::FolderLock closing(folder.folder());
        QVERIFY(!closing.acquire());
        while (saver.waitForOutput(0)) {
        }
        // One ']' is counted per Save, and '!' starts the text of a failure: "]]!x" gives 2 Saves
        // and the text "x". Without a '!' mark is -1, so a failed kill reports the whole output
        // from position 0.
        saves = saver.output().count(']');
        const qsizetype mark = saver.output().indexOf('!');
        if (!saver.kill() || mark >= 0)
            problems << QStringLiteral("the saving window stopped after %1 Saves: %2")
                            .arg(saves)
                            .arg(QString::fromUtf8(saver.output().mid(mark + 1)));
    }

    const QString summary = QStringLiteral("seed %1 (KROSSVORD_EXPORT_SEED): %2 exports, puzzle 1 written %3 times, "
                                           "puzzle 2 %4 times, %5 wrong; %6 Saves meanwhile")
                                .arg(seed)
                                .arg(kExports)
                                .arg(seen[0])
                                .arg(seen[1])
                                .arg(wrong)
                                .arg(saves);
    qInfo("%s", qPrintable(summary));
    // The first wrong export is always listed, so an empty list also means that wrong is 0.
    QVERIFY2(problems.isEmpty(), qPrintable(summary + u'\n' + problems.join(u'\n')));
    // Otherwise the exports did not race the Saves at all.
    QVERIFY2(seen[0] > 0 && seen[1] > 0 && saves > 1, qPrintable(summary));
}

QTEST_GUILESS_MAIN(ExportDuringSaveTest)
#include "tst_exportduringsave.moc"
