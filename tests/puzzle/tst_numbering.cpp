// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberingCases.h"
#include "puzzle/Numbering.h"
#include "puzzle/PlacedWord.h"
#include "puzzle/Puzzle.h"

#include <QStringList>
#include <QTest>

using namespace krossvord;

// Checks how words are found on a grid, numbered and given clues, and how their letters are laid
// back on the cells. The path runs from a grid drawn as lines of text through gridOf to wordsOf or
// puzzleOf, and from a puzzle to numberedWords and lettersOf. Some tests fill the puzzle by hand
// to reach starts and texts that no grid would give. The macro makes a vector of cell indexes
// usable as a column of a test table, so it has to stand before the first such use.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Up to 15 lines of up to 15 letters; '.' is an empty cell.
GridLetters gridOf(const QStringList &rows)
{
    // Cells not written stay empty, so rows may be short or missing and "" stands for an empty
    // row.
    GridLetters letters;
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            if (rows[row][column] != u'.')
                letters[cellIndex(row, column)] = rows[row][column];
    return letters;
}

// A grid of 100 two-letter words: two rows of every three hold five across words of two letters,
// and each pair of rows makes five down words in every column it fills.
GridLetters gridOfManyWords()
{
    QStringList rows;
    // Rows 2, 5, 8, 11 and 14 are empty, which leaves ten filled rows with five across words each,
    // 50 in all. The ten filled columns are cut into five pairs each, giving 50 down words.
    for (int row = 0; row < kGridSide; ++row)
        rows << (row % 3 == 2 ? QString() : QStringLiteral("АБ.ВГ.ДЕ.ЖЗ.ИК."));
    return gridOf(rows);
}

}  // namespace

// The words of a grid in numbering order, their numbers and clues, and where their letters go.
class NumberingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gridWordsComeAcrossFirstThenDown_data();
    void gridWordsComeAcrossFirstThenDown();
    void onlyTheFirstSixtyFourPlacesCarryANumberAndThirtyFiveAClue();
    void aCellStartingTwoWordsCarriesBothNumbersAcrossFirst();
    void emptyPlacesAndStartsOffTheCellsKeepTheOtherNumbers();
    void lettersGoFromTheStartCellOnAndStopAtTheGridsEnd_data();
    void lettersGoFromTheStartCellOnAndStopAtTheGridsEnd();
    void theLaterWordsLetterStandsWhereTwoCoverACell();
};

void NumberingTest::gridWordsComeAcrossFirstThenDown_data()
{
    test::addNumberingRows();
}

void NumberingTest::gridWordsComeAcrossFirstThenDown()
{
    QFETCH(QStringList, grid);
    QFETCH(QStringList, words);
    QCOMPARE(test::describe(wordsOf(gridOf(grid))), words);
}

void NumberingTest::onlyTheFirstSixtyFourPlacesCarryANumberAndThirtyFiveAClue()
{
    const Puzzle puzzle = puzzleOf(gridOfManyWords(), {});
    // There must be more words than numbers, or the limit below would not be reached.
    QCOMPARE(puzzle.words.size(), std::size_t{50 + 50});
    const std::vector<NumberedWord> numbered = numberedWords(puzzle);
    QCOMPARE(numbered.size(), std::size_t{kMarkerCount});
    QCOMPARE(numbered.front().number, 1);
    QCOMPARE(numbered.back().number, 64);
    // Places count from 0 and numbers from 1, so number 64 belongs to place 63.
    QCOMPARE(numbered.back().text, puzzle.words[63]->text);

    QCOMPARE(wordNumber(0), std::optional(1));
    QCOMPARE(wordNumber(63), std::optional(64));
    QCOMPARE(wordNumber(64), std::nullopt);
    // clueBox takes the number of a word, while wordNumber above takes its place. Numbers 1 to 35
    // give boxes 0 to 34, and 0 and 36 lie just outside.
    QCOMPARE(clueBox(0), std::nullopt);
    QCOMPARE(clueBox(1), std::optional(0));
    QCOMPARE(clueBox(35), std::optional(34));
    QCOMPARE(clueBox(36), std::nullopt);
}

void NumberingTest::aCellStartingTwoWordsCarriesBothNumbersAcrossFirst()
{
    ClueTexts clues;
    clues[0] = QStringLiteral("Мурлычет");
    clues[1] = QStringLiteral("Фонтан пускает");
    const Puzzle puzzle = puzzleOf(gridOf({"КОТ", "И", "Т"}), clues);
    // Both words start on cell 0 and keep separate entries. A step down adds 15 to the index,
    // hence 0, 15, 30 for КИТ.
    const std::vector<NumberedWord> expected{
        {1, Direction::Across, 0, QStringLiteral("КОТ"), {0, 1, 2}},
        {2, Direction::Down, 0, QStringLiteral("КИТ"), {0, 15, 30}},
    };
    QCOMPARE(numberedWords(puzzle), expected);
    QCOMPARE(puzzle.clues, clues);
}

