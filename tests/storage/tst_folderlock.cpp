// SPDX-License-Identifier: GPL-3.0-or-later
#include "TmpfsMount.h"
#include "storage/FolderLock.h"
#include "support/FileState.h"
#include "support/SpawnedProgram.h"
#include "support/WithoutRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace krossvord;
using namespace krossvord::storage;
using krossvord::test::fileState;
using krossvord::test::nativePath;
using krossvord::test::runWithoutRoot;
using krossvord::test::kStartTimeoutMs;
using krossvord::test::SpawnedProgram;
using krossvord::test::TmpfsMount;
using krossvord::test::writeFile;

using namespace std::chrono_literals;

// The data folder's lock between two windows of the program: one change at a time, readers
// together, a bounded wait, the same on disk and on tmpfs, and nothing made in the folder nor left
// behind by a window that was killed.
class FolderLockTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void secondWindowWaitsItsTimeAndIsThenToldTheFolderIsBusy();
    void lockLetGoWithinTheWaitIsTaken();
    void lockOfAKilledWindowIsFreeAtOnce();
    void twoLocksInOneProcessExcludeEachOther();
    void locksOfTwoProcessesShareOnlyForReading_data();
    void locksOfTwoProcessesShareOnlyForReading();
    void nothingIsMadeAndALockFileOfAnOlderBuildIsIgnored_data();
    void nothingIsMadeAndALockFileOfAnOlderBuildIsIgnored();
    void folderThatCannotBeWrittenIsLockedLikeAnyOther();
    void folderThatCannotBeOpenedIsNamed();

private:
    DataFolder folder() const { return DataFolder{dir_->path()}; }
    // `use` is "folder" for a lock that changes the folder, "reader" for one that only reads it.
    std::unique_ptr<SpawnedProgram> otherWindowHolding(int milliseconds, const QString &use = QStringLiteral("folder"));

    std::unique_ptr<QTemporaryDir> dir_;
};

void FolderLockTest::init()
{
    // Qt Test calls init() before each test function and again for each data row, so no lock or
    // file of one case reaches the next. Replacing the pointer also deletes the folder before it.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// Gives the running holder only once it has reported its lock, and null if it did not start,
// stayed silent too long or wrote something else. Callers must check for null and keep the
// pointer, since the process is what holds the lock.
std::unique_ptr<SpawnedProgram> FolderLockTest::otherWindowHolding(int milliseconds, const QString &use)
{
    // The tests that pass 0 count on the holder keeping its lock until it is killed; a positive
    // number makes it let go by itself after that time.
    const QStringList arguments{use, dir_->path(), QString::number(milliseconds)};
    auto other = std::make_unique<SpawnedProgram>(QStringLiteral(KROSSVORD_HOLD_LOCK), arguments);
    // Waiting for the "L" closes the gap between starting the process and its taking the lock.
    // Without it a test could get to the lock first and pass or fail by chance.
    if (!other->isRunning() || !other->waitForOutput(kStartTimeoutMs) || other->output() != "L")
        return {};
    return other;
}

void FolderLockTest::secondWindowWaitsItsTimeAndIsThenToldTheFolderIsBusy()
{
    const std::unique_ptr<SpawnedProgram> other = otherWindowHolding(0);
    QVERIFY2(other, "the other window did not take the lock");

    FolderLock lock(folder(), 200ms);
    const MaybeError error = lock.acquire();
    QVERIFY(error);
    QCOMPARE(error->text, QStringLiteral("Другое окно программы слишком долго записывает или открывает кроссворд в "
                                         "папке %1; повторите попытку позже.")
                              .arg(nativePath(dir_->path())));
    // The holder is still alive, so acquire() gave up because its 200 ms ran out and not because
    // the other side went away.
    QVERIFY(other->isRunning());
}

void FolderLockTest::lockLetGoWithinTheWaitIsTaken()
{
    const std::unique_ptr<SpawnedProgram> other = otherWindowHolding(300);
    QVERIFY2(other, "the other window did not take the lock");
    // The holder lets go after about 300 ms. The 10 s limit leaves ample room for a slow machine,
    // and acquire() has to notice the release while it is waiting.
    FolderLock lock(folder(), 10s);
    QCOMPARE(lock.acquire(), std::nullopt);
    QVERIFY(other->finish());
}

void FolderLockTest::lockOfAKilledWindowIsFreeAtOnce()
{
    const std::unique_ptr<SpawnedProgram> other = otherWindowHolding(0);
    QVERIFY2(other, "the other window did not take the lock");
    QVERIFY(other->kill());
    // With no time to wait, acquire() succeeds only if the lock went together with the killed
    // process. A lock that needed the holder to tidy up would still be in the way.
    FolderLock lock(folder(), 0ms);
    QCOMPARE(lock.acquire(), std::nullopt);
}

void FolderLockTest::twoLocksInOneProcessExcludeEachOther()
{
    // The lock must belong to the object and not to the process: classic POSIX record locks, for
    // one, never conflict within a single process and would let the second one through.
    auto first = std::make_unique<FolderLock>(folder());
    QCOMPARE(first->acquire(), std::nullopt);
    FolderLock second(folder(), 50ms);
    QVERIFY(second.acquire());
    // Destroying the first lock releases it. The second is then tried again on the same object, so
    // a refused acquire() must leave it fit for another attempt.
    first.reset();
    QCOMPARE(second.acquire(), std::nullopt);
}

void FolderLockTest::locksOfTwoProcessesShareOnlyForReading_data()
{
    QTest::addColumn<bool>("onTmpfs");
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("taken");
    // Two places times four pairings make eight rows. In each place only reader against reader is
    // taken; a change on either side shuts the other out.
    for (const bool onTmpfs : {false, true}) {
        const char *place = onTmpfs ? "tmpfs" : "disk";
        QTest::addRow("%s: a change waits for a change", place) << onTmpfs << QStringLiteral("folder") << false << false;
        QTest::addRow("%s: a reading waits for a change", place) << onTmpfs << QStringLiteral("folder") << true << false;
        QTest::addRow("%s: a change waits for a reading", place) << onTmpfs << QStringLiteral("reader") << false << false;
        QTest::addRow("%s: readings share", place) << onTmpfs << QStringLiteral("reader") << true << true;
    }
}

void FolderLockTest::locksOfTwoProcessesShareOnlyForReading()
{
    QFETCH(bool, onTmpfs);
    QFETCH(QString, held);
    QFETCH(bool, reading);
    QFETCH(bool, taken);
    // Declared before the holder and the lock, so it is destroyed after both. Neither still has
    // the folder open when the mount is taken down, which an open folder would keep busy.
    std::unique_ptr<TmpfsMount> mount;
    if (onTmpfs) {
        // Mounted before the holder starts, so that both sides open the tmpfs and not the disk
        // folder it covers; locks on two different folders would never meet.
        mount = std::make_unique<TmpfsMount>(dir_->path(), 1 << 20);
        if (!mount->isMounted())
            QSKIP(qPrintable(mount->failure()));
    }

    const std::unique_ptr<SpawnedProgram> other = otherWindowHolding(0, held);
    QVERIFY2(other, "the other window did not take the lock");
    FolderLock lock(folder(), 100ms, reading ? FolderLock::Use::Read : FolderLock::Use::Change);
    // acquire() returns an error or nothing, so its negation means that the lock was taken.
    QCOMPARE(!lock.acquire(), taken);
    QVERIFY(other->kill());
    // In the row where readings share, this lock is already held by now, so calling acquire()
    // again while holding it must succeed as well.
    QCOMPARE(lock.acquire(), std::nullopt);
}

void FolderLockTest::nothingIsMadeAndALockFileOfAnOlderBuildIsIgnored_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no lock file") << QString();
    QTest::newRow("an empty file") << QStringLiteral("file");
    QTest::newRow("a link to a file elsewhere") << QStringLiteral("link");
    QTest::newRow("a dangling link") << QStringLiteral("dangling link");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a named pipe") << QStringLiteral("pipe");
}

