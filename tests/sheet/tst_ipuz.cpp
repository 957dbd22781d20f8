#include "IpuzReader.h"
#include "IpuzWriter.h"
#include "PuzzleImport.h"
#include "SheetFixtures.h"

#include <QJsonDocument>
#include <QTest>

using namespace krossvord;

namespace {

sheet::IpuzCrossword readOrFail(const QByteArray &bytes)
{
    const std::variant<sheet::IpuzCrossword, sheet::IpuzError> result = sheet::readIpuz(bytes);
    if (const auto *error = std::get_if<sheet::IpuzError>(&result))
        qFatal("ipuz refused: %s", qPrintable(error->text));
    return std::get<sheet::IpuzCrossword>(result);
}

// What the import stores, read back as Open reads it.
sheet::PuzzleDocument storedAfterImport(const sheet::ImportPlan &plan)
{
    const std::vector<storage::StoredRecord> records(plan.words.begin(), plan.words.end());
    return sheet::documentOf(records, std::vector<QString>(plan.clues.begin(), plan.clues.end()));
}

QByteArray withReplaced(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    return bytes.replace(from, to);
}

}  // namespace

class IpuzTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exportIsTheHandWrittenIpuzOfThePuzzle();
    void handWritten13By13GoesInAtTheTopLeftNumberedBySaveRules();
    void ownExportImportedAndExportedAgainIsTheSameFile_data();
    void ownExportImportedAndExportedAgainIsTheSameFile();
    void cluesCountedFromZeroFindTheirWordsToo();
    void cluesPastBox35OrOnUnnumberedWordsAreNamedInOneWarning();
    void aClueTheClueFileCannotHoldIsNamed();
    void refusedFilesGetAMessage_data();
    void refusedFilesGetAMessage();
};

void IpuzTest::exportIsTheHandWrittenIpuzOfThePuzzle()
{
    const QJsonDocument exported = QJsonDocument::fromJson(sheet::ipuzOf(test::smallPuzzle()));
    const QJsonDocument expected = QJsonDocument::fromJson(test::fixture(QStringLiteral("small_puzzle.ipuz")));
    QVERIFY(!expected.isNull());
    QCOMPARE(exported, expected);
}

void IpuzTest::handWritten13By13GoesInAtTheTopLeftNumberedBySaveRules()
{
    const sheet::IpuzCrossword crossword = readOrFail(test::fixture(QStringLiteral("thirteen.ipuz")));
    QCOMPARE(crossword.width, 13);
    QCOMPARE(crossword.letters[12 * kGridSide + 1], QStringLiteral("Ж"));  // written small
    QCOMPARE(crossword.letters[12 * kGridSide + 13], QString());

    const sheet::ImportPlan plan = sheet::planImport(crossword);
    const compose::WordList expected{
        {QStringLiteral("ЙОГУРТ"), 0, 0, storage::kAcross}, {QStringLiteral("ЛАПА"), 3, 2, storage::kAcross},
        {QStringLiteral("ЁЖ"), 12, 0, storage::kAcross},    {QStringLiteral("ЙОД"), 0, 0, storage::kDown},
        {QStringLiteral("ТЁЩА"), 0, 5, storage::kDown},     {QStringLiteral("ЮГ"), 11, 12, storage::kDown},
    };
    QVERIFY(plan.words == expected);
    const QStringList boxes{QStringLiteral("Кисломолочный продукт"), QStringLiteral("Нога зверя"),
                            QStringLiteral("Колючий зверёк"),        QStringLiteral("Средство для ссадин"),
                            QStringLiteral("Мать жены"),             QStringLiteral("Сторона света")};
    for (int box = 0; box < kClueCount; ++box)
        QCOMPARE(plan.clues[box], box < boxes.size() ? boxes[box] : QString());
    QCOMPARE(plan.notStored, QStringList{QStringLiteral("6 по вертикали (в сетке нет такого слова)")});
    QCOMPARE(sheet::notStoredWarning(plan.notStored),
             QStringLiteral("Не записаны вопросы: 6 по вертикали (в сетке нет такого слова)."));
}

void IpuzTest::ownExportImportedAndExportedAgainIsTheSameFile_data()
{
    QTest::addColumn<sheet::PuzzleDocument>("document");
    QTest::newRow("small") << test::smallPuzzle();
    QTest::newRow("100 words, 35 clues") << test::fullGridPuzzle();
}

void IpuzTest::ownExportImportedAndExportedAgainIsTheSameFile()
{
    QFETCH(sheet::PuzzleDocument, document);
    const QByteArray exported = sheet::ipuzOf(document);
    const sheet::ImportPlan plan = sheet::planImport(readOrFail(exported));
    QVERIFY(plan.notStored.isEmpty());
    QCOMPARE(sheet::ipuzOf(storedAfterImport(plan)), exported);
}

