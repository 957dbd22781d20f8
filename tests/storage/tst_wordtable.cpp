// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/WordTable.h"
#include "storage/WordTableSchema.h"
#include "support/FileState.h"
#include "support/OtherConnection.h"
#include "support/TempDataFolder.h"
#include "support/WithoutRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace krossvord;
using namespace krossvord::storage;
using krossvord::test::fileState;
using krossvord::test::nativePath;
using krossvord::test::OtherConnection;
using krossvord::test::RawRecord;
using krossvord::test::runWithoutRoot;
using krossvord::test::TempDataFolder;
using krossvord::test::writeFile;

using Records = std::vector<WordRecord>;

namespace {

// Save records a clue checksum with the words; these tests only look at the words.
constexpr qint32 kClueChecksum = 1;

// A Save that meets another connection's lock reports it busy after its wait; the tests only
// wait for that report, so they wait briefly.
constexpr std::chrono::milliseconds kBriefWait{50};

// An empty result means success, so the tests write !save(...) for a Save that must work and take
// the error's text for one that must fail.
MaybeError save(const QString &path, const Records &records)
{
    return replaceWords(path, records, kClueChecksum, kBriefWait);
}

// Reading gives optional records, with an empty one for a damaged row. This wraps each expected
// record as a present one, so that both lists have the same type and QCOMPARE can compare them.
std::vector<StoredRecord> stored(const Records &records)
{
    return {records.cbegin(), records.cend()};
}

// The faults that a file under the database's name can have; those before NoTable take the
// database's place, the others act on the real database.
enum class Fault {
    Missing,
    Directory,
    ZeroBytes,
    TextFile,
    RandomBytes,
    // The test of the faults compares with fault < Fault::NoTable to decide whether to remove the
    // database first. A new fault that replaces the file must stand above this line, and one that
    // changes or locks the real database must stand below it.
    NoTable,
    RenamedField,
    DroppedField,
    ExclusiveLock,
    ImmediateLock,
};

}  // namespace

namespace krossvord::storage {

// Failure output for record lists: their size and the first records.
char *toString(const std::vector<StoredRecord> &records)
{
    QStringList shown;
    // Ten records are enough to see where two lists part; the full size is printed beside them, so
    // a difference in length shows even when the first ten agree.
    for (std::size_t i = 0; i < records.size() && i < 10; ++i) {
        const StoredRecord &record = records[i];
        // A word is cut to 20 characters to keep a very long one from filling the log. A damaged
        // record prints as (empty) and so still shows its place in the order.
        shown.append(record ? QStringLiteral("%1 %2,%3 %4")
                                  .arg(record->text.left(20))
                                  .arg(record->row)
                                  .arg(record->column)
                                  .arg(record->direction)
                            : QStringLiteral("(empty)"));
    }
    // Qt Test releases the returned text with delete[], so it must come from qstrdup. The joined
    // records go in with the last arg(), where a percent sign inside a word is no longer taken for
    // a place marker.
    return qstrdup(QStringLiteral("%1 records: %2").arg(records.size()).arg(shown.join(QStringLiteral("; "))).toUtf8());
}

}  // namespace krossvord::storage

// Values of the data rows pass through Qt's meta-type system in addColumn and QFETCH. Declaring
// WordRecord also serves Records, because Qt handles a std::vector whose element type it knows.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(WordRecord)

// The word table: records go in and come back in the order of adding, nothing is created,
// and every fault of the file ends in a sentence that names it.
class WordTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees the records, locks or permissions left by another.
    void init();

    // Qt Test pairs a test with its rows by name: the slot ending in _data runs first, then the
    // slot without the ending runs once for each row. Both must be renamed together.
    void readsRecordsInTheOrderTheyWereAdded_data();
    void readsRecordsInTheOrderTheyWereAdded();
    void tableIsUsedOnlyInAShapeThatReadsBackAsSaved_data();
    void tableIsUsedOnlyInAShapeThatReadsBackAsSaved();
    void storesAHundredThousandRecordsAndAMegabyteWord();
    void opensAPathThatAUriWouldMisread();
    void missingFileIsNeverCreated();
    void reportsWhatIsWrongWithTheFile_data();
    void reportsWhatIsWrongWithTheFile();
    void damagedValueGivesAnEmptyRecordAtItsPosition_data();
    void damagedValueGivesAnEmptyRecordAtItsPosition();
    void unfinishedSaveLeavesTheOldRows_data();
    void unfinishedSaveLeavesTheOldRows();
    void commitBlockedByAReaderIsReportedAndKeepsTheOldRowsAndChecksum();
    void readOnlyFileIsReadButNotWritten();

