// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFixtures.h"
#include "sheet/IpuzReader.h"
#include "sheet/IpuzWriter.h"
#include "sheet/PuzzleImport.h"
#include "storage/StoredWords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <set>

using namespace krossvord;

namespace {

// QVERIFY cannot stand here, since on failure it returns without a value. A refusal therefore ends
// the whole test program through qFatal, with the reader's own message in the log, and callers get
// a crossword without checking a result. Use it for files that must be accepted; a test of a
// refusal calls readIpuz itself.
sheet::IpuzCrossword readOrFail(const QByteArray &bytes)
{
    Result<sheet::IpuzCrossword> result = sheet::readIpuz(bytes);
    if (!result.ok())
        qFatal("ipuz refused: %s", qPrintable(result.error().text));
    return std::move(result).value();
}

// What the import stores, read back as Open reads it.
sheet::PuzzleDocument storedAfterImport(const sheet::ImportPlan &plan)
{
    // No folder is touched: the planned words become the records documentOf takes, and the clues
    // are copied in box order. The result can then be compared directly with the document that was
    // exported.
    const std::vector<storage::WordRecord> words = storage::recordsOf(plan.words);
    const std::vector<storage::StoredRecord> records(words.begin(), words.end());
    return sheet::documentOf(records, std::vector<QString>(plan.clues.begin(), plan.clues.end()));
}

// Works on its own copy, so the caller's bytes stay as they are. Every occurrence of the pattern
// is replaced; when there is none, the bytes come back unchanged and nothing tells of it. The
// pattern therefore has to match the file to the last space and be long enough to hit just the
// intended place.
QByteArray withReplaced(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    return bytes.replace(from, to);
}

// ДОМ alone, across from row 5, column 6.
sheet::PuzzleDocument singleWordPuzzle()
{
    // Row and column count from 0 here, so the word covers columns 5 to 7 of row 4. Standing off
    // the corner, it shows whether an export keeps the empty rows above and the empty columns to
    // the left.
    return sheet::documentOf({storage::WordRecord{QStringLiteral("ДОМ"), 4, 5, storage::kAcross}},
                             {QStringLiteral("Жилище")});
}

// The first clue is that of КОТ; the words and the other clues stay those of the fixture.
sheet::PuzzleDocument smallPuzzleWithFirstClue(const QString &clue)
{
    std::vector<QString> clues = test::smallPuzzleClues();
    clues.front() = clue;
    return sheet::documentOf(test::smallPuzzleRecords(), clues);
}

// Bytes that are not valid JSON give an empty object here and no error, so a broken export shows
// up when the caller compares fields.
QJsonObject exportedJson(const sheet::PuzzleDocument &document)
{
    return QJsonDocument::fromJson(sheet::ipuzOf(document)).object();
}

// The small fixture with its first across clue written another way.
QByteArray smallPuzzleWithFirstClueEntry(const QByteArray &entry)
{
    // The pattern is the complete object of clue 1 across, so the new entry may be another object
    // or a plain string.
    return withReplaced(test::fixture(QStringLiteral("small_puzzle.ipuz")),
                        "{ \"number\": 1, \"clue\": \"Домашнее животное\", \"cells\": [[1, 1], [2, 1], [3, 1]] }", entry);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table of rows for the slot of the same name without it. The writer is held against a file
// written by hand as well as against the reader, because a round trip alone would miss a mistake
// that both share. Most odd spellings and refusals are made by changing a few bytes of an accepted
// file.
class IpuzTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exportIsTheHandWrittenIpuzOfThePuzzle();
    void exportNumbersEveryStartCellOnceInReadingOrder_data();
    void exportNumbersEveryStartCellOnceInReadingOrder();
    void exportWritesCellsOutsideWordsAsBlocksUpToTheLastWordRowAndColumn_data();
    void exportWritesCellsOutsideWordsAsBlocksUpToTheLastWordRowAndColumn();
    void exportEscapesTheCharactersOfHtml();
    void handWritten13By13GoesInAtTheTopLeftNumberedBySaveRules();
    void ownExportImportedAndExportedAgainIsTheSameFile_data();
    void ownExportImportedAndExportedAgainIsTheSameFile();
    void cluesCountedFromZeroFindTheirWordsToo();
    void cluesPastBox35OrOnUnnumberedWordsAreNamedInOneWarning();
    void aClueTheClueFileCannotHoldIsNamed();
    void aClueLongerThanItsBoxIsRefusedByName_data();
    void aClueLongerThanItsBoxIsRefusedByName();
    void importedCluesAreWhatTheClueBoxShows_data();
    void importedCluesAreWhatTheClueBoxShows();
    void decomposedLettersAreReadAsTheirCapitals_data();
    void decomposedLettersAreReadAsTheirCapitals();
    void refusedFilesGetAMessage_data();
    void refusedFilesGetAMessage();
};

// Both sides are compared as parsed JSON, so key order and spacing do not count, while the order
// of clues within a list does.
void IpuzTest::exportIsTheHandWrittenIpuzOfThePuzzle()
{
    const QJsonDocument exported = QJsonDocument::fromJson(sheet::ipuzOf(test::smallPuzzle()));
    const QJsonDocument expected = QJsonDocument::fromJson(test::fixture(QStringLiteral("small_puzzle.ipuz")));
    // Without this check, a fixture that failed to parse would be a null document and equal to an
    // export that failed to parse as well.
    QVERIFY(!expected.isNull());
    QCOMPARE(exported, expected);
}

void IpuzTest::exportNumbersEveryStartCellOnceInReadingOrder_data()
{
    QTest::addColumn<sheet::PuzzleDocument>("document");
    QTest::addColumn<int>("startCells");
    // Cells are counted, not words: КОТ and КИТ share number 1, so four words have three start
    // cells.
    QTest::newRow("shared start cells") << test::smallPuzzle() << 3;
    // 25 blocks of 2 × 2: the top-left cell starts two words, the top-right and bottom-left one.
    QTest::newRow("words past 64") << test::fullGridPuzzle() << 75;
    QTest::newRow("a single word") << singleWordPuzzle() << 1;
}

void IpuzTest::exportNumbersEveryStartCellOnceInReadingOrder()
{
    QFETCH(sheet::PuzzleDocument, document);
    QFETCH(int, startCells);
    const QByteArray bytes = sheet::ipuzOf(document);
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();

    // Reading the grid row by row, each left to right, meets the numbers 1, 2, 3 …
    std::map<int, QJsonArray> cellOfNumber;
    const QJsonArray puzzle = root.value(QStringLiteral("puzzle")).toArray();
    for (qsizetype y = 0; y < puzzle.size(); ++y) {
        const QJsonArray row = puzzle[y].toArray();
        for (qsizetype x = 0; x < row.size(); ++x)
            if (row[x].isDouble() && row[x].toInt() > 0) {
                // Before the insertion the map's size is the count of numbers met so far, so a
                // gap, a repeat or a number out of order fails here. Letter cells without a number
                // hold 0 and blocks are strings; the condition passes over both.
                QCOMPARE(row[x].toInt(), static_cast<int>(cellOfNumber.size()) + 1);
                // Clue cells are written column first and counted from 1: number 2 of the small
                // puzzle, at row 0 and column 2, becomes [3, 1].
                cellOfNumber[row[x].toInt()] = QJsonArray{x + 1, y + 1};
            }
    }
    QCOMPARE(static_cast<int>(cellOfNumber.size()), startCells);

    // … and each clue's number stands on its first cell; every number has a clue.
    std::set<int> clued;
    const QJsonObject clues = root.value(QStringLiteral("clues")).toObject();
    for (const QString &list : {QStringLiteral("Across"), QStringLiteral("Down")})
        for (const QJsonValue &clue : clues.value(list).toArray()) {
            const int number = clue[QStringLiteral("number")].toInt();
            QVERIFY2(cellOfNumber.count(number), qPrintable(QString::number(number)));
            QCOMPARE(clue[QStringLiteral("cells")].toArray().first().toArray(), cellOfNumber[number]);
            clued.insert(number);
        }
    // A set, because an across and a down clue may share a number: the small puzzle's four clues
    // leave 1, 2 and 3 in it.
    QCOMPARE(static_cast<int>(clued.size()), startCells);

    // Our own reader puts every clue back into the box it came from.
    const sheet::ImportPlan plan = sheet::planImport(readOrFail(bytes));
    // This holds for the full grid too, although 65 of its words have no box: their clues are
    // exported as empty text, and an empty clue is not reported as lost.
    QVERIFY(plan.notStored.isEmpty());
    const sheet::PuzzleDocument stored = storedAfterImport(plan);
    QVERIFY(stored.words == document.words);
    QVERIFY(stored.clues == document.clues);
}

void IpuzTest::exportWritesCellsOutsideWordsAsBlocksUpToTheLastWordRowAndColumn_data()
{
    QTest::addColumn<sheet::PuzzleDocument>("document");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("small") << test::smallPuzzle() << 3 << 3;
    // ДОМ ends in column 8 of row 5, which gives 8 × 5 and not the 3 × 1 of the word itself.
    QTest::newRow("a single word off the corner") << singleWordPuzzle() << 8 << 5;
    // Five blocks of two cells with four single gaps between them make 14, one less than the
    // grid's 15.
    QTest::newRow("full grid") << test::fullGridPuzzle() << 14 << 14;
}

void IpuzTest::exportWritesCellsOutsideWordsAsBlocksUpToTheLastWordRowAndColumn()
{
    QFETCH(sheet::PuzzleDocument, document);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray bytes = sheet::ipuzOf(document);
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(root.value(QStringLiteral("block")).toString(), QStringLiteral("#"));
    QCOMPARE(root.value(QStringLiteral("dimensions")).toObject(),
             (QJsonObject{{QStringLiteral("width"), width}, {QStringLiteral("height"), height}}));
    for (const QString &grid : {QStringLiteral("puzzle"), QStringLiteral("solution")}) {
        const QJsonArray rows = root.value(grid).toArray();
        QCOMPARE(rows.size(), height);
        for (int row = 0; row < height; ++row) {
            QCOMPARE(rows[row].toArray().size(), width);
            for (int column = 0; column < width; ++column) {
                // Other cells are numbers in the puzzle grid and letters in the solution, so one
                // comparison with the block sign serves both.
                const bool block = rows[row].toArray()[column] == QJsonValue(QStringLiteral("#"));
                // Rows and columns of the file are those of the document: the export cuts off what
                // lies right of and below the last word but shifts nothing, so cellIndex applies
                // unchanged.
                QCOMPARE(block, document.letters[cellIndex(row, column)].isEmpty());
            }
        }
    }

    // Import puts the letters back where they were, blocks written as "#" or as null.
    QVERIFY(readOrFail(bytes).letters == document.letters);
    // The replacement also hits the value of the block field, so the reader finds null there as
    // well as in the grids.
    QVERIFY(readOrFail(withReplaced(bytes, "\"#\"", "null")).letters == document.letters);
}

void IpuzTest::exportEscapesTheCharactersOfHtml()
{
    // Clue text counts as HTML in the file. Written unescaped, the <i> of this clue would be
    // dropped as a tag on import, and the box would show another text than the one exported.
    const QString clue = QStringLiteral("Жилище & кров <дом>, а не <i>дача</i>");
    const QJsonObject root = exportedJson(smallPuzzleWithFirstClue(clue));
    const QJsonValue written = root[QStringLiteral("clues")][QStringLiteral("Across")][0][QStringLiteral("clue")];
    QCOMPARE(written.toString(), QStringLiteral("Жилище &amp; кров &lt;дом&gt;, а не &lt;i&gt;дача&lt;/i&gt;"));
    QCOMPARE(sheet::planImport(readOrFail(sheet::ipuzOf(smallPuzzleWithFirstClue(clue)))).clues[0], clue);
}

// A clue has to find its box through its word, not through its number in the file: ЙОГУРТ and ЙОД
// start in the same cell, yet their clues belong in boxes 1 and 4.
void IpuzTest::handWritten13By13GoesInAtTheTopLeftNumberedBySaveRules()
{
    const sheet::IpuzCrossword crossword = readOrFail(test::fixture(QStringLiteral("thirteen.ipuz")));
    QCOMPARE(crossword.width, 13);
    QCOMPARE(crossword.letters[cellIndex(12, 1)], QStringLiteral("Ж"));  // written small
    // Column index 13 lies just past the file's last column. The letters are laid out on the full
    // 15-column grid, and what the file does not reach stays empty.
    QCOMPARE(crossword.letters[cellIndex(12, 13)], QString());

    const sheet::ImportPlan plan = sheet::planImport(crossword);
    // Across words come first, then down words, both in reading order of their first cells: ЁЖ in
    // row 12 stands before ЙОД in row 0.
    const std::vector<PlacedWord> expected{
        {QStringLiteral("ЙОГУРТ"), 0, 0, Direction::Across}, {QStringLiteral("ЛАПА"), 3, 2, Direction::Across},
        {QStringLiteral("ЁЖ"), 12, 0, Direction::Across},    {QStringLiteral("ЙОД"), 0, 0, Direction::Down},
        {QStringLiteral("ТЁЩА"), 0, 5, Direction::Down},     {QStringLiteral("ЮГ"), 11, 12, Direction::Down},
    };
    QVERIFY(plan.words == expected);
    const QStringList boxes{QStringLiteral("Кисломолочный продукт"), QStringLiteral("Нога зверя"),
                            QStringLiteral("Колючий зверёк"),        QStringLiteral("Средство для ссадин"),
                            QStringLiteral("Мать жены"),             QStringLiteral("Сторона света")};
    // Running over all 35 boxes also catches a clue that strayed into a box past the sixth.
    for (int box = 0; box < kClueCount; ++box)
        QCOMPARE(plan.clues[box], box < boxes.size() ? boxes[box] : QString());
    // A clue that fits no word does not stop the import; it is listed by its number and direction
    // in the file, with the reason in brackets.
    QCOMPARE(plan.notStored, QStringList{QStringLiteral("6 по вертикали (в сетке нет такого слова)")});
    QCOMPARE(sheet::notStoredWarning(plan.notStored),
             QStringLiteral("Не записаны вопросы: 6 по вертикали (в сетке нет такого слова)."));
}

void IpuzTest::ownExportImportedAndExportedAgainIsTheSameFile_data()
{
    QTest::addColumn<sheet::PuzzleDocument>("document");
    QTest::newRow("small") << test::smallPuzzle();
    QTest::newRow("100 words, 35 clues") << test::fullGridPuzzle();
    QTest::newRow("a single word") << singleWordPuzzle();
    // These are characters of the clue, not markup: the leading &amp; has to be written as
    // &amp;amp; and decoded once. Decoding twice would leave a lone & and turn &#1081; into a
    // letter.
    QTest::newRow("HTML characters in a clue") << smallPuzzleWithFirstClue(QStringLiteral("&amp; <b> & > &#1081;"));
}

void IpuzTest::ownExportImportedAndExportedAgainIsTheSameFile()
{
    QFETCH(sheet::PuzzleDocument, document);
    const QByteArray exported = sheet::ipuzOf(document);
    const sheet::ImportPlan plan = sheet::planImport(readOrFail(exported));
    QVERIFY(plan.notStored.isEmpty());
    // Compared byte by byte, unlike the check against the hand-written file, so key order and
    // spacing have to come out the same as well.
    QCOMPARE(sheet::ipuzOf(storedAfterImport(plan)), exported);
}

void IpuzTest::cluesCountedFromZeroFindTheirWordsToo()
{
    // The same clue cells, counted from [0, 0] as some writers do.
    QByteArray bytes = test::fixture(QStringLiteral("small_puzzle.ipuz"));
    for (const char *pair : {"[1, 1]", "[2, 1]", "[3, 1]", "[1, 3]", "[2, 3]", "[3, 3]", "[1, 2]", "[3, 2]"}) {
        const QByteArray from(pair);
        // The digits stand at positions 1 and 4 of the pair, so "[3, 2]" gives "[2, 1]". This
        // relies on one-digit numbers, which a 3 × 3 grid keeps to.
        const QByteArray to = "[" + QByteArray::number(from.mid(1, 1).toInt() - 1) + ", " +
                              QByteArray::number(from.mid(4, 1).toInt() - 1) + "]";
        bytes.replace(from, to);
    }
    const sheet::ImportPlan plan = sheet::planImport(readOrFail(bytes));
    QVERIFY(plan.notStored.isEmpty());
    // Boxes 3 and 4 belong to the down words КИТ and ТОР, whose first cells are now written [0, 0]
    // and [2, 0].
    QCOMPARE(plan.clues[2], QStringLiteral("Морской великан"));
    QCOMPARE(plan.clues[3], QStringLiteral("Бог грома"));
}

void IpuzTest::cluesPastBox35OrOnUnnumberedWordsAreNamedInOneWarning()
{
    // Every word of the 2 × 2 blocks gets a clue of its own: words 36 to 64 have no box, words 65
    // to 100 no number. The file names them by its own numbers.
    QByteArray bytes = sheet::ipuzOf(test::fullGridPuzzle());
    // The pattern is an empty clue in the writer's own spacing. The 35 filled clues do not match
    // it and keep their text, which the check of the last box below depends on.
    bytes.replace("\"clue\": \"\"", "\"clue\": \"Лишний\"");
    const sheet::ImportPlan plan = sheet::planImport(readOrFail(bytes));
    QCOMPARE(plan.notStored.size(), 100 - kClueCount);
    // 29 clues without a box and, in the next check, 36 without a number add up to the 65 counted
    // above, so every entry carries one of the two reasons.
    QCOMPARE(plan.notStored.filter(QRegularExpression(QStringLiteral("\\(номер \\d+, а полей для вопросов 35\\)$"))).size(),
             64 - kClueCount);
    QCOMPARE(plan.notStored.filter(QRegularExpression(QStringLiteral("\\(слово без номера\\)$"))).size(), 100 - 64);
    // Word 36 runs across from row 11, column 1, the file's 56th start cell.
    QCOMPARE(plan.notStored.front(), QStringLiteral("56 по горизонтали (номер 36, а полей для вопросов 35)"));
    QVERIFY(plan.clues[kClueCount - 1] != QStringLiteral("Лишний"));
    const QString warning = sheet::notStoredWarning(plan.notStored);
    QVERIFY(warning.startsWith(QStringLiteral("Не записаны вопросы: 56 по горизонтали")));
    // Twenty clues are named one by one and the rest only counted: 65 - 20 = 45.
    QVERIFY(warning.endsWith(QStringLiteral("и ещё 45.")));
}

void IpuzTest::aClueTheClueFileCannotHoldIsNamed()
{
    const QByteArray bytes = withReplaced(test::fixture(QStringLiteral("small_puzzle.ipuz")), "Бог грома",
                                          "Бог грома ☂");
    const sheet::ImportPlan plan = sheet::planImport(readOrFail(bytes));
    // planImport takes the clue in without complaint; this separate step finds that it cannot be
    // written. The clue is named by its number in the file, 2 down, although its box is the
    // fourth.
    QCOMPARE(sheet::unstorableClueMessage(plan),
             std::optional<QString>(QStringLiteral("Вопрос 2 по вертикали нельзя записать в файл вопросов: в нём есть "
                                                   "перевод строки или знак, которого нет в кодировке Windows-1251, или он "
                                                   "длиннее 32767 знаков.")));
}

void IpuzTest::aClueLongerThanItsBoxIsRefusedByName_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("refused");
    QTest::newRow("as long as a box holds") << 32767 << false;
    QTest::newRow("one character more") << 32768 << true;
    // The letter я takes two bytes in UTF-8, so this clue makes 1,000,000 bytes. That still fits
    // the 1024 KiB a file may have, so the box limit is what refuses it.
    QTest::newRow("half a million") << 500000 << true;
}

