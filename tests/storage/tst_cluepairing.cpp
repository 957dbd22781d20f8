// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ClueFile.h"
#include "storage/CluePairing.h"
#include "storage/WordTableSql.h"
#include "support/FileState.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// The two contents have the same length, 7 bytes each, so the tests compare the bytes themselves
// to tell which file ended up in place.
const QByteArray kOldClues = QByteArrayLiteral("old\r\n\r\n");
const QByteArray kNewClues = QByteArrayLiteral("new\r\n\r\n");
// Null, not merely empty: the test asks isNull() and writes no staged file at all for the row that
// uses it.
const QByteArray kNoStagedFile;

}  // namespace

// Settling a cut-off Save: the word table's clue checksum decides whether the staged clue file
// was committed with the words (it takes Tasks.db's place) or not (it goes).
class CluePairingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settleKeepsTheStagedFileOnlyWhenTheTableCommittedIt_data();
    void settleKeepsTheStagedFileOnlyWhenTheTableCommittedIt();
    void failedRenameLeavesTheStagedFileForTheSettle();
};

void CluePairingTest::settleKeepsTheStagedFileOnlyWhenTheTableCommittedIt_data()
{
    QTest::addColumn<QByteArray>("staged");
    QTest::addColumn<qint32>("recorded");
    QTest::addColumn<bool>("databaseThere");
    QTest::addColumn<QByteArray>("cluesAfter");
    QTest::addColumn<bool>("stagedAfter");
    QTest::addColumn<bool>("failed");

    // Computed with the storage code's own function, so the rows hold for whatever formula it
    // uses.
    const qint32 newChecksum = storage::clueChecksum(kNewClues);
    const qint32 oldChecksum = storage::clueChecksum(kOldClues);
    QTest::newRow("words committed with the staged file: rolled forward")
        << kNewClues << newChecksum << true << kNewClues << false << false;
    QTest::newRow("words never committed: staged file removed")
        << kNewClues << oldChecksum << true << kOldClues << false << false;
    // SQLite's user_version is 0 until something sets it, so 0 stands for a table that recorded no
    // checksum and cannot vouch for the staged file.
    QTest::newRow("table from before checksums: staged file removed")
        << kNewClues << qint32{0} << true << kOldClues << false << false;
    // Only "new" is left, without its line ends. The table records the checksum of all 7 bytes, so
    // these 3 do not match it and the old clues stay.
    QTest::newRow("cut-off staged file: removed")
        << kNewClues.left(3) << newChecksum << true << kOldClues << false << false;
    QTest::newRow("no staged file: nothing changes") << kNoStagedFile << newChecksum << true << kOldClues << false << false;
    // The recorded checksum would match, but without the database nothing can be decided. This is
    // the one row that expects an error, and the staged file must outlive it.
    QTest::newRow("database missing: staged file left for later")
        << kNewClues << newChecksum << false << kOldClues << true << true;
}

void CluePairingTest::settleKeepsTheStagedFileOnlyWhenTheTableCommittedIt()
{
    QFETCH(QByteArray, staged);
    QFETCH(qint32, recorded);
    QFETCH(bool, databaseThere);
    QFETCH(QByteArray, cluesAfter);
    QFETCH(bool, stagedAfter);
    QFETCH(bool, failed);

    const TempDataFolder folder;
    const QString stagedPath = storage::stagedClueFilePath(folder.folder().clueFilePath());
    folder.writeClueFile(kOldClues);
    // The checksum goes straight into user_version, which sets up the state a cut-off Save leaves
    // without running a Save.
    folder.exec(storage::sql::kSetUserVersion.arg(recorded));
    if (!staged.isNull())
        QVERIFY(writeFile(stagedPath, staged));
    if (!databaseThere)
        QVERIFY(QFile::remove(folder.folder().databasePath()));
    // Read after the optional removal, so the last comparison also shows that settling did not
    // make a new database where one was missing.
    const QByteArray databaseBefore = fileState(folder.folder().databasePath());

    const Result<storage::SettledClues> settled = storage::settleClueFile(folder.folder());

    QCOMPARE(!settled.ok(), failed);
    if (!settled.ok()) {
        QVERIFY2(settled.error().text.contains(QDir::toNativeSeparators(folder.folder().databasePath())),
                 qPrintable(settled.error().text));
    } else {
        QCOMPARE(settled.value().path, folder.folder().clueFilePath());
        QVERIFY(!settled.value().notPlaced);
    }
    QCOMPARE(fileState(folder.folder().clueFilePath()), cluesAfter);
    QCOMPARE(QFile::exists(stagedPath), stagedAfter);
    // A staged file left for later must still hold its exact bytes, or a later settle could not
    // match it against the checksum.
    if (stagedAfter)
        QCOMPARE(fileState(stagedPath), staged);
    QCOMPARE(fileState(folder.folder().databasePath()), databaseBefore);
}

void CluePairingTest::failedRenameLeavesTheStagedFileForTheSettle()
{
    // No clue file is written here: mkpath() below could not make a folder under the name of a
    // regular file.
    const TempDataFolder folder;
    const QString clueFile = folder.folder().clueFilePath();
    const QString stagedPath = storage::stagedClueFilePath(clueFile);
    {
        // The writer lives in its own block, so its destructor has run before the last comparison.
        // Neither the failed commit() nor the destructor may take the staged file away.
        storage::ClueFileWriter writer(clueFile);
        QCOMPARE(writer.write(kNewClues), std::nullopt);
        // write() fills only the staged name; commit() is the step that moves it to the clue
        // file's name.
        QCOMPARE(fileState(stagedPath), kNewClues);
        // A folder that holds something cannot be renamed over.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Tasks.db/inside")));
        const MaybeError error = writer.commit();
        QVERIFY(error);
        QVERIFY2(error->text.contains(QDir::toNativeSeparators(clueFile)), qPrintable(error->text));
    }
    QCOMPARE(fileState(stagedPath), kNewClues);
}

QTEST_GUILESS_MAIN(CluePairingTest)
#include "tst_cluepairing.moc"