private:
    // Valid only after init() has run. The _data functions run before it, so they must not call
    // this; rows that need the path carry a %1 for the test to fill in.
    QString databasePath() const { return folder_->folder().databasePath(); }

    std::unique_ptr<TempDataFolder> folder_;
};

void WordTableTest::init()
{
    // The new folder is made before the assignment destroys the previous one.
    folder_ = std::make_unique<TempDataFolder>();
}

void WordTableTest::readsRecordsInTheOrderTheyWereAdded_data()
{
    QTest::addColumn<Records>("earlier");
    QTest::addColumn<Records>("saved");

    const WordRecord cat{QStringLiteral("КОТ"), 0, 0, kAcross};
    const WordRecord dog{QStringLiteral("ПЁС"), 3, 7, kDown};
    QTest::newRow("empty table reads nothing") << Records{} << Records{};
    QTest::newRow("same word twice gives two records") << Records{} << Records{cat, cat};
    QTest::newRow("order of adding, not of the alphabet")
        << Records{} << Records{{QStringLiteral("ЯМА"), 14, 0, kAcross}, dog, {QStringLiteral("АРКА"), 1, 1, kDown}};
    // Row, column and direction are 16-bit numbers, and both ends of the range must survive. The
    // directions -1 and 3 must also come back unchanged.
    QTest::newRow("16-bit extremes and an empty word")
        << Records{} << Records{{QStringLiteral(""), -32768, 32767, -1}, {QStringLiteral("Ж"), 32767, -32768, 3}};
    // Three records are saved first and two after them. Reading must give exactly the two; five
    // would mean that the second Save added to the first.
    QTest::newRow("an earlier puzzle is cleared first")
        << Records{cat, dog, cat} << Records{dog, {QStringLiteral("ДОМ"), 5, 5, kAcross}};
    QTest::newRow("clearing leaves an empty table") << Records{cat, dog} << Records{};
}

void WordTableTest::readsRecordsInTheOrderTheyWereAdded()
{
    QFETCH(Records, earlier);
    QFETCH(Records, saved);

    // With no earlier records this Save is skipped, so the row tests the table as it was created
    // rather than one that has already been cleared.
    if (!earlier.empty())
        QVERIFY(!save(databasePath(), earlier));
    QVERIFY(!save(databasePath(), saved));

    // readWords gets nothing but the path, so what is compared is what reached the file, not
    // something the saving call still held.
    const Result<std::vector<StoredRecord>> read = readWords(databasePath());
    QVERIFY(read.ok());
    QCOMPARE(read.value(), stored(saved));
}