void IpuzTest::aClueLongerThanItsBoxIsRefusedByName()
{
    QFETCH(int, length);
    QFETCH(bool, refused);
    const QByteArray bytes =
        withReplaced(test::fixture(QStringLiteral("small_puzzle.ipuz")), "Бог грома", QString(length, u'я').toUtf8());
    const std::optional<QString> message = sheet::unstorableClueMessage(sheet::planImport(readOrFail(bytes)));
    if (!refused) {
        // No message means that every clue of the plan can be stored.
        QCOMPARE(message, std::nullopt);
        return;
    }
    // Excess length has a message of its own, giving the clue's real length, apart from the one
    // for characters outside Windows-1251.
    QCOMPARE(message, std::optional<QString>(QStringLiteral("Вопрос 2 по вертикали не помещается в поле для вопроса: "
                                                            "число знаков в нём %1, а в поле помещается не больше 32767.")
                                                 .arg(length)));
}

void IpuzTest::importedCluesAreWhatTheClueBoxShows_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("notStored");
    // Closes the object entries with the cells of КОТ. The plain strings further down have no
    // cells and depend on their leading number.
    const QByteArray cells = ", \"cells\": [[1, 1], [2, 1], [3, 1]] }";
    QTest::newRow("tags dropped, entities decoded")
        << "{ \"number\": 1, \"clue\": \"<i>Жилище</i> &amp; кров\"" + cells << QStringLiteral("Жилище & кров")
        << QStringList{};
    // Decimal, hexadecimal and named references are all decoded. The no-break space stays U+00A0
    // and is not turned into a plain space.
    QTest::newRow("numeric and named references")
        << "{ \"number\": 1, \"clue\": \"&#1046;илище&#x20;&laquo;кров&raquo;&nbsp;&mdash;\"" + cells
        << QStringLiteral("Жилище «кров»\u00A0—") << QStringList{};
    // Dropping <br/> like other tags would run the two words together.
    QTest::newRow("a line break is a space")
        << "{ \"number\": 1, \"clue\": \"Жилище<br/>и кров\"" + cells << QStringLiteral("Жилище и кров") << QStringList{};
    // Tags have to be dropped before references are decoded, or the escaped <i> would vanish too.
    // A < that opens no tag, an unknown name and a lone & are kept as written.
    QTest::newRow("escaped tags and stray signs stay text")
        << "{ \"number\": 1, \"clue\": \"&lt;i&gt; 5 < 7 &unknown; & <\"" + cells << QStringLiteral("<i> 5 < 7 &unknown; & <")
        << QStringList{};
    // The doubled backslash leaves a JSON escape in the file: И followed by a combining breve. It
    // has to be composed into the single letter Й.
    QTest::newRow("a decomposed Й in a clue")
        << "{ \"number\": 1, \"clue\": \"Йод и И\\u0306од\"" + cells << QStringLiteral("Йод и Йод") << QStringList{};
    QTest::newRow("a plain string with its number") << QByteArray("\"1 Домашнее животное\"")
                                                    << QStringLiteral("Домашнее животное") << QStringList{};
    QTest::newRow("a plain string numbered with a dot") << QByteArray("\"1. <b>Домашнее</b> животное\"")
                                                        << QStringLiteral("Домашнее животное") << QStringList{};
    // With no number to name it by, the clue is reported by its place in the list.
    QTest::newRow("a plain string without a number")
        << QByteArray("\"Домашнее животное\"") << QString()
        << QStringList{QStringLiteral("1-й вопрос по горизонтали (нет номера)")};
    // The small puzzle's numbers end at 3, so 7 matches no word.
    QTest::newRow("a plain string numbered for no word")
        << QByteArray("\"7 Домашнее животное\"") << QString()
        << QStringList{QStringLiteral("7 по горизонтали (в сетке нет такого слова)")};
}