void FolderLockTest::nothingIsMadeAndALockFileOfAnOlderBuildIsIgnored()
{
    QFETCH(QString, kind);
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("elsewhere"));
    const QString lockPath = dir_->filePath(QStringLiteral("krossvord.lock"));
    if (kind == QStringLiteral("file")) {
        QVERIFY(writeFile(lockPath, ""));
    } else if (kind == QStringLiteral("link")) {
        QVERIFY(writeFile(target, "not the program's"));
        QVERIFY(QFile::link(target, lockPath));
    } else if (kind == QStringLiteral("dangling link")) {
        // The target is not created in this case, so the link dangles. Code that opened the lock
        // file for writing could bring the target into being, which the last comparison would
        // show.
        QVERIFY(QFile::link(target, lockPath));
    } else if (kind == QStringLiteral("folder")) {
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("krossvord.lock")));
    } else if (kind == QStringLiteral("pipe")) {
        // Opening a pipe for reading or for writing alone blocks until the other end is opened, so
        // code that touched the old lock file could hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
    }
    // QDir::System is needed for the pipe and the dangling link to be listed; without it the two
    // lists could agree while missing such an entry.
    const QStringList entriesBefore = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    const QByteArray outsideBefore = fileState(target);

    {
        // Both locks end with this block, before the folder is compared, so anything left behind
        // by a release would show up too.
        FolderLock lock(folder(), 0ms);
        QCOMPARE(lock.acquire(), std::nullopt);
        // The old file plays no part: the folder is held all the same.
        FolderLock second(folder(), 0ms, FolderLock::Use::Read);
        QVERIFY(second.acquire());
    }
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), entriesBefore);
    QCOMPARE(fileState(target), outsideBefore);
}

void FolderLockTest::folderThatCannotBeWrittenIsLockedLikeAnyOther()
{
    // Reading and entering stay allowed to the owner and to others, because the process may be
    // neither root nor the owner once its rights are given up. Writing is allowed to nobody.
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                    | QFile::ExeOther));
    // The outcome travels out as text: the error, "held" or "not held". An empty optional means
    // that the rights could not be dropped, which is a reason to skip and not a failure.
    const std::optional<QString> outcome = runWithoutRoot([this] {
        FolderLock lock(folder(), 0ms);
        if (const MaybeError error = lock.acquire())
            return error->text;
        // A second lock that is refused proves that the first one is really in force, not just
        // reported as taken.
        FolderLock second(folder(), 0ms);
        return second.acquire() ? QStringLiteral("held") : QStringLiteral("not held");
    });
    // Put back before QSKIP or a failed comparison can leave the function.
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (!outcome)
        QSKIP("root rights cannot be given up here, and root may write anywhere");
    QCOMPARE(*outcome, QStringLiteral("held"));
    QVERIFY(QDir(dir_->path()).isEmpty());
}

void FolderLockTest::folderThatCannotBeOpenedIsNamed()
{
    const QString missing = dir_->filePath(QStringLiteral("missing"));
    // Setting up a lock on a missing folder reports nothing yet; the error comes from acquire()
    // and has to name the folder.
    FolderLock lock(DataFolder{missing}, 0ms);
    const MaybeError error = lock.acquire();
    QVERIFY(error);
    QVERIFY2(error->text.contains(nativePath(missing)), qPrintable(error->text));
}

QTEST_GUILESS_MAIN(FolderLockTest)
#include "tst_folderlock.moc"