void WordTableTest::tableIsUsedOnlyInAShapeThatReadsBackAsSaved_data()
{
    QTest::addColumn<QString>("fields");  // what follows CREATE TABLE тСлова
    QTest::addColumn<QString>("reason");  // why it is refused; empty when it is used

    const QString integers = QStringLiteral("не для целых чисел");
    QTest::newRow("as the build makes it") << QStringLiteral("(Слово TEXT, КоординатаХ INTEGER, КоординатаУ INTEGER, "
                                                             "Направление INTEGER)")
                                           << QString();
    // SQLite goes by the kind it derives from a type's name: VARCHAR(15) counts as text, and
    // SMALLINT, int and BIGINT count as integers because they contain INT. The check must accept
    // the kind, not one spelling.
    QTest::newRow("other names of the same kinds")
        << QStringLiteral("(Слово VARCHAR(15), КоординатаХ SMALLINT, КоординатаУ int, Направление BIGINT)")
        << QString();
    QTest::newRow("a strict table") << QStringLiteral("(Слово TEXT, КоординатаХ INTEGER, КоординатаУ INTEGER, "
                                                      "Направление INTEGER) STRICT")
                                    << QString();
    // SQLite converts a number stored in a text field, so a row of 2 would be kept as the text "2"
    // and would no longer read back as a number.
    QTest::newRow("number fields of text") << QStringLiteral("(Слово TEXT, КоординатаХ TEXT, КоординатаУ TEXT, "
                                                             "Направление TEXT)")
                                           << QStringLiteral("поле «КоординатаХ» объявлено ") + integers;
    QTest::newRow("a number field of real numbers")
        << QStringLiteral("(Слово TEXT, КоординатаХ INTEGER, КоординатаУ REAL, Направление INTEGER)")
        << QStringLiteral("поле «КоординатаУ» объявлено ") + integers;
    // A NUMERIC field would keep a whole number as an integer, yet it is refused: the declared
    // kind decides, not the values that happen to be stored.
    QTest::newRow("a number field of numeric kind")
        << QStringLiteral("(Слово TEXT, КоординатаХ INTEGER, КоординатаУ INTEGER, Направление NUMERIC)")
        << QStringLiteral("поле «Направление» объявлено ") + integers;
    QTest::newRow("a number field without a type")
        << QStringLiteral("(Слово TEXT, КоординатаХ, КоординатаУ INTEGER, Направление INTEGER)")
        << QStringLiteral("поле «КоординатаХ» объявлено ") + integers;
    // An integer field turns text that looks like a number into one, so a word made of digits
    // would not come back as text.
    QTest::newRow("the word field of integers")
        << QStringLiteral("(Слово INTEGER, КоординатаХ INTEGER, КоординатаУ INTEGER, Направление INTEGER)")
        << QStringLiteral("поле «Слово» объявлено не для текста");
    // Such a table keeps its rows in the order of the primary key, here the word. КОТ followed by
    // КИТ would come back as КИТ, КОТ.
    QTest::newRow("without rowid") << QStringLiteral("(Слово TEXT PRIMARY KEY, КоординатаХ INTEGER, КоординатаУ "
                                                     "INTEGER, Направление INTEGER) WITHOUT ROWID")
                                   << QStringLiteral("она создана без номеров строк, по которым хранится порядок слов");
    // A view reads like the table under it, but Save cannot replace its records.
    QTest::newRow("a view") << QStringLiteral(" AS SELECT * FROM слова")
                            << QStringLiteral("это представление или виртуальная таблица");
}

void WordTableTest::tableIsUsedOnlyInAShapeThatReadsBackAsSaved()
{
    QFETCH(QString, fields);
    QFETCH(QString, reason);
    folder_->exec(QStringLiteral("DROP TABLE тСлова"));
    // The rows for tables start with a bracket and the one for the view with " AS". The leading
    // space is needed, because the text is joined directly to the table's name below.
    const bool view = fields.startsWith(QStringLiteral(" AS"));
    if (view)
        folder_->exec(QStringLiteral("CREATE TABLE слова (Слово TEXT, КоординатаХ INTEGER, КоординатаУ INTEGER, "
                                     "Направление INTEGER)"));
    folder_->exec((view ? QStringLiteral("CREATE VIEW тСлова") : QStringLiteral("CREATE TABLE тСлова")) + fields);
    // Taken after the table has been rebuilt and before the Save, so that any change found later
    // comes from the Save or the reading.
    const QByteArray before = fileState(databasePath());
    const Records records{{QStringLiteral("КОТ"), 0, 0, kAcross}, {QStringLiteral("КИТ"), 2, 1, kDown}};

    const MaybeError saved = save(databasePath(), records);
    const Result<std::vector<StoredRecord>> read = readWords(databasePath());

    if (reason.isEmpty()) {
        QCOMPARE(saved, std::nullopt);
        QVERIFY(read.ok());
        QCOMPARE(read.value(), stored(records));
        return;
    }
    // Both values go into one arg() call, which fills the markers together; a percent sign in the
    // path cannot be mistaken for the place of the reason.
    const QString refusal = QStringLiteral("Таблицу «тСлова» базы данных %1 нельзя прочитать как таблицу слов: %2.")
                                .arg(nativePath(databasePath()), reason);
    QVERIFY(saved);
    QCOMPARE(saved->text, refusal);
    QCOMPARE(fileState(databasePath()), before);
    // Reading a view is allowed although saving to it is refused. The table under it was created
    // empty, so an empty list also shows that the refused Save added nothing.
    if (view) {
        QVERIFY(read.ok());
        QCOMPARE(read.value(), std::vector<StoredRecord>{});
        return;
    }
    // For the other refused shapes reading fails too, with the same sentence as saving.
    QVERIFY(!read.ok());
    QCOMPARE(read.error().text, refusal);
}