void IpuzTest::importedCluesAreWhatTheClueBoxShows()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, box);
    QFETCH(QStringList, notStored);
    const sheet::ImportPlan plan = sheet::planImport(readOrFail(smallPuzzleWithFirstClueEntry(entry)));
    QCOMPARE(plan.clues[0], box);
    QCOMPARE(plan.notStored, notStored);
    // An odd entry must not disturb the clues that follow it.
    QCOMPARE(plan.clues[3], QStringLiteral("Бог грома"));
}

void IpuzTest::decomposedLettersAreReadAsTheirCapitals_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QString>("letter");
    QTest::newRow("И + breve") << QByteArray("\"И\\u0306\"") << QStringLiteral("Й");
    QTest::newRow("и + breve") << QByteArray("\"и\\u0306\"") << QStringLiteral("Й");
    QTest::newRow("Е + diaeresis") << QByteArray("\"Е\\u0308\"") << QStringLiteral("Ё");
    // The combining mark stands here as its two UTF-8 bytes, not as a JSON escape; both spellings
    // have to give the same letter.
    QTest::newRow("е + diaeresis, as UTF-8") << QByteArray("\"е\xcc\x88\"") << QStringLiteral("Ё");
    QTest::newRow("an object's value") << QByteArray("{ \"value\": \"И\\u0306\" }") << QStringLiteral("Й");
}

