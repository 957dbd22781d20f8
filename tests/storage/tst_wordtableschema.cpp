// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/WordTable.h"
#include "storage/WordTableSchema.h"
#include "support/FileState.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;
using namespace krossvord::storage;
using krossvord::test::fileState;
using krossvord::test::writeFile;

namespace {

// Gives the tool's exit code, or -1 when it did not start, crashed or was still running after the
// default wait of waitForFinished. A comparison with 0 thus fails in those cases too.
int runTool(const QString &path)
{
    QProcess tool;
    tool.start(QStringLiteral(KROSSVORD_MAKE_WORD_TABLE), {path});
    return tool.waitForFinished() && tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

}  // namespace

// The empty word table that the build puts beside the program: made only where no file is.
class WordTableSchemaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toolMakesAnEmptyWordTable();
    void fileAlreadyThereIsNeverReplaced_data();
    void fileAlreadyThereIsNeverReplaced();
};

void WordTableSchemaTest::toolMakesAnEmptyWordTable()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dbLetters_97.mdb"));
    // The path lies in a new, empty folder, so the tool has to create the file itself.
    QCOMPARE(runTool(path), 0);

    const Result<std::vector<StoredRecord>> records = readWords(path);
    QVERIFY(records.ok());
    QVERIFY(records.value().empty());
}

void WordTableSchemaTest::fileAlreadyThereIsNeverReplaced_data()
{
    QTest::addColumn<bool>("puzzle");
    QTest::newRow("a stored puzzle") << true;
    // The second row shows that any file under the name is kept, not only one that SQLite can
    // open.
    QTest::newRow("a file that is no database") << false;
}

void WordTableSchemaTest::fileAlreadyThereIsNeverReplaced()
{
    QFETCH(bool, puzzle);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dbLetters_97.mdb"));
    if (puzzle) {
        QCOMPARE(createWordTable(path), std::nullopt);
        // The table closes at the end of this block, before the file's state is taken.
        WordTable table(path);
        QCOMPARE(table.open(), std::nullopt);
        QCOMPARE(table.AddWord({QStringLiteral("КОТ"), 0, 0, kAcross}), std::nullopt);
    } else {
        QVERIFY(writeFile(path, "не база данных"));
    }
    const QByteArray before = fileState(path);

    // The function reports the existing file as an error, while the tool below ends with 0 for the
    // same file, so a repeated build does not fail on it.
    const MaybeError error = createWordTable(path);
    QVERIFY(error);
    QCOMPARE(error->text, QStringLiteral("Файл базы данных %1 уже существует и не будет заменён.")
                              .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(runTool(path), 0);
    // One comparison covers both attempts, the direct call and the tool.
    QCOMPARE(fileState(path), before);
}

QTEST_GUILESS_MAIN(WordTableSchemaTest)

#include "tst_wordtableschema.moc"