void WordTableTest::storesAHundredThousandRecordsAndAMegabyteWord()
{
    Records records;
    // The fields repeat with different periods, so neighbouring records differ in more than the
    // word: number 16 is СЛОВО16 at row 1, column 2, direction 1. A lost or swapped record shows
    // in the comparison.
    for (int i = 0; i < 100'000; ++i)
        records.push_back({QStringLiteral("СЛОВО%1").arg(i), static_cast<qint16>(i % 15), static_cast<qint16>(i % 7),
                        static_cast<qint16>(1 + i % 2)});
    // 1 << 20 is 1,048,576 letters, each of two bytes in UTF-8, so the word takes 2 MiB. It goes
    // between СЛОВО49999 and СЛОВО50000, which makes 100,001 records and shows that the ones after
    // it are read as well.
    records.insert(records.begin() + 50'000, {QString(1 << 20, u'Щ'), 1, 2, kDown});

    QVERIFY(!save(databasePath(), records));
    const Result<std::vector<StoredRecord>> read = readWords(databasePath());
    QVERIFY(read.ok());
    QVERIFY(read.value() == stored(records));
}

void WordTableTest::opensAPathThatAUriWouldMisread()
{
    QDir folder(folder_->path());
    // In a URI the # would start a fragment, the ? a query with its parameters, and %41 would turn
    // into the letter A. The path must reach SQLite with these characters taken literally.
    const QString name = QStringLiteral("Кроссворд #1 ?a=b&c %41 %%");
    QVERIFY(folder.mkdir(name));
    const QString path = folder.filePath(name + QStringLiteral("/dbLetters_97.mdb"));
    QVERIFY(!createWordTable(path));

    const Records records{{QStringLiteral("ЛЕС"), 2, 4, kAcross}};
    QVERIFY(!save(path, records));
    const Result<std::vector<StoredRecord>> read = readWords(path);
    QVERIFY(read.ok());
    QCOMPARE(read.value(), stored(records));
    // A path cut short or decoded could still be written and read consistently under another name.
    // The listing shows that the one file is where it was asked for, with no journal left beside
    // it.
    QCOMPARE(QDir(folder.filePath(name)).entryList(QDir::Files), QStringList{QStringLiteral("dbLetters_97.mdb")});
}

void WordTableTest::missingFileIsNeverCreated()
{
    QVERIFY(QFile::remove(databasePath()));

    WordTable table(databasePath());
    const MaybeError error = table.open();
    QVERIFY(error);
    QCOMPARE(error->text, QStringLiteral("Файл базы данных %1 не найден.").arg(nativePath(databasePath())));
    // The later steps of a Save fail as well and still create nothing.
    QVERIFY(table.begin());
    QVERIFY(table.AddWord({QStringLiteral("КОТ"), 0, 0, kAcross}));
    QVERIFY(table.commit());
    QVERIFY(!QFileInfo::exists(databasePath()));
    // Looks at the whole folder, so a journal or a database made under another name would be found
    // too.
    QVERIFY(QDir(folder_->path()).isEmpty());
}

void WordTableTest::reportsWhatIsWrongWithTheFile_data()
{
    QTest::addColumn<Fault>("fault");
    // The %1 stays open here and is filled in by the test, since each row gets a folder of its
    // own.
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << Fault::Missing << QStringLiteral("Файл базы данных %1 не найден.");
    QTest::newRow("a folder under its name")
        << Fault::Directory << QStringLiteral("Вместо файла базы данных %1 находится папка или устройство.");
    // SQLite takes an empty file for an empty database, which has no table yet.
    QTest::newRow("zero bytes") << Fault::ZeroBytes << QStringLiteral("В базе данных %1 нет таблицы «тСлова».");
    QTest::newRow("a text file") << Fault::TextFile << QStringLiteral("Файл %1 не является базой данных.");
    QTest::newRow("random bytes") << Fault::RandomBytes << QStringLiteral("Файл %1 не является базой данных.");
    QTest::newRow("no word table") << Fault::NoTable << QStringLiteral("В базе данных %1 нет таблицы «тСлова».");
    QTest::newRow("a renamed field")
        << Fault::RenamedField << QStringLiteral("В таблице «тСлова» базы данных %1 нет поля «КоординатаУ».");
    QTest::newRow("a field missing")
        << Fault::DroppedField << QStringLiteral("В таблице «тСлова» базы данных %1 нет поля «Направление».");
    // An exclusive lock keeps other connections from reading as well, while the immediate one
    // below only keeps them from writing. A Save therefore meets the two at different steps but
    // must report both with the same sentence.
    QTest::newRow("locked by BEGIN EXCLUSIVE elsewhere")
        << Fault::ExclusiveLock << QStringLiteral("База данных %1 занята другой программой; повторите попытку позже.");
    QTest::newRow("locked by BEGIN IMMEDIATE elsewhere")
        << Fault::ImmediateLock << QStringLiteral("База данных %1 занята другой программой; повторите попытку позже.");
}

void WordTableTest::reportsWhatIsWrongWithTheFile()
{
    QFETCH(Fault, fault);
    QFETCH(QString, message);

    const QString path = databasePath();
    // Declared outside the switch so that the connection, and with it any lock it holds, lasts
    // until the checks at the end. Inside a case it would be closed before the Save.
    std::unique_ptr<OtherConnection> other;
    // The real database must go first: mkdir would fail on a name already taken by a file. For
    // Missing, this removal is the whole fault.
    if (fault < Fault::NoTable)
        QVERIFY(QFile::remove(path));
    switch (fault) {
    case Fault::Missing:
        break;
    case Fault::Directory:
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("dbLetters_97.mdb")));
        break;
    case Fault::ZeroBytes:
        QVERIFY(writeFile(path, {}));
        break;
    case Fault::TextFile:
        QVERIFY(writeFile(path, QStringLiteral("КОТ;0;0;1\r\nПЁС;3;7;2\r\n").toUtf8()));
        break;
    case Fault::RandomBytes: {
        QByteArray bytes(8192, Qt::Uninitialized);
        // The fixed seed gives the same 8192 bytes in each run, so a failure can be repeated. The
        // loop writes every byte, which is why the array may start uninitialized.
        QRandomGenerator random(1251);
        for (char &byte : bytes)
            byte = static_cast<char>(random.bounded(256));
        QVERIFY(writeFile(path, bytes));
        break;
    }
    case Fault::NoTable:
        other = std::make_unique<OtherConnection>(path);
        QVERIFY(other->exec(QStringLiteral(R"sql(DROP TABLE "тСлова")sql")));
        // A table with a similar name stays in the database, so only a search for the exact name
        // тСлова can report it as absent.
        QVERIFY(other->exec(QStringLiteral(R"sql(CREATE TABLE "Слова" ("Слово" TEXT))sql")));
        break;
    case Fault::RenamedField:
        other = std::make_unique<OtherConnection>(path);
        // The table still has four fields of the right kinds in the same places. Only a check by
        // name notices the change.
        QVERIFY(other->exec(QStringLiteral(R"sql(ALTER TABLE "тСлова" RENAME COLUMN "КоординатаУ" TO "Столбец")sql")));
        break;
    case Fault::DroppedField:
        other = std::make_unique<OtherConnection>(path);
        QVERIFY(other->exec(QStringLiteral(R"sql(ALTER TABLE "тСлова" DROP COLUMN "Направление")sql")));
        break;
    case Fault::ExclusiveLock:
        other = std::make_unique<OtherConnection>(path);
        QVERIFY(other->exec(QStringLiteral("BEGIN EXCLUSIVE")));
        break;
    case Fault::ImmediateLock:
        other = std::make_unique<OtherConnection>(path);
        QVERIFY(other->exec(QStringLiteral("BEGIN IMMEDIATE")));
        break;
    }
    // Taken once the fault is in place, so the comparison below covers only what the Save did.
    const QByteArray before = fileState(path);

    const MaybeError error = save(path, {{QStringLiteral("КОТ"), 0, 0, kAcross}});
    QVERIFY(error);
    QCOMPARE(error->text, message.arg(nativePath(path)));
    QCOMPARE(fileState(path), before);
    // Missing is the one case where nothing may stand under the name afterwards; a Save that
    // created the file would fail here.
    QCOMPARE(QFileInfo::exists(path), fault != Fault::Missing);
}

