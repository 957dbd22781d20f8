// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberingCases.h"
#include "compose/WordScanner.h"
#include "state/FormState.h"
#include "support/GridPicture.h"

#include <QTest>

using namespace krossvord;
using namespace krossvord::compose;

namespace {

// Tests how words are read off the grid. Scanning takes two steps that must run in this order:
// captureGrid copies the cell captions into state.strGrid, and ScanAcross then builds the word
// list from that copy. The helper here does both on a fresh list, while the tests further down run
// them apart to pin what each one reads.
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
    test::addNumberingRows();
}

void WordScannerTest::wordsAreFoundInNumberingOrder()
{
    QFETCH(QStringList, grid);
    QFETCH(QStringList, words);
    FormState state;
    test::setGrid(state, grid);
    QCOMPARE(test::describe(scan(state)), words);
    // Whatever number of words was found, intWord must read 0 after the scan.
    QCOMPARE(state.intWord, qint16(0));
}

void WordScannerTest::captureCopiesEveryCellByRowAndColumn()
{
    FormState state;
    // Each caption is the cell's own index, so swapped rows and columns would show: row 0, column
    // 1 must hold 1, not 15.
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
    // The cells now say НЕТ, but the copy still says ДА.
    test::setGrid(state, {"НЕТ"});
    WordList words;
    ScanAcross(state, words);
    QCOMPARE(test::describe(words), QStringList{"ДА 0 0 1"});
}

void WordScannerTest::aCellHoldingACharacterBeyondTheBmpIsOneCell()
{
    // Only Open can put such a character into a cell, from a table written by another program.
    FormState state;
    // This character takes two UTF-16 units in a QString. The word is thus four units long but
    // covers two cells, 13 and 14, and a scan that counted units would misjudge it.
    const QString wide = QString::fromUcs4(U"\U0001D538");
    state.Label1[13].caption = wide;
    state.Label1[14].caption = wide;
    QCOMPARE(test::describe(scan(state)), QStringList{wide + wide + QStringLiteral(" 0 13 1")});
}

QTEST_GUILESS_MAIN(WordScannerTest)
#include "tst_wordscanner.moc"