void NumberingTest::emptyPlacesAndStartsOffTheCellsKeepTheOtherNumbers()
{
    Puzzle puzzle;
    puzzle.words = {
        std::nullopt,                                              // unreadable or no direction
        PlacedWord{QStringLiteral("ДОМ"), 1, 15, Direction::Across},  // the number on cell 30, no letters
        PlacedWord{QStringLiteral("ЛЕС"), 14, 15, Direction::Down},   // no such cell
        PlacedWord{QString(), 2, 2, Direction::Down},
    };
    // The number is the place plus one, so places 0 and 2 leave gaps and the others stay 2 and 4.
    // ДОМ has 1 * 15 + 15 = 30, a real cell, though its column is off the grid. ЛЕС has 14 * 15 +
    // 15 = 225, one past the last cell, and is dropped.
    const std::vector<NumberedWord> expected{
        {2, Direction::Across, 30, QStringLiteral("ДОМ"), {}},
        {4, Direction::Down, 32, QString(), {}},
    };
    QCOMPARE(numberedWords(puzzle), expected);
    const GridLetters letters = lettersOf(puzzle);
    QVERIFY(std::all_of(letters.begin(), letters.end(), [](const QString &l) { return l.isEmpty(); }));
}

void NumberingTest::lettersGoFromTheStartCellOnAndStopAtTheGridsEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("direction");
    QTest::addColumn<std::vector<int>>("cells");
    // The start is 2 * 15 + 13 = 43. The index simply goes up by one, so cell 45 is already the
    // first of row 3.
    QTest::newRow("across runs on into the next row") << u"ЛАПА"_qs << 2 << 13 << 1 << std::vector<int>{43, 44, 45, 46};
    QTest::newRow("across stops at the last cell") << u"ЛАПА"_qs << 14 << 13 << 1 << std::vector<int>{223, 224};
    // From 13 * 15 + 4 = 199 the next cell is 214, and 229 would lie past 224.
    QTest::newRow("down stops at the last row") << u"ЛАПА"_qs << 13 << 4 << 2 << std::vector<int>{199, 214};
    // Row 2, column 15 would come to index 45, a real cell, so the start has to be checked by row
    // and column and not by index.
    QTest::newRow("column past the edge") << u"ЛАПА"_qs << 2 << 15 << 1 << std::vector<int>{};
    QTest::newRow("negative row") << u"ЛАПА"_qs << -1 << 0 << 2 << std::vector<int>{};
    QTest::newRow("empty text") << QString() << 0 << 0 << 1 << std::vector<int>{};
    // The text has four UTF-16 units but takes three cells, and the pair must reach one cell
    // unsplit.
    QTest::newRow("a pair of surrogates is one letter")
        << QStringLiteral("А\U0001F600Б") << 0 << 0 << 1 << std::vector<int>{0, 1, 2};
}

void NumberingTest::lettersGoFromTheStartCellOnAndStopAtTheGridsEnd()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, direction);
    QFETCH(std::vector<int>, cells);
    // The code is dereferenced without a check, so rows of this table may use just 1 or 2 as
    // direction.
    const PlacedWord word{text, row, column, *directionFromCode(static_cast<qint16>(direction))};
    QCOMPARE(cellsOf(word), cells);
    QString joined;
    forEachPlacedLetter(word, [&joined](int, const QString &letter) { joined += letter; });
    // The letters handed out must be the beginning of the text, in order. How many there are is
    // settled by the comparison of cells above.
    QCOMPARE(joined, text.left(joined.size()));
}

void NumberingTest::theLaterWordsLetterStandsWhereTwoCoverACell()
{
    Puzzle puzzle;
    // The words share cell 2. Т from КОТ is written first and Л from ЛИС replaces it, because the
    // words are laid in the order of the list.
    puzzle.words = {PlacedWord{QStringLiteral("КОТ"), 0, 0, Direction::Across},
                    PlacedWord{QStringLiteral("ЛИС"), 0, 2, Direction::Down}};
    const GridLetters letters = lettersOf(puzzle);
    QCOMPARE(letters[cellIndex(0, 1)], u"О"_qs);
    QCOMPARE(letters[cellIndex(0, 2)], u"Л"_qs);
    QCOMPARE(letters[cellIndex(2, 2)], u"С"_qs);
}

// Runs with a core application, so the test needs no display.
QTEST_GUILESS_MAIN(NumberingTest)
#include "tst_numbering.moc"