void WordTableTest::damagedValueGivesAnEmptyRecordAtItsPosition_data()
{
    QTest::addColumn<RawRecord>("values");

    const QVariant null;
    QTest::newRow("NULL word") << RawRecord{null, 1, 1, 1};
    QTest::newRow("word stored as bytes") << RawRecord{QByteArray("\xca\xce\xd2"), 1, 1, 1};
    QTest::newRow("NULL row") << RawRecord{QStringLiteral("КОТ"), null, 1, 1};
    // SQLite keeps text that is no number as text even in an INTEGER field, so such a row can
    // exist in a table of the right shape.
    QTest::newRow("text in the column") << RawRecord{QStringLiteral("КОТ"), 1, QStringLiteral("пять"), 1};
    // Cut to 16 bits, 40000 would become 40000 - 65536 = -25536, a value that looks valid. The
    // range has to be checked before the number is narrowed.
    QTest::newRow("40000 as direction") << RawRecord{QStringLiteral("КОТ"), 1, 1, 40000};
    QTest::newRow("-40000 as row") << RawRecord{QStringLiteral("КОТ"), -40000, 1, 1};
    // The smallest number above the range; narrowed, it would turn into -32768.
    QTest::newRow("32768, one past 16 bits") << RawRecord{QStringLiteral("КОТ"), 1, 32768, 1};
    // Converted to an integer, 2.5 would quietly become 2, so the stored kind matters and not only
    // the size.
    QTest::newRow("a real as column") << RawRecord{QStringLiteral("КОТ"), 1, 2.5, 1};
}

