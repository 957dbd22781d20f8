#include "FileState.h"
#include "FolderLock.h"
#include "SpawnedProgram.h"
#include "WithoutRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace krossvord::storage;
using krossvord::test::fileState;
using krossvord::test::nativePath;
using krossvord::test::runWithoutRoot;
using krossvord::test::kStartTimeoutMs;
using krossvord::test::SpawnedProgram;
using krossvord::test::writeFile;

using namespace std::chrono_literals;

// The data folder's lock between two windows of the program: one at a time, a bounded wait, and
// nothing left behind by a window that was killed.
class FolderLockTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void secondWindowWaitsItsTimeAndIsThenToldTheFolderIsBusy();
    void lockLetGoWithinTheWaitIsTaken();
    void lockOfAKilledWindowIsFreeAtOnce();
    void twoLocksInOneProcessExcludeEachOther();
    void whateverElseIsAtTheLockFilesNameIsRefusedAndLeftAsItWas_data();
    void whateverElseIsAtTheLockFilesNameIsRefusedAndLeftAsItWas();
    void folderThatCannotBeWrittenIsWorkedInWithoutALock();

private:
    DataFolder folder() const { return DataFolder{dir_->path()}; }
    std::unique_ptr<SpawnedProgram> otherWindowHolding(int milliseconds);

    std::unique_ptr<QTemporaryDir> dir_;
};

void FolderLockTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

std::unique_ptr<SpawnedProgram> FolderLockTest::otherWindowHolding(int milliseconds)
{
    const QStringList arguments{QStringLiteral("folder"), dir_->path(), QString::number(milliseconds)};
    auto other = std::make_unique<SpawnedProgram>(QStringLiteral(KROSSVORD_HOLD_LOCK), arguments);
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
    QVERIFY(other->isRunning());
}

void FolderLockTest::lockLetGoWithinTheWaitIsTaken()
{
    const std::unique_ptr<SpawnedProgram> other = otherWindowHolding(300);
    QVERIFY2(other, "the other window did not take the lock");
    FolderLock lock(folder(), 10s);
    QCOMPARE(lock.acquire(), std::nullopt);
    QVERIFY(other->finish());
}

void FolderLockTest::lockOfAKilledWindowIsFreeAtOnce()
{
    const std::unique_ptr<SpawnedProgram> other = otherWindowHolding(0);
    QVERIFY2(other, "the other window did not take the lock");
    QVERIFY(other->kill());
    FolderLock lock(folder(), 0ms);
    QCOMPARE(lock.acquire(), std::nullopt);
}

void FolderLockTest::twoLocksInOneProcessExcludeEachOther()
{
    auto first = std::make_unique<FolderLock>(folder());
    QCOMPARE(first->acquire(), std::nullopt);
    FolderLock second(folder(), 50ms);
    QVERIFY(second.acquire());
    first.reset();
    QCOMPARE(second.acquire(), std::nullopt);
}

void FolderLockTest::whateverElseIsAtTheLockFilesNameIsRefusedAndLeftAsItWas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to a file elsewhere") << QStringLiteral("link");
    QTest::newRow("a dangling link") << QStringLiteral("dangling link");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a named pipe") << QStringLiteral("pipe");
}

void FolderLockTest::whateverElseIsAtTheLockFilesNameIsRefusedAndLeftAsItWas()
{
    QFETCH(QString, kind);
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("elsewhere"));
    const QString lockPath = folder().lockFilePath();
    if (kind == QStringLiteral("link")) {
        QVERIFY(writeFile(target, "not the program's"));
        QVERIFY(QFile::link(target, lockPath));
    } else if (kind == QStringLiteral("dangling link")) {
        QVERIFY(QFile::link(target, lockPath));
    } else if (kind == QStringLiteral("folder")) {
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("krossvord.lock")));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
    }
    const QByteArray outsideBefore = fileState(target);

    FolderLock lock(folder(), 0ms);
    const MaybeError error = lock.acquire();
    QVERIFY(error);
    QVERIFY2(error->text.contains(nativePath(lockPath)), qPrintable(error->text));
    QCOMPARE(fileState(target), outsideBefore);
    QVERIFY(QFileInfo(lockPath).isSymLink() || QFileInfo::exists(lockPath));
}

void FolderLockTest::folderThatCannotBeWrittenIsWorkedInWithoutALock()
{
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                    | QFile::ExeOther));
    const std::optional<QString> outcome = runWithoutRoot([this] {
        FolderLock lock(folder(), 0ms);
        const MaybeError error = lock.acquire();
        return error ? error->text : QStringLiteral("taken");
    });
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (!outcome)
        QSKIP("root rights cannot be given up here, and root may write anywhere");
    QCOMPARE(*outcome, QStringLiteral("taken"));
    QVERIFY(!QFileInfo::exists(folder().lockFilePath()));
}

QTEST_GUILESS_MAIN(FolderLockTest)
#include "tst_folderlock.moc"
