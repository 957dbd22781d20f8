// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaultChecks.h"
#include "TwoPuzzles.h"
#include "compose/SaveCommand.h"
#include "solve/OpenCommand.h"
#include "storage/WordTableSchema.h"
#include "support/FileState.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace krossvord;
using namespace krossvord::test;

namespace {

// Damages one file of a data folder in each test row and checks how Open and Save cope. A whole
// puzzle is saved first, damage() spoils the database or the clue file, and a fresh window opens
// the folder; the row says which report and clues that must give. The second puzzle is then saved,
// after repair() where the row expects a refusal, and a last Open must show it without a message.
// A snapshot of the files taken right after the damage is what Open and a refused Save are
// compared with.
enum class Damage {
    // The database file.
    DatabaseOfZeroBytes,
    DatabaseOfText,
    DatabaseOfRandomBytes,
    TableMissing,
    FieldMissing,
    FieldRenamed,
    NumberFieldsOfText,
    TableWithoutRowid,
    NullValues,
    TextInNumberFields,
    NumbersBeyondSixteenBits,
    NegativeAndHugeCoordinates,
    HundredThousandRecords,
    MegabyteWord,
    // The clue file.
    ByteWithoutCharacter,
    NulBytes,
    LoneCarriageReturns,
    LoneLineFeeds,
    NoFinalLineEnd,
    TenMegabyteLine,
    TenThousandLines,
    FolderUnderClueFileName,
};

// What Open must tell the user about the damage.
enum class OpenReport { Nothing, NamesDatabase, NotAWordTable, NamesClueFile, SystemError };

void replaceFile(const QString &path, const QByteArray &bytes)
{
    if (!writeFile(path, bytes))
        qFatal("fixture file not written: %s", qPrintable(path));
}

QByteArray randomBytes(qsizetype size)
{
    // The fixed seed gives the same bytes on every run, so a failing row can be repeated.
    QRandomGenerator random(1251);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

QByteArray tenThousandLines()
{
    QByteArray bytes;
    // The number in each line lets the test tell which lines were read: the boxes must show the
    // first ones, in order.
    for (int line = 1; line <= 10000; ++line)
        bytes += "\xd1\xf2\xf0\xee\xea\xe0 " + QByteArray::number(line) + "\r\n";  // "Строка N"
    return bytes;
}

// The table made anew with other field declarations, the saved words copied into it.
void remakeTable(const TempDataFolder &folder, const QString &fieldsAndOptions)
{
    // The rename frees the table's name for the new declaration. SELECT * copies by position, so
    // the declaration passed in must keep the four fields in their old order; SQLite converts the
    // copied values to the new fields' types.
    folder.exec(QStringLiteral("ALTER TABLE тСлова RENAME TO старые"));
    folder.exec(QStringLiteral("CREATE TABLE тСлова ") + fieldsAndOptions);
    folder.exec(QStringLiteral("INSERT INTO тСлова SELECT * FROM старые"));
    folder.exec(QStringLiteral("DROP TABLE старые"));
}

// What is wrong with Open's report of a damaged file: it must be one error message that names the file.
QString oneErrorNaming(const OpenedWindow &opened, const storage::DataFolder &folder, const QString &file)
{
    // The size is tested first, so messages[0] is read only when there is exactly one message.
    if (opened.messages.size() != 1 || opened.messages[0].title != QStringLiteral("Ошибка"))
        return QStringLiteral("not one error message: ") + listed(opened.messages);
    return messageProblem(opened.messages[0], folder, file);
}

// Expects a folder that already holds a saved puzzle: the cases that alter or remake the table
// work on its rows. Database cases either replace the whole file or go through SQL, which leaves a
// sound SQLite file with a wrong table or wrong records in it.
void damage(const TempDataFolder &folder, Damage kind)
{
    const QString database = folder.folder().databasePath();
    const QString clueFile = folder.folder().clueFilePath();
    // A default QVariant is null and stands for SQL NULL in the records below.
    const QVariant null;
    const QString word = QStringLiteral("КОТ");
    switch (kind) {
    case Damage::DatabaseOfZeroBytes:
        return replaceFile(database, {});
    case Damage::DatabaseOfText:
        return replaceFile(database, QStringLiteral("Это не база данных, а текст.\r\n").toUtf8());
    case Damage::DatabaseOfRandomBytes:
        return replaceFile(database, randomBytes(64 * 1024));
    case Damage::TableMissing:
        return folder.exec(QStringLiteral("DROP TABLE тСлова"));
    case Damage::FieldMissing:
        return folder.exec(QStringLiteral("ALTER TABLE тСлова DROP COLUMN Направление"));
    case Damage::FieldRenamed:
        return folder.exec(QStringLiteral("ALTER TABLE тСлова RENAME COLUMN КоординатаУ TO KoordinataY"));
    case Damage::NumberFieldsOfText:
        // The field names stay right and only the declared types differ: a copied coordinate 5 is
        // kept as the text '5', and a direction 1 as a real number.
        return remakeTable(folder, QStringLiteral("(Слово TEXT, КоординатаХ TEXT, КоординатаУ TEXT, Направление REAL)"));
    case Damage::TableWithoutRowid:
        // WITHOUT ROWID requires a primary key. This one takes both coordinates and the direction,
        // so the copy works as long as no two saved words share all three.
        return remakeTable(folder, QStringLiteral("(Слово TEXT, КоординатаХ INTEGER, КоординатаУ INTEGER, Направление "
                                                  "INTEGER, PRIMARY KEY (КоординатаХ, КоординатаУ, Направление)) "
                                                  "WITHOUT ROWID"));
    case Damage::NullValues:
        // Each record has its NULL in a different field, the other three being good, so that every
        // field is tried on its own.
        return folder.insert({{null, 1, 1, 1}, {word, null, 1, 1}, {word, 1, null, 1}, {word, 1, 1, null}});
    case Damage::TextInNumberFields:
        return folder.insert({{word, QStringLiteral("пять"), 1, 1},
                              {word, 1, QStringLiteral("5,5"), 1},
                              {word, 1, 1, QStringLiteral("по горизонтали")}});
    case Damage::NumbersBeyondSixteenBits:
        // Each record breaks the range in one field: 32768 is one above the largest signed 16-bit
        // number, -32769 one below the smallest, and the last does not fit in 32 bits either.
        return folder.insert({{word, 32768, 1, 1}, {word, 1, -32769, 1}, {word, 1, 1, qint64{10'000'000'000}}});
    case Damage::NegativeAndHugeCoordinates:
        // All these numbers fit in 16 bits, -32768 and 32767 being the very ends, but the words
        // leave the grid. The last one starts inside at 14 and 10, and its 12 letters run past the
        // edge in either direction.
        return folder.insert({{word, -1, 3, 1},
                              {word, 3, -20, 2},
                              {word, 32767, 32767, 1},
                              {word, -32768, -32768, 2},
                              {QStringLiteral("ДЛИННОЕСЛОВО"), 14, 10, 1}});
    case Damage::HundredThousandRecords: {
        QList<RawRecord> rows;
        // The remainders by 13 and 2 and by the grid side of 15 have no common factor, so all 390
        // combinations of place and direction come up before the first repeat, each of them over
        // 250 times. The second coordinate stops at 12, which leaves three letters room up to 14.
        for (int i = 0; i < 100'000; ++i)
            rows.append({word, i % kGridSide, i % 13, 1 + i % 2});
        return folder.insert(rows);
    }
    case Damage::MegabyteWord:
        return folder.insert({{QString(1024 * 1024, u'Ж'), 0, 0, 1}, {QString(1024 * 1024, u'Щ'), 0, 14, 2}});
    case Damage::ByteWithoutCharacter:
        // The byte 0x98 has no character in Windows-1251, the encoding in which the other bytes
        // read as a clue.
        return replaceFile(clueFile, QByteArrayLiteral("\xca\xee\xf2\x98\r\n\r\n"));
    case Damage::NulBytes:
        // QByteArrayLiteral takes its length from the array, so the bytes after the NUL stay in; a
        // plain char pointer would end there.
        return replaceFile(clueFile, QByteArrayLiteral("\xca\xee\xf2\0\xca\xe8\xf2\r\n\r\n"));
    case Damage::LoneCarriageReturns:
        return replaceFile(clueFile, QByteArrayLiteral("\xca\xee\xf2\r\xca\xe8\xf2\r\r"));
    case Damage::LoneLineFeeds:
        return replaceFile(clueFile, QByteArrayLiteral("\xca\xee\xf2\n\xca\xe8\xf2\n\n"));
    case Damage::NoFinalLineEnd:
        return replaceFile(clueFile, QByteArrayLiteral("\xca\xee\xf2\r\n\xca\xe8\xf2"));
    case Damage::TenMegabyteLine:
        // One line of 10485760 bytes, 10485764 with the two line ends.
        return replaceFile(clueFile, QByteArray(10 * 1024 * 1024, '\xc6') + "\r\n\r\n");
    case Damage::TenThousandLines:
        return replaceFile(clueFile, tenThousandLines());
    case Damage::FolderUnderClueFileName:
        // The file has to go first, since mkdir fails while an entry of that name exists.
        QFile::remove(clueFile);
        QDir(folder.path()).mkdir(QStringLiteral("Tasks.db"));
        return;
    }
}

// What the user does about a file that cannot be used: puts the installation's empty database
// back, or takes away what stands under the clue file's name.
void repair(const TempDataFolder &folder, Damage kind)
{
    if (kind == Damage::FolderUnderClueFileName) {
        // rmdir takes away only an empty folder, so this relies on nothing having been put inside
        // it.
        QDir(folder.path()).rmdir(QStringLiteral("Tasks.db"));
        return;
    }
    // Removing the damaged file first makes the table in a new database instead of inside the
    // broken one.
    QFile::remove(folder.folder().databasePath());
    if (const MaybeError error = storage::createWordTable(folder.folder().databasePath()))
        qFatal("fresh database: %s", qPrintable(error->text));
}

// The texts that the short clue files with odd line ends must be read as.
QStringList kotKit(QStringList more = {})
{
    return QStringList{QStringLiteral("Кот"), QStringLiteral("Кит")} + more;
}

// What the first `count` lines of tenThousandLines() read as.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines.append(QStringLiteral("Строка %1").arg(line));
    return lines;
}

// All 35 boxes: the given texts first, then empty ones.
QStringList boxes(const QStringList &texts)
{
    QStringList all = texts.mid(0, kClueCount);
    while (all.size() < kClueCount)
        all.append(QString());
    return all;
}

}  // namespace

// QTest carries column values through Qt's meta-type system, which has to know both enums.
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(OpenReport)

// Damaged files beside the program: Open reads what it can and says what it cannot, reading
// changes no file, and Save then works, or refuses with a message until the file is repaired.
class DamagedFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openReadsWhatItCanChangingNothingAndSaveThenWorks_data();
    void openReadsWhatItCanChangingNothingAndSaveThenWorks();
};

// A database that is unusable as a whole keeps the clues from loading and makes Save refuse. Bad
// records in a good table cost at most a message: the clues load and Save works at once. A damaged
// clue file does not stop Save, unless a folder stands in its place.
void DamagedFilesTest::openReadsWhatItCanChangingNothingAndSaveThenWorks_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<OpenReport>("openReport");
    QTest::addColumn<QStringList>("cluesAfterOpen");
    QTest::addColumn<QString>("fileThatRefusesSave");  // empty when Save works at once

    const QString database = QStringLiteral("dbLetters_97.mdb");
    const QString clueFile = QStringLiteral("Tasks.db");
    // A fresh window's boxes, all empty: what shows when Open loads no clues.
    const QStringList untouched = boxes({});
    const QStringList saved = cluesOf(firstPuzzle());
    using enum Damage;
    using enum OpenReport;

    QTest::newRow("database of zero bytes") << DatabaseOfZeroBytes << NamesDatabase << untouched << database;
    QTest::newRow("database of text") << DatabaseOfText << NamesDatabase << untouched << database;
    QTest::newRow("database of random bytes") << DatabaseOfRandomBytes << NamesDatabase << untouched << database;
    QTest::newRow("a database without the table") << TableMissing << NamesDatabase << untouched << database;
    QTest::newRow("the table without a field") << FieldMissing << NamesDatabase << untouched << database;
    QTest::newRow("the table with a renamed field") << FieldRenamed << NamesDatabase << untouched << database;
    // Tables Save could write into but Open could not read back as saved.
    QTest::newRow("the table's number fields of text and real numbers")
        << NumberFieldsOfText << NotAWordTable << untouched << database;
    QTest::newRow("the table without rowid") << TableWithoutRowid << NotAWordTable << untouched << database;
    QTest::newRow("NULLs") << NullValues << NamesDatabase << saved << QString();
    QTest::newRow("text in the number fields") << TextInNumberFields << NamesDatabase << saved << QString();
    QTest::newRow("numbers beyond 16 bits") << NumbersBeyondSixteenBits << NamesDatabase << saved << QString();
    // Unlike the row before, these numbers fit in 16 bits, so words outside the grid must pass
    // without a message.
    QTest::newRow("negative and huge coordinates") << NegativeAndHugeCoordinates << Nothing << saved << QString();
    QTest::newRow("100 000 records") << HundredThousandRecords << Nothing << saved << QString();
    QTest::newRow("a 1 MB word") << MegabyteWord << Nothing << saved << QString();

    QTest::newRow("clue file with the byte 0x98") << ByteWithoutCharacter << SystemError << untouched << QString();
    QTest::newRow("clue file with NUL bytes") << NulBytes << SystemError << untouched << QString();
    // A CR or an LF on its own ends a line as CR LF does, which gives two clues and an empty one.
    QTest::newRow("lone CR") << LoneCarriageReturns << Nothing << boxes(kotKit({""})) << QString();
    QTest::newRow("lone LF") << LoneLineFeeds << Nothing << boxes(kotKit({""})) << QString();
    QTest::newRow("no final line end") << NoFinalLineEnd << Nothing << boxes(kotKit()) << QString();
    // Far past any puzzle's clues: refused unread, with its size, and the words still load.
    QTest::newRow("a 10 MB line") << TenMegabyteLine << NamesClueFile << untouched << QString();
    // The message comes although the boxes are filled: the first lines are shown and the surplus
    // is reported.
    QTest::newRow("10 000 lines") << TenThousandLines << SystemError << boxes(numberedLines(kClueCount)) << QString();
    // Save can replace a damaged clue file but not a folder, so this is the one clue file row with
    // a refusal.
    QTest::newRow("a folder under the clue file's name") << FolderUnderClueFileName << SystemError << untouched
                                                         << clueFile;
}

void DamagedFilesTest::openReadsWhatItCanChangingNothingAndSaveThenWorks()
{
    // This local hides the function of the same name, which is why the call below is written with
    // a leading ::.
    QFETCH(Damage, damage);
    QFETCH(OpenReport, openReport);
    QFETCH(QStringList, cluesAfterOpen);
    QFETCH(QString, fileThatRefusesSave);

    TempDataFolder folder;
    FormState window;
    FakeDialogs dialogs;
    putOnWindow(window, firstPuzzle());
    compose::Command1Click(window, dialogs, folder.folder());
    QVERIFY2(dialogs.messages.isEmpty(), qPrintable(listed(dialogs.messages)));
    ::damage(folder, damage);
    // Taken after the damage and before Open, so that any later difference comes from Open or from
    // the refused Save.
    const FolderFiles damaged = folder.files();

    const OpenedWindow opened = openFresh(folder.folder());
    QVERIFY2(folder.files() == damaged, "Open changed a file");
    QCOMPARE(opened.clues, cluesAfterOpen);
    switch (openReport) {
    case OpenReport::Nothing:
        QVERIFY2(opened.messages.isEmpty(), qPrintable(listed(opened.messages)));
        break;
    case OpenReport::NamesDatabase: {
        const QString problem = oneErrorNaming(opened, folder.folder(), folder.folder().databasePath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        break;
    }
    case OpenReport::NotAWordTable: {
        const QString problem = oneErrorNaming(opened, folder.folder(), folder.folder().databasePath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // This wording tells a readable table of the wrong shape from the other database errors,
        // which pass the same check above.
        QVERIFY2(opened.messages[0].text.contains(QStringLiteral("нельзя прочитать как таблицу слов")),
                 qPrintable(opened.messages[0].text));
        break;
    }
    case OpenReport::NamesClueFile: {
        const QString problem = oneErrorNaming(opened, folder.folder(), folder.folder().clueFilePath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The message must give the size in bytes, 10485764 for the 10 MB line.
        const QString size = QString::number(QFileInfo(folder.folder().clueFilePath()).size());
        QVERIFY2(opened.messages[0].text.contains(size), qPrintable(opened.messages[0].text));
        // The database is intact here, so the refused clue file must not keep the words from the
        // grid.
        QCOMPARE(opened.grid, pictureOf(firstPuzzle()));
        break;
    }
    case OpenReport::SystemError:
        // This text is fixed and names no file, so it is compared whole and not put through
        // messageProblem().
        QCOMPARE(opened.messages.size(), 1);
        QCOMPARE(opened.messages[0].text, QStringLiteral("Системная ошибка"));
        break;
    }

    // The composer draws the second puzzle and saves it.
    putOnWindow(window, secondPuzzle());
    dialogs.messages.clear();
    compose::Command1Click(window, dialogs, folder.folder());
    if (!fileThatRefusesSave.isEmpty()) {
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Ошибка"));
        const QString problem = messageProblem(dialogs.messages[0], folder.folder(),
                                                  QDir(folder.path()).filePath(fileThatRefusesSave));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // This also holds the file that was not damaged to its old state: a refusal must not leave
        // half a puzzle saved.
        QVERIFY2(folder.files() == damaged, "a refused Save changed a file");

        repair(folder, damage);
        // The refusal's message has to go, or the check after the second try would fail on it.
        dialogs.messages.clear();
        compose::Command1Click(window, dialogs, folder.folder());
    }
    // Reached by both kinds of row: the Save that worked at once and the one repeated after the
    // repair.
    QVERIFY2(dialogs.messages.isEmpty(), qPrintable(listed(dialogs.messages)));

    // A fresh window shows only what is on disk, so the second puzzle here proves that nothing of
    // the damage or of the first puzzle is left in view.
    const OpenedWindow reopened = openFresh(folder.folder());
    QVERIFY2(reopened.messages.isEmpty(), qPrintable(listed(reopened.messages)));
    QCOMPARE(reopened.grid, pictureOf(secondPuzzle()));
    QCOMPARE(reopened.clues, cluesOf(secondPuzzle()));
}

QTEST_GUILESS_MAIN(DamagedFilesTest)
#include "tst_damagedfiles.moc"