void WordTableTest::damagedValueGivesAnEmptyRecordAtItsPosition()
{
    QFETCH(RawRecord, values);

    const WordRecord first{QStringLiteral("ЛУК"), 0, 0, kAcross};
    const WordRecord last{QStringLiteral("ЛЕС"), 0, 2, kDown};
    // Inserted as raw values because a WordRecord has no way to hold a NULL, a real or a number
    // beyond 16 bits. Sound records stand on both sides of the damaged one.
    folder_->insert({{first.text, first.row, first.column, first.direction},
                     values,
                     {last.text, last.row, last.column, last.direction}});

    const Result<std::vector<StoredRecord>> read = readWords(databasePath());
    QVERIFY(read.ok());
    // The damaged row neither fails the reading nor drops out: the last record stays third instead
    // of moving up to second. The extra brackets keep the commas of the list from splitting the
    // macro's arguments.
    QCOMPARE(read.value(), (std::vector<StoredRecord>{first, std::nullopt, last}));
}

void WordTableTest::unfinishedSaveLeavesTheOldRows_data()
{
    QTest::addColumn<bool>("explicitRollback");
    QTest::newRow("rollback()") << true;
    QTest::newRow("destroyed before commit") << false;
}

void WordTableTest::unfinishedSaveLeavesTheOldRows()
{
    QFETCH(bool, explicitRollback);

    const Records old{{QStringLiteral("КОТ"), 0, 0, kAcross}, {QStringLiteral("КИТ"), 0, 0, kDown}};
    QVERIFY(!save(databasePath(), old));
    {
        // The inner block ends the table's life before the final reading. In the row without
        // rollback(), its destructor is what has to undo the open transaction.
        WordTable table(databasePath());
        QVERIFY(!table.open());
        QVERIFY(!table.begin());
        // The old rows are cleared and a new one added, both inside the transaction, so a
        // half-kept Save would show either as missing words or as ДОМ.
        QVERIFY(!table.ClearWords());
        QVERIFY(!table.AddWord({QStringLiteral("ДОМ"), 5, 5, kAcross}));
        if (explicitRollback) {
            table.rollback();
            // After rollback() the same table must still be open and usable, and must see the old
            // rows again.
            const Result<std::vector<StoredRecord>> seen = table.readAll();
            QVERIFY(seen.ok());
            QCOMPARE(seen.value(), stored(old));
        }
    }

    const Result<std::vector<StoredRecord>> read = readWords(databasePath());
    QVERIFY(read.ok());
    QCOMPARE(read.value(), stored(old));
}

