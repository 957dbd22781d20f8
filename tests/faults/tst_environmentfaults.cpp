#include "FaultChecks.h"
#include "MarkerPicture.h"
#include "SaveCommand.h"
#include "SpawnedProgram.h"
#include "TmpfsMount.h"
#include "TempDataFolder.h"
#include "TwoPuzzles.h"
#include "WordTableSchema.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace krossvord;
using namespace krossvord::test;

namespace {

constexpr qint64 kSmallDisk = 64 * 1024;
constexpr qint64 kRoomyDisk = 4 * 1024 * 1024;
constexpr qint64 kPage = 4096;
constexpr int kLockTakenTimeoutMs = 10000;
// Forever, until the test kills the holder.
constexpr int kHoldUntilKilled = 0;
const QString kFiller = QStringLiteral("filler");

// A data folder on a tmpfs of its own, holding the empty word table as the installation does.
struct MountedFolder {
    TempDataFolder folder;
    TmpfsMount mount;

    explicit MountedFolder(qint64 size) : mount(folder.path(), size)
    {
        if (mount.isMounted())
            if (const storage::MaybeError error = storage::createWordTable(folder.folder().databasePath()))
                qFatal("word table on the tmpfs: %s", qPrintable(error->text));
    }
};

// A window that has saved the first puzzle and now shows the next one, ready to save it.
struct WindowReadyToSave {
    FormState state;
    FakeDialogs dialogs;

    WindowReadyToSave(const TempDataFolder &folder, const Puzzle &next)
    {
        putOnWindow(state, firstPuzzle());
        compose::Command1Click(state, dialogs, folder.folder());
        if (!dialogs.messages.isEmpty())
            qFatal("the first Save failed: %s", qPrintable(listed(dialogs.messages)));
        putOnWindow(state, next);
    }

    void save(const TempDataFolder &folder) { compose::Command1Click(state, dialogs, folder.folder()); }
};

// The second puzzle with clues so long that its clue file needs more room than the engine's
// journal gives back when the word table is committed.
Puzzle secondPuzzleWithLongClues()
{
    Puzzle puzzle = secondPuzzle();
    for (QString &clue : puzzle.clues)
        clue = clue.repeated(9);
    return puzzle;
}

// What a refused Save must show: one error that names one of the two files.
QString refusalProblem(const QList<FakeDialogs::Message> &messages, const storage::DataFolder &folder)
{
    if (messages.size() != 1 || messages[0].title != QStringLiteral("Ошибка"))
        return QStringLiteral("expected one error, got ") + listed(messages);
    const QString namingClues = messageProblem(messages[0], folder, folder.clueFilePath());
    const QString namingWords = messageProblem(messages[0], folder, folder.databasePath());
    return namingClues.isEmpty() || namingWords.isEmpty() ? QString() : namingClues;
}

void verifyShowsWhole(const storage::DataFolder &folder, const Puzzle &puzzle)
{
    const OpenedWindow opened = openFresh(folder);
    QVERIFY2(opened.messages.isEmpty(), qPrintable(listed(opened.messages)));
    QCOMPARE(opened.grid, pictureOf(puzzle));
    QCOMPARE(opened.clues, cluesOf(puzzle));
}

// Gives the folder its write permission back, so that the temporary folder can go.
class FolderModeRestorer {
public:
    explicit FolderModeRestorer(const QString &path) : path_(path), mode_(QFile::permissions(path)) {}
    ~FolderModeRestorer() { QFile::setPermissions(path_, mode_); }

private:
    QString path_;
    QFile::Permissions mode_;
};

}  // namespace

// Save and Open where the surroundings fail: a folder that cannot be written, a database held by
// another program, a disk that fills up. Save says so; the puzzle saved before stays whole.
class EnvironmentFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readOnlyFolderRefusesSaveAndKeepsThePuzzle();
    void lockedDatabaseRefusesOnlyWhileTheLockOutlastsTheWait_data();
    void lockedDatabaseRefusesOnlyWhileTheLockOutlastsTheWait();
    void fullDiskRefusesSaveAndKeepsThePuzzle_data();
    void fullDiskRefusesSaveAndKeepsThePuzzle();
};

// As root the folder is a tmpfs remounted read-only, which root cannot write either; as an
// ordinary user the folder's mode is enough.
void EnvironmentFaultsTest::readOnlyFolderRefusesSaveAndKeepsThePuzzle()
{
    const bool asRoot = ::geteuid() == 0;
    MountedFolder mounted(kRoomyDisk);
    if (asRoot && !mounted.mount.isMounted())
        QSKIP(qPrintable(QStringLiteral("no read-only file system to test on: ") + mounted.mount.failure()));
    const TempDataFolder &folder = mounted.folder;
    WindowReadyToSave window(folder, secondPuzzle());
    const StoredPuzzle before = storedPuzzle(folder);
    const QStringList markers = markerPicture(window.state);

    const FolderModeRestorer restorer(folder.path());
    if (asRoot)
        QVERIFY2(mounted.mount.remountReadOnly(), qPrintable(mounted.mount.failure()));
    else
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    window.save(folder);

    const QString refusal = refusalProblem(window.dialogs.messages, folder.folder());
    QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
    QCOMPARE(markerPicture(window.state), markers);
    QCOMPARE(storedPuzzle(folder), before);
    verifyShowsWhole(folder.folder(), firstPuzzle());
}