void IpuzTest::decomposedLettersAreReadAsTheirCapitals()
{
    QFETCH(QByteArray, cell);
    QFETCH(QString, letter);
    // This text occurs in the solution's first row alone, since the puzzle grid holds numbers and
    // blocks.
    const QByteArray bytes =
        withReplaced(test::fixture(QStringLiteral("small_puzzle.ipuz")), "[\"К\", \"О\", \"Т\"]", "[" + cell + ", \"О\", \"Т\"]");
    const sheet::IpuzCrossword crossword = readOrFail(bytes);
    QCOMPARE(crossword.letters[0], letter);
    // The composed letter has to reach the word as well: Й in place of К gives ЙОТ, still three
    // characters long.
    QCOMPARE(sheet::planImport(crossword).words.front().text, letter + QStringLiteral("ОТ"));
}

// Apart from the input that is not an ipuz object at all and the oversized one, the rows start
// from the accepted small puzzle and spoil one thing, so that the refusal can be traced to it. The
// expected texts are fragments of the message.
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
    // The rows are still three cells long here, yet the message is about the size: the limit is
    // checked before the rows are measured.
    QTest::newRow("16 wide") << withReplaced(good, "\"width\": 3", "\"width\": 16")
                             << QStringLiteral("Сетка кроссворда 16 × 3 больше");
    QTest::newRow("no size") << withReplaced(good, "\"height\": 3", "\"height\": 0")
                             << QStringLiteral("размеры сетки");
    // Both grids disagree with this width, and the message names the solution, so that one is
    // measured first.
    QTest::newRow("rows of another width") << withReplaced(good, "\"width\": 3", "\"width\": 2")
                                           << QStringLiteral("По полю dimensions сетка 2 × 3 (ширина × высота), а в "
                                                             "поле solution в строке 1 клеток: 3.");
    QTest::newRow("fewer rows than dimensions says") << withReplaced(good, "\"height\": 3", "\"height\": 4")
                                                     << QStringLiteral("По полю dimensions сетка 3 × 4 (ширина × "
                                                                       "высота), а в поле solution строк: 3.");
    QTest::newRow("a puzzle row of another length") << withReplaced(good, "[0, \"#\", 0]", "[0, \"#\"]")
                                                    << QStringLiteral("а в поле puzzle в строке 2 клеток: 2.");
    QTest::newRow("a block in the puzzle over a letter of the solution")
        << withReplaced(good, "[1, 0, 2]", "[1, \"#\", 2]")
        << QStringLiteral("В сетке (поле puzzle) на месте строка 1, столбец 2 нет клетки для буквы, а в решении (поле "
                          "solution) там стоит буква О: файл противоречит сам себе.");
    QTest::newRow("a block written as a cell object") << withReplaced(good, "[3, 0, 0]", "[3, 0, { \"cell\": \"#\" }]")
                                                      << QStringLiteral("на месте строка 3, столбец 3 нет клетки для "
                                                                        "буквы, а в решении (поле solution) там стоит буква Р");
    QTest::newRow("an omitted puzzle cell over a letter") << withReplaced(good, "[3, 0, 0]", "[3, null, 0]")
                                                          << QStringLiteral("на месте строка 3, столбец 2 нет клетки");
    // The first replacement changes the block field along with the grid cells, so the file
    // declares * as its sign. The reader has to go by that field and not by a fixed #.
    QTest::newRow("the file's own block sign in the puzzle over a letter")
        << withReplaced(withReplaced(good, "\"#\"", "\"*\""), "[1, 0, 2]", "[1, \"*\", 2]")
        << QStringLiteral("на месте строка 1, столбец 2 нет клетки");
    // The new letter is a Latin O, which looks the same as the Cyrillic О it replaces.
    QTest::newRow("a Latin letter") << withReplaced(good, "\"О\", \"Т\"", "\"O\", \"Т\"")
                                    << QStringLiteral("строка 1, столбец 2) стоит «O»");
    QTest::newRow("two letters in a cell") << withReplaced(good, "\"Р\"", "\"РЫ\"")
                                           << QStringLiteral("строка 3, столбец 3) стоит «РЫ»");
    QTest::newRow("a number") << withReplaced(good, "\"Р\"", "7") << QStringLiteral("стоит не буква");
    // Р and breve have no composed form, so the cell still holds two characters after composing
    // and is refused.
    QTest::newRow("a mark that composes with no letter") << withReplaced(good, "\"Р\"", "\"Р\\u0306\"")
                                                         << QStringLiteral("стоит «Р\u0306»");
    // Spaces alone are not JSON either; that the message speaks of the size shows that the length
    // is checked before parsing.
    QTest::newRow("too large") << QByteArray(sheet::kMaxIpuzBytes + 1, ' ') << QStringLiteral("больше 1024 КиБ");
}

void IpuzTest::refusedFilesGetAMessage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const Result<sheet::IpuzCrossword> result = sheet::readIpuz(bytes);
    QVERIFY(!result.ok());
    const QString text = result.error().text;
    // On failure the whole message is printed, since the bare condition would not show what the
    // reader said.
    QVERIFY2(text.contains(message), qPrintable(text));
}

// No application object is created; the tests run without an event loop or a window.
QTEST_APPLESS_MAIN(IpuzTest)
#include "tst_ipuz.moc"