void WordTableTest::commitBlockedByAReaderIsReportedAndKeepsTheOldRowsAndChecksum()
{
    const Records old{{QStringLiteral("КОТ"), 0, 0, kAcross}};
    QVERIFY(!save(databasePath(), old));
    {
        OtherConnection reader(databasePath());
        // A plain BEGIN takes no lock yet. The SELECT after it takes a shared one, which the open
        // transaction keeps; a writer can then prepare its changes but cannot commit them.
        QVERIFY(reader.exec(QStringLiteral("BEGIN")));
        QVERIFY(reader.exec(QStringLiteral(R"sql(SELECT * FROM "тСлова")sql")));

        // Saves a different checksum as well, 2 instead of 1, so the check below can tell whether
        // the checksum was written without the words.
        const MaybeError error =
            replaceWords(databasePath(), {{QStringLiteral("ДОМ"), 5, 5, kAcross}}, kClueChecksum + 1, kBriefWait);
        QVERIFY(error);
        QCOMPARE(error->text, QStringLiteral("База данных %1 занята другой программой; повторите попытку позже.")
                                  .arg(nativePath(databasePath())));
    }

    // The reader is closed by now, so its lock cannot disturb this reading. Words and checksum are
    // read through one table to show that they still belong together.
    WordTable table(databasePath());
    QVERIFY(!table.open());
    const Result<qint32> checksum = table.readClueChecksum();
    QVERIFY(checksum.ok());
    QCOMPARE(checksum.value(), kClueChecksum);
    const Result<std::vector<StoredRecord>> read = table.readAll();
    QVERIFY(read.ok());
    QCOMPARE(read.value(), stored(old));
}

void WordTableTest::readOnlyFileIsReadButNotWritten()
{
    const Records old{{QStringLiteral("КОТ"), 0, 0, kAcross}};
    QVERIFY(!save(databasePath(), old));
    QVERIFY(QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The folder loses its write right too, because SQLite creates its journal beside the database
    // when it writes.
    QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    // The outcome leaves the lambda as one text and is checked outside, since QVERIFY returns
    // without a value and does not fit a function that must return one.
    const std::optional<QString> outcome = runWithoutRoot([this] {
        const Result<std::vector<StoredRecord>> read = readWords(databasePath());
        if (!read.ok())
            return read.error().text;
        // Saving an empty list would clear the table, so the record found at the end shows that
        // the refused Save removed nothing.
        const MaybeError error = save(databasePath(), {});
        return QStringLiteral("%1 read; %2").arg(read.value().size()).arg(error ? error->text : QStringLiteral("written"));
    });
    // Write rights come back before the skip and the comparisons, as each of these can leave the
    // function early and the folder could then not be emptied.
    QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // An empty optional means that the lambda's result could not be had without root rights; the
    // row is skipped rather than failed.
    if (!outcome)
        QSKIP("root rights cannot be given up here, and root may write a read-only file");

    QCOMPARE(*outcome, QStringLiteral("1 read; Не удалось записать слова в базу данных %1: файл или его папка "
                                      "доступны только для чтения.")
                           .arg(nativePath(databasePath())));
    const Result<std::vector<StoredRecord>> read = readWords(databasePath());
    QVERIFY(read.ok());
    QCOMPARE(read.value(), stored(old));
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(WordTableTest)

#include "tst_wordtable.moc"