void EnvironmentFaultsTest::lockedDatabaseRefusesOnlyWhileTheLockOutlastsTheWait_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<bool>("refused");
    // The word table waits 2 s for a lock.
    QTest::newRow("held for longer than Save waits") << kHoldUntilKilled << true;
    QTest::newRow("let go while Save waits") << 500 << false;
}

void EnvironmentFaultsTest::lockedDatabaseRefusesOnlyWhileTheLockOutlastsTheWait()
{
    QFETCH(int, holdMs);
    QFETCH(bool, refused);
    TempDataFolder folder;
    WindowReadyToSave window(folder, secondPuzzle());
    const StoredPuzzle before = storedPuzzle(folder);

    SpawnedProgram holder(QStringLiteral(KROSSVORD_HOLD_LOCK),
                          {folder.folder().databasePath(), QString::number(holdMs)});
    QVERIFY2(holder.waitForOutput(kLockTakenTimeoutMs), "the other program did not take the lock");
    window.save(folder);

    if (!refused) {
        QVERIFY2(window.dialogs.messages.isEmpty(), qPrintable(listed(window.dialogs.messages)));
        QVERIFY(holder.finish());
        verifyShowsWhole(folder.folder(), secondPuzzle());
        return;
    }

    const QString refusal = refusalProblem(window.dialogs.messages, folder.folder());
    QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
    const OpenedWindow openedWhileLocked = openFresh(folder.folder());
    QCOMPARE(openedWhileLocked.messages.size(), 1);
    const QString openProblem = messageProblem(openedWhileLocked.messages[0], folder.folder(),
                                                  folder.folder().databasePath());
    QVERIFY2(openProblem.isEmpty(), qPrintable(openProblem));

    QVERIFY(holder.kill());
    QCOMPARE(storedPuzzle(folder), before);
    verifyShowsWhole(folder.folder(), firstPuzzle());
    window.dialogs.messages.clear();
    window.save(folder);
    QVERIFY2(window.dialogs.messages.isEmpty(), qPrintable(listed(window.dialogs.messages)));
    verifyShowsWhole(folder.folder(), secondPuzzle());
}

void EnvironmentFaultsTest::fullDiskRefusesSaveAndKeepsThePuzzle_data()
{
    // From nothing left up to room for everything, so that the disk runs full at each step of
    // Save in turn: staging the clue file, the engine's journal, the grown table.
    QTest::addColumn<qint64>("freeBytes");
    for (int pages = 0; pages <= 8; ++pages)
        QTest::addRow("%d pages free", pages) << pages * kPage;
}

// Either Save says so and the first puzzle stays whole, or it has stored the second one whole:
// never a silent Save that leaves a cut file behind.
void EnvironmentFaultsTest::fullDiskRefusesSaveAndKeepsThePuzzle()
{
    QFETCH(qint64, freeBytes);
    MountedFolder mounted(kSmallDisk);
    if (!mounted.mount.isMounted())
        QSKIP(qPrintable(QStringLiteral("no small disk to fill: ") + mounted.mount.failure()));
    const TempDataFolder &folder = mounted.folder;
    const Puzzle second = secondPuzzleWithLongClues();
    WindowReadyToSave window(folder, second);
    QVERIFY(mounted.mount.fillUp(kFiller, freeBytes));
    const StoredPuzzle before = storedPuzzle(folder);

    window.save(folder);

    if (window.dialogs.messages.isEmpty()) {
        QVERIFY2(freeBytes > 0, "Save succeeded on a disk without a free byte");
        verifyShowsWhole(folder.folder(), second);
        return;
    }
    const QString refusal = refusalProblem(window.dialogs.messages, folder.folder());
    QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
    QCOMPARE(storedPuzzle(folder), before);
    verifyShowsWhole(folder.folder(), firstPuzzle());

    QVERIFY(QFile::remove(folder.path() + u'/' + kFiller));
    window.dialogs.messages.clear();
    window.save(folder);
    QVERIFY2(window.dialogs.messages.isEmpty(), qPrintable(listed(window.dialogs.messages)));
    verifyShowsWhole(folder.folder(), second);
}

QTEST_GUILESS_MAIN(EnvironmentFaultsTest)
#include "tst_environmentfaults.moc"
