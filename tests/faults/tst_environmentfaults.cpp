// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ClueFile.h"
#include "FaultChecks.h"
#include "support/FileState.h"
#include "support/MarkerPicture.h"
#include "compose/SaveCommand.h"
#include "support/SpawnedProgram.h"
#include "MountedFolder.h"
#include "support/TempDataFolder.h"
#include "TwoPuzzles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

// A folder inside `root` (a path of ASCII letters) whose path takes exactly `bytes` bytes, in
// parts short enough for any file system.
QString nestedFolder(const QString &root, int bytes)
{
    constexpr int kPart = 100;
    QString path = root;
    while (path.size() < bytes) {
        int part = std::min<int>(kPart, bytes - int(path.size()) - 1);
        if (bytes - path.size() - part - 1 == 1)
            --part;  // a last part of one "/" alone cannot be
        path += u'/' + QString(part, u'a');
    }
    return path;
}

// As root the folder is a tmpfs remounted read-only, which root cannot write either; as an
// ordinary user the folder's mode is enough.
bool makeReadOnly(MountedFolder &mounted)
{
    if (::geteuid() == 0)
        return mounted.mount.remountReadOnly();
    return QFile::setPermissions(mounted.folder.path(), QFile::ReadOwner | QFile::ExeOwner);
}

}  // namespace

// Save and Open where the surroundings fail: a folder that cannot be written, a database held by
// another program, a disk that fills up. Save says so; the puzzle saved before stays whole.
class EnvironmentFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readOnlyFolderRefusesSaveAndKeepsThePuzzle();
    void readOnlyFolderOpensWhatWasSavedAndSaysWhyItCannotWrite_data();
    void readOnlyFolderOpensWhatWasSavedAndSaysWhyItCannotWrite();
    void folderPathTooLongForTheEngineIsSaidToBeSo_data();
    void folderPathTooLongForTheEngineIsSaidToBeSo();
    void lockedDatabaseRefusesOnlyWhileTheLockOutlastsTheWait_data();
    void lockedDatabaseRefusesOnlyWhileTheLockOutlastsTheWait();
    void fullDiskRefusesSaveAndKeepsThePuzzle_data();
    void fullDiskRefusesSaveAndKeepsThePuzzle();
};

void EnvironmentFaultsTest::readOnlyFolderRefusesSaveAndKeepsThePuzzle()
{
    MountedFolder mounted(kRoomyDisk);
    if (::geteuid() == 0 && !mounted.mount.isMounted())
        QSKIP(qPrintable(QStringLiteral("no read-only file system to test on: ") + mounted.mount.failure()));
    const TempDataFolder &folder = mounted.folder;
    WindowReadyToSave window(folder, secondPuzzle());
    const StoredPuzzle before = storedPuzzle(folder);
    const QStringList markers = markerPicture(window.state);

    const FolderModeRestorer restorer(folder.path());
    QVERIFY2(makeReadOnly(mounted), qPrintable(mounted.mount.failure()));
    window.save(folder);

    const QString refusal = refusalProblem(window.dialogs.messages, folder.folder());
    QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
    QCOMPARE(markerPicture(window.state), markers);
    QCOMPARE(storedPuzzle(folder), before);
    verifyShowsWhole(folder.folder(), firstPuzzle());
}

void EnvironmentFaultsTest::readOnlyFolderOpensWhatWasSavedAndSaysWhyItCannotWrite_data()
{
    QTest::addColumn<bool>("cluesStaged");  // false: the database is in WAL mode instead
    QTest::newRow("a Save cut off after its words were committed") << true;
    QTest::newRow("a database in WAL mode") << false;
}

