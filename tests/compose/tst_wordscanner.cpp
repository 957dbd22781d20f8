/*
 * Checks how words are read off the grid and in which order they are numbered. Cells are first
 * copied into strGrid by captureGrid, then ScanAcross reads that copy and fills a WordList with
 * the across words row by row, followed by the down words column by column. The helpers scan and
 * describe wrap this path, so that a table row can give a small grid and the expected words as
 * text. A run of two or more letters is a word.
 */
#include "compose/WordScanner.h"
#include "state/FormState.h"
#include "support/GridPicture.h"

#include <QTest>

using namespace krossvord;
using namespace krossvord::compose;

namespace {

// "КОТ 0 0 1": text, row, column, direction, so that a failing row shows the words side by side.
QStringList describe(const WordList &words)
{
    QStringList lines;
    for (const PlacedWord &word : words)
        lines.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(word.text)
                         .arg(word.row)
                         .arg(word.column)
                         .arg(directionCode(word.direction)));
    // The direction code is 1 for across and 2 for down, as in "КИТ 0 0 2".
    return lines;
}

// The capture must come first, because the scan does not look at the cells. One call to ScanAcross
// yields the down words too. The state is not const, since the capture is stored in it.
WordList scan(FormState &state)
{
    WordList words;
    captureGrid(state);
    ScanAcross(state, words);
    return words;
}

}  // namespace

// Finding and numbering the words of the grid: across words first, then down words.
class WordScannerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wordsAreFoundInNumberingOrder_data();
    void wordsAreFoundInNumberingOrder();
    void captureCopiesEveryCellByRowAndColumn();
    void scansReadTheCaptureNotTheCells();
    void aCellHoldingACharacterBeyondTheBmpIsOneCell();
};

void WordScannerTest::wordsAreFoundInNumberingOrder_data()
{
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("empty grid") << QStringList{} << QStringList{};
    // Runs of one letter are not words in either direction, at the edges and corners included.
    QTest::newRow("single letters") << QStringList{
        "А.Б...........В",
        "...............",
        "..Г.Д..........",
        "...............",
        "..............Е",
    } << QStringList{};
    // Cell 0 begins two words, and the across one gets the lower number.
    QTest::newRow("worked example") << QStringList{
        "КОТ",
        "И",
        "Т",
    } << QStringList{"КОТ 0 0 1", "КИТ 0 0 2"};
    QTest::newRow("letters of an across word make no down word") << QStringList{
        "",
        "...СОН",
    } << QStringList{"СОН 1 3 1"};
    QTest::newRow("letters of a down word make no across word") << QStringList{
        "......Д",
        "......О",
        "......М",
    } << QStringList{"ДОМ 0 6 2"};
    QTest::newRow("full row") << QStringList{
        "",
        "АБВГДЕЖЗИКЛМНОП",
    } << QStringList{"АБВГДЕЖЗИКЛМНОП 1 0 1"};
    QTest::newRow("full column") << QStringList{
        ".А", ".Б", ".В", ".Г", ".Д", ".Е", ".Ж", ".З", ".И", ".К", ".Л", ".М", ".Н", ".О", ".П",
    } << QStringList{"АБВГДЕЖЗИКЛМНОП 0 1 2"};
    // ВГД ends at the edge with no empty cell after it, so the end of the row has to close it
    // before ЕЖ begins.
    QTest::newRow("row end run comes after its row, before the next") << QStringList{
        "", "", "",
        "АБ..........ВГД",
        "ЕЖ",
    } << QStringList{"АБ 3 0 1", "ВГД 3 12 1", "ЕЖ 4 0 1", "АЕ 3 0 2", "БЖ 3 1 2"};
    // Б is cell 14 and В is cell 15, neighbours by index but in different rows. The same holds for
    // Д in cell 44 and Е in cell 45, which stay single letters.
    QTest::newRow("runs at row ends are never joined") << QStringList{
        ".............АБ",
        "ВГ.............",
        "..............Д",
        "Е..............",
    } << QStringList{"АБ 0 13 1", "ВГ 1 0 1"};
    // Я in cell 224 ends an across and a down word, with no further cell to close either of them.
    QTest::newRow("run at the bottom-right cell is the last both ways") << QStringList{
        "АБ",
        "", "", "", "", "", "", "", "", "", "", "",
        "..............Д",
        "..............Е",
        "............ВГЯ",
    } << QStringList{"АБ 0 0 1", "ВГЯ 14 12 1", "ДЕЯ 12 14 2"};
    // The same for columns: АБ ends column 0 and ВГ starts column 1, yet they must not become
    // АБВГ. Е at the foot of column 2 and Ж at the top of column 3 stay single.
    QTest::newRow("runs at column ends are never joined") << QStringList{
        ".В.Ж", ".Г", "", "", "", "", "", "", "", "", "", "", "",
        "А",
        "Б.Е",
    } << QStringList{"АБ 13 0 2", "ВГ 0 1 2"};
}

void WordScannerTest::wordsAreFoundInNumberingOrder()
{
    QFETCH(QStringList, grid);
    QFETCH(QStringList, words);
    FormState state;
    test::setGrid(state, grid);
    QCOMPARE(describe(scan(state)), words);
    // The scan must leave the word counter at zero, ready for the next one.
    QCOMPARE(state.intWord, qint16(0));
}

void WordScannerTest::captureCopiesEveryCellByRowAndColumn()
{
    FormState state;
    // A different caption in each cell makes swapped indices show: row 1, column 0 must hold 15,
    // while row 0, column 1 holds 1.
    for (int i = 0; i < kCellCount; ++i)
        state.Label1[i].caption = QString::number(i);
    captureGrid(state);
    for (int row = 0; row < kGridSide; ++row)
        for (int column = 0; column < kGridSide; ++column)
            QCOMPARE(state.strGrid[row][column], QString::number(cellIndex(row, column)));
}

void WordScannerTest::scansReadTheCaptureNotTheCells()
{
    FormState state;
    test::setGrid(state, {"ДА"});
    captureGrid(state);
    // The cells change after the capture, so finding НЕТ here would mean that the scan read them
    // directly.
    test::setGrid(state, {"НЕТ"});
    WordList words;
    ScanAcross(state, words);
    QCOMPARE(describe(words), QStringList{"ДА 0 0 1"});
}

void WordScannerTest::aCellHoldingACharacterBeyondTheBmpIsOneCell()
{
    // Only Open can put such a character into a cell, from a table written by another program.
    FormState state;
    // This character takes two UTF-16 units, so a caption's length is 2 for one cell. Two such
    // cells must give one word starting at column 13, with both units of each character kept.
    const QString wide = QString::fromUcs4(U"\U0001D538");
    state.Label1[13].caption = wide;
    state.Label1[14].caption = wide;
    QCOMPARE(describe(scan(state)), QStringList{wide + wide + QStringLiteral(" 0 13 1")});
}

QTEST_GUILESS_MAIN(WordScannerTest)
#include "tst_wordscanner.moc"