void IpuzTest::cluesCountedFromZeroFindTheirWordsToo()
{
    // The same clue cells, counted from [0, 0] as some writers do.
    QByteArray bytes = test::fixture(QStringLiteral("small_puzzle.ipuz"));
    for (const char *pair : {"[1, 1]", "[2, 1]", "[3, 1]", "[1, 3]", "[2, 3]", "[3, 3]", "[1, 2]", "[3, 2]"}) {
        const QByteArray from(pair);
        const QByteArray to = "[" + QByteArray::number(from.mid(1, 1).toInt() - 1) + ", " +
                              QByteArray::number(from.mid(4, 1).toInt() - 1) + "]";
        bytes.replace(from, to);
    }
    const sheet::ImportPlan plan = sheet::planImport(readOrFail(bytes));
    QVERIFY(plan.notStored.isEmpty());
    QCOMPARE(plan.clues[2], QStringLiteral("Морской великан"));
    QCOMPARE(plan.clues[3], QStringLiteral("Бог грома"));
}

void IpuzTest::cluesPastBox35OrOnUnnumberedWordsAreNamedInOneWarning()
{
    // Every word of the 2 × 2 blocks gets a clue of its own: numbers 36 on have no box.
    QByteArray bytes = sheet::ipuzOf(test::fullGridPuzzle());
    bytes.replace("\"clue\": \"\"", "\"clue\": \"Лишний\"");
    const sheet::ImportPlan plan = sheet::planImport(readOrFail(bytes));
    QCOMPARE(plan.notStored.size(), 64 - kClueCount);
    QCOMPARE(plan.notStored.front(), QStringLiteral("36 по горизонтали (номер 36, а полей для вопросов 35)"));
    QVERIFY(plan.clues[kClueCount - 1] != QStringLiteral("Лишний"));

    // Down word 100 (column 14, rows 13 and 14) has no number.
    bytes.replace("\"Down\": [", "\"Down\": [{\"number\": 99, \"clue\": \"Без номера\", \"cells\": [[14, 13], [14, 14]]},");
    const sheet::ImportPlan unnumbered = sheet::planImport(readOrFail(bytes));
    QVERIFY(unnumbered.notStored.contains(QStringLiteral("99 по вертикали (слово без номера)")));
    const QString warning = sheet::notStoredWarning(unnumbered.notStored);
    QVERIFY(warning.startsWith(QStringLiteral("Не записаны вопросы: ")));
    QVERIFY(warning.endsWith(QStringLiteral("и ещё 10.")));
}

void IpuzTest::aClueTheClueFileCannotHoldIsNamed()
{
    const QByteArray bytes = withReplaced(test::fixture(QStringLiteral("small_puzzle.ipuz")), "Бог грома",
                                          "Бог грома ☂");
    const sheet::ImportPlan plan = sheet::planImport(readOrFail(bytes));
    QCOMPARE(sheet::unstorableClueMessage(plan),
             std::optional<QString>(QStringLiteral("Вопрос 4 по вертикали нельзя записать в файл вопросов: в нём есть "
                                                   "перевод строки или знак, которого нет в кодировке Windows-1251.")));
}

void IpuzTest::refusedFilesGetAMessage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray good = test::fixture(QStringLiteral("small_puzzle.ipuz"));
    QTest::newRow("not JSON") << QByteArray("%PDF-1.4 ...") << QStringLiteral("в нём нет объекта JSON");
    QTest::newRow("a JSON array") << QByteArray("[1, 2]") << QStringLiteral("в нём нет объекта JSON");
    QTest::newRow("no version") << withReplaced(good, "\"version\"", "\"versio\"") << QStringLiteral("нет версии ipuz");
    QTest::newRow("a sudoku") << withReplaced(good, "http://ipuz.org/crossword#1", "http://ipuz.org/sudoku#1")
                              << QStringLiteral("не является кроссвордом");
    QTest::newRow("16 wide") << withReplaced(good, "\"width\": 15", "\"width\": 16")
                             << QStringLiteral("Сетка кроссворда 16 × 15 больше");
    QTest::newRow("no size") << withReplaced(good, "\"height\": 15", "\"height\": 0")
                             << QStringLiteral("размеры сетки");
    QTest::newRow("rows of another width") << withReplaced(good, "\"width\": 15", "\"width\": 14")
                                           << QStringLiteral("нет решения");
    QTest::newRow("a Latin letter") << withReplaced(good, "\"О\", \"Т\"", "\"O\", \"Т\"")
                                    << QStringLiteral("строка 1, столбец 2) стоит «O»");
    QTest::newRow("two letters in a cell") << withReplaced(good, "\"Р\"", "\"РЫ\"")
                                           << QStringLiteral("строка 3, столбец 3) стоит «РЫ»");
    QTest::newRow("a number") << withReplaced(good, "\"Р\"", "7") << QStringLiteral("стоит не буква");
    QTest::newRow("too large") << QByteArray(sheet::kMaxIpuzBytes + 1, ' ') << QStringLiteral("больше 1024 КиБ");
}

void IpuzTest::refusedFilesGetAMessage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const std::variant<sheet::IpuzCrossword, sheet::IpuzError> result = sheet::readIpuz(bytes);
    QVERIFY(std::holds_alternative<sheet::IpuzError>(result));
    const QString text = std::get<sheet::IpuzError>(result).text;
    QVERIFY2(text.contains(message), qPrintable(text));
}

QTEST_APPLESS_MAIN(IpuzTest)
#include "tst_ipuz.moc"