// Open in a folder that cannot be written shows what the last Save saved, or says what keeps it
// from reading; it never speaks of writing where it only reads.
void EnvironmentFaultsTest::readOnlyFolderOpensWhatWasSavedAndSaysWhyItCannotWrite()
{
    QFETCH(bool, cluesStaged);
    MountedFolder mounted(kRoomyDisk);
    if (::geteuid() == 0 && !mounted.mount.isMounted())
        QSKIP(qPrintable(QStringLiteral("no read-only file system to test on: ") + mounted.mount.failure()));
    const TempDataFolder &folder = mounted.folder;
    const storage::DataFolder &files = folder.folder();
    WindowReadyToSave window(folder, secondPuzzle());
    const QString staged = storage::stagedClueFilePath(files.clueFilePath());
    if (cluesStaged) {
        // As a Save cut off between its commit and putting the clue file in place leaves it.
        const QByteArray firstClues = fileState(files.clueFilePath());
        window.save(folder);
        QVERIFY(QFile::rename(files.clueFilePath(), staged));
        QVERIFY(writeFile(files.clueFilePath(), firstClues));
    } else {
        folder.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    }
    const QByteArray stagedBefore = fileState(staged);
    const FolderFiles before = folder.files();

    const FolderModeRestorer restorer(folder.path());
    QVERIFY2(makeReadOnly(mounted), qPrintable(mounted.mount.failure()));
    const OpenedWindow opened = openFresh(files);

    QCOMPARE(opened.messages.size(), 1);
    QCOMPARE(opened.messages[0].title, QStringLiteral("Ошибка"));
    const QString &text = opened.messages[0].text;
    if (cluesStaged) {
        QCOMPARE(opened.grid, pictureOf(secondPuzzle()));
        QCOMPARE(opened.clues, cluesOf(secondPuzzle()));
        const QString problem = messageProblem(opened.messages[0], files, staged);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(text.contains(QStringLiteral("недоступна для записи")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("\nВопросы показаны из файла %1: это вопросы последнего записанного "
                                              "кроссворда.")
                                   .arg(QDir::toNativeSeparators(staged))),
                 qPrintable(text));

        // Save cannot finish the cut-off one here either, and says so before it changes anything.
        window.dialogs.messages.clear();
        window.save(folder);
        const QString refusal = refusalProblem(window.dialogs.messages, files);
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
    } else {
        const QString problem = messageProblem(opened.messages[0], files, files.databasePath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(text.contains(QStringLiteral("прочитать")) && !text.contains(QStringLiteral("записать")),
                 qPrintable(text));
    }
    QVERIFY2(folder.files() == before, "Open changed a file");
    QCOMPARE(fileState(staged), stagedBefore);
}

void EnvironmentFaultsTest::folderPathTooLongForTheEngineIsSaidToBeSo_data()
{
    QTest::addColumn<int>("databasePathBytes");
    // The engine takes 512 bytes, and the journal's name adds 8 to the database's.
    QTest::newRow("the longest path that works") << 504;
    QTest::newRow("one byte more") << 505;
    QTest::newRow("past the system's longest file name") << 900;
}

void EnvironmentFaultsTest::folderPathTooLongForTheEngineIsSaidToBeSo()
{
    QFETCH(int, databasePathBytes);
    // The installation's empty database, copied into a folder nested deep enough.
    const TempDataFolder installed;
    QTemporaryDir root;
    const QString path = nestedFolder(root.path(), databasePathBytes - int(sizeof "/dbLetters_97.mdb") + 1);
    QVERIFY(QDir().mkpath(path));
    const storage::DataFolder folder{path};
    QCOMPARE(QFile::encodeName(folder.databasePath()).size(), databasePathBytes);
    QVERIFY(QFile::copy(installed.folder().databasePath(), folder.databasePath()));

    FormState window;
    FakeDialogs dialogs;
    putOnWindow(window, firstPuzzle());
    compose::Command1Click(window, dialogs, folder);
    const OpenedWindow opened = openFresh(folder);
    dialogs.messages = withoutClueLibraryNotes(dialogs.messages);

    if (databasePathBytes <= 504) {
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(listed(dialogs.messages)));
        QVERIFY2(opened.messages.isEmpty(), qPrintable(listed(opened.messages)));
        QCOMPARE(opened.grid, pictureOf(firstPuzzle()));
        return;
    }
    const QString tooLong = QStringLiteral("Путь к папке %1 слишком длинный").arg(QDir::toNativeSeparators(path));
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY2(dialogs.messages[0].text.startsWith(tooLong), qPrintable(dialogs.messages[0].text));
    QCOMPARE(opened.messages.size(), 1);
    QVERIFY2(opened.messages[0].text.startsWith(tooLong), qPrintable(opened.messages[0].text));
    QVERIFY(!QFile::exists(folder.clueFilePath()));
    QCOMPARE(fileState(folder.databasePath()), fileState(installed.folder().databasePath()));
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
                          {QStringLiteral("database"), folder.folder().databasePath(), QString::number(holdMs)});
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
    window.dialogs.messages = withoutClueLibraryNotes(window.dialogs.messages);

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
    QVERIFY2(withoutClueLibraryNotes(window.dialogs.messages).isEmpty(), qPrintable(listed(window.dialogs.messages)));
    verifyShowsWhole(folder.folder(), second);
}

QTEST_GUILESS_MAIN(EnvironmentFaultsTest)
#include "tst_environmentfaults.moc"
