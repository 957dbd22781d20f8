// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/files/OutputFiles.h"
#include "support/FileState.h"
#include "support/WithoutRoot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;
using krossvord::test::fileState;
using krossvord::test::nativePath;

namespace {

const QByteArray kEarlier = QByteArrayLiteral("written before\n");
// Others may write too, because the process that gives up root may no longer be the owner. The
// single bit a row takes away is then the only thing in the way.
constexpr QFile::Permissions kEveryoneWrites =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther;
// A folder also needs the execute bit, without which the files in it cannot be reached at all.
constexpr QFile::Permissions kEveryone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
    | QFile::WriteOther | QFile::ExeOther;

}  // namespace

class OutputFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusesWhatTheUserMayNotWriteAndLeavesIt_data();
    void refusesWhatTheUserMayNotWriteAndLeavesIt();
    void namesAFolderThatIsNotThere_data();
    void namesAFolderThatIsNotThere();
};

void OutputFilesTest::refusesWhatTheUserMayNotWriteAndLeavesIt_data()
{
    QTest::addColumn<bool>("folderReadOnly");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only file") << false << QStringLiteral("файл доступен только для чтения");
    QTest::newRow("read-only folder") << true << QStringLiteral("папка недоступна для записи");
}

// The second of two pages is the one refused: the first stays as it was too.
void OutputFilesTest::refusesWhatTheUserMayNotWriteAndLeavesIt()
{
    QFETCH(bool, folderReadOnly);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QStringList paths{dir.filePath(QStringLiteral("лист.png")), dir.filePath(QStringLiteral("лист-2.png"))};
    for (const QString &path : paths) {
        QVERIFY(test::writeFile(path, kEarlier));
        QVERIFY(QFile::setPermissions(path, kEveryoneWrites));
    }
    // Only the second page loses its write bits, so the first could be written by itself and its
    // staying unchanged means something.
    if (!folderReadOnly)
        QVERIFY(QFile::setPermissions(paths[1], QFile::ReadOwner | QFile::ReadOther));
    // Done after the files are made, since a user without root rights could not create them in a
    // read-only folder. The mask strips both write bits and leaves reading and entering.
    QVERIFY(QFile::setPermissions(dir.path(), folderReadOnly ? kEveryone & ~(QFile::WriteOwner | QFile::WriteOther)
                                                             : kEveryone));

    const std::optional<QString> outcome = test::runWithoutRoot([&paths] {
        const MaybeError failed = storage::writeOutputFiles(paths, {"page 1", "page 2"});
        return failed ? failed->text : QStringLiteral("written");
    });
    // Given back before anything below can return: QTemporaryDir has to delete the files inside,
    // and that needs a writable folder.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (!outcome)
        QSKIP("root rights cannot be given up here, and root may write any file");
    // A read-only folder already stops the first page, so that one is named. With a read-only file
    // the first page passes and the second is named.
    const QString named = folderReadOnly ? paths[0] : paths[1];
    // Passing both values to one arg() call fills them in together, so a percent sign in the path
    // is not mistaken for a place marker.
    QCOMPARE(*outcome, QStringLiteral("Не удалось записать файл %1: %2.").arg(nativePath(named), reason));
    for (const QString &path : paths)
        QCOMPARE(fileState(path), kEarlier);
    // Hidden files are listed as well, so a leftover temporary file with a leading dot would be
    // seen. "лист-2.png" comes first because '-' sorts before '.'.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("лист-2.png"), QStringLiteral("лист.png")}));
}

void OutputFilesTest::namesAFolderThatIsNotThere_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("no such folder") << QStringLiteral("нет такой");
    // The test writes a regular file under this very name, so the second page's path leads through
    // a file instead of a folder.
    QTest::newRow("a file where the folder should be") << QStringLiteral("файл");
}

// Nothing is written when the second page's folder is missing, and the message says why.
void OutputFilesTest::namesAFolderThatIsNotThere()
{
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QVERIFY(test::writeFile(dir.filePath(QStringLiteral("файл")), kEarlier));
    // The first page could be written at once. It must wait until the second page's folder has
    // been checked, or half of the output would be left behind.
    const QStringList paths{dir.filePath(QStringLiteral("лист.pdf")), dir.filePath(folder + QStringLiteral("/лист.pdf"))};
    const MaybeError failed = storage::writeOutputFiles(paths, {"page 1", "page 2"});
    QVERIFY(failed);
    QCOMPARE(failed->text, QStringLiteral("Не удалось записать файл %1: папки, в которой он должен лежать, нет.")
                               .arg(nativePath(paths[1])));
    // Just the file made by the test remains: no first page and no temporary file, hidden or not.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("файл")});
}

QTEST_GUILESS_MAIN(OutputFilesTest)
#include "tst_outputfiles.moc"
