// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/Grid.h"
#include "words/Dictionary.h"
#include "words/SlotSuggestions.h"

#include <QTest>

using namespace krossvord;
using namespace krossvord::words;

namespace {

// The eight words that the expected lists of the table below are worked out from: a word added
// here can appear in many rows. They are out of alphabetical order, while the results are expected
// in it. ЁЖ and КОТЁЛ serve the rows about Е and Ё.
const std::vector<QString> kDerived{"КОТ", "КИТ", "ТОК", "ЛОТОК", "КОТЁЛ", "ОК", "ЁЖ", "УЖ"};

// Up to 15 rows of up to 15 characters: '.' an empty cell, '#' a hidden one, a letter a placed one.
SlotGrid gridOf(const QStringList &rows)
{
    // Cells that the rows don't reach keep SlotGrid's defaults. The tests rely on those being open
    // and empty, so an empty list of rows is an empty grid.
    SlotGrid grid;
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            const QChar c = rows[row][column];
            const int cell = cellIndex(row, column);
            grid.open[cell] = c != u'#';
            // A null QChar stands for no letter, in an empty cell and in a hidden one alike; just
            // open tells the two apart.
            grid.letters[cell] = c == u'.' || c == u'#' ? QChar() : c;
        }
    }
    return grid;
}

// "WORD@row,column", an own word with a leading '+'.
QStringList described(const Dictionary &dictionary, const std::vector<Suggestion> &suggestions)
{
    QStringList lines;
    for (const Suggestion &s : suggestions) {
        // The cell shown is where the word starts, which may lie before the cursor.
        lines.append(QStringLiteral("%1%2@%3,%4")
                         .arg(s.own ? QStringLiteral("+") : QString(), dictionary.word(s.wordId))
                         .arg(cellRow(s.firstCell))
                         .arg(cellColumn(s.firstCell)));
    }
    return lines;
}

}  // namespace

// The table checks which words fit and where they start, on small grids; the last test checks the
// order of a long result, with scores that the table's dictionary doesn't give.
class SlotSuggestionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theWordsThatFitTheCursorsSlotComeInOrder_data();
    void theWordsThatFitTheCursorsSlotComeInOrder();
    void everyStartOfEveryWordComesByScoreThenCrossingsThenCell();
};

void SlotSuggestionsTest::theWordsThatFitTheCursorsSlotComeInOrder_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("yoApart");

    QTest::newRow("left edge: every length from the first cell, in the dictionary's order")
        << QStringList{} << 0 << 0 << false << QStringList{}
        << QStringList{"ЁЖ@0,0", "КИТ@0,0", "КОТ@0,0", "КОТЁЛ@0,0", "ЛОТОК@0,0", "ОК@0,0", "ТОК@0,0", "УЖ@0,0"} << false;
    // A word must cover the cursor's cell in row 14, the last one, so it starts at 14 less its
    // length plus 1: ОК at 13, КОТ at 12, ЛОТОК at 10.
    QTest::newRow("bottom edge, down: the words that end on the last row")
        << QStringList{} << 14 << 3 << true << QStringList{}
        << QStringList{"ЁЖ@13,3", "КИТ@12,3", "КОТ@12,3", "КОТЁЛ@10,3", "ЛОТОК@10,3", "ОК@13,3", "ТОК@12,3", "УЖ@13,3"} << false;
    // The slot is two cells long, which leaves the two-letter words, and these have to start at
    // column 0 to reach the cursor.
    QTest::newRow("a hidden cell ends the slot")
        << QStringList{"..#"} << 0 << 1 << false << QStringList{}
        << QStringList{"ЁЖ@0,0", "ОК@0,0", "УЖ@0,0"} << false;
    // The second letter lands above the К and must make a word down with it. ОК is the one such
    // word, so the second letter is О, and КИТ drops out.
    QTest::newRow("a letter beside a placed one must make a word with it")
        << QStringList{"", ".К"} << 0 << 0 << false << QStringList{}
        << QStringList{"КОТ@0,0", "КОТЁЛ@0,0", "ЛОТОК@0,0", "ТОК@0,0"} << false;
    // The second letter stands between К and Т: КИТ and КОТ allow И or О there, which lets КИТ in
    // again.
    QTest::newRow("a letter between two placed ones must make a word with both")
        << QStringList{".К", "", ".Т"} << 1 << 0 << false << QStringList{}
        << QStringList{"КИТ@1,0", "КОТ@1,0", "КОТЁЛ@1,0", "ЛОТОК@1,0", "ТОК@1,0"} << false;
    // Words of three letters or more need Т third, which refuses ТОК. A two-letter word would end
    // right against the Т and run on into it.
    QTest::newRow("a placed letter is crossed, and no word ends just before it")
        << QStringList{"..Т"} << 0 << 0 << false << QStringList{}
        << QStringList{"КИТ@0,0", "КОТ@0,0", "КОТЁЛ@0,0", "ЛОТОК@0,0"} << false;
    // From column 0 a word needs the pattern К?Т; from column 1 it would follow the К directly;
    // from column 2 it needs Т first, which is ТОК.
    QTest::newRow("no word starts just after a letter")
        << QStringList{"К.Т"} << 0 << 2 << false << QStringList{}
        << QStringList{"КИТ@0,0", "КОТ@0,0", "КОТЁЛ@0,0", "ТОК@0,2"} << false;
    // КОТ is already there in full and would add nothing, while КОТЁЛ adds Ё and Л.
    QTest::newRow("the cursor cell already full: a word needs a new letter")
        << QStringList{"КОТ"} << 0 << 1 << false << QStringList{}
        << QStringList{"КОТЁЛ@0,0"} << false;
    // ТОК is in both lists but is offered once, as an own word.
    QTest::newRow("the composer's own words first")
        << QStringList{} << 0 << 0 << false << QStringList{"ТОК"}
        << QStringList{"+ТОК@0,0", "ЁЖ@0,0", "КИТ@0,0", "КОТ@0,0", "КОТЁЛ@0,0", "ЛОТОК@0,0", "ОК@0,0", "УЖ@0,0"} << false;
    QTest::newRow("the cursor on a hidden cell") << QStringList{"#"} << 0 << 0 << false << QStringList{} << QStringList{} << false;
    QTest::newRow("a letter outside the alphabet fits no word")
        << QStringList{"..Q"} << 0 << 0 << false << QStringList{} << QStringList{} << false;
    // The fourth letter of КОТЁЛ meets the placed Е. Three-letter words would end just before it
    // and are refused; two-letter ones leave a gap.
    QTest::newRow("Е and Ё one letter: a placed Е takes a word's Ё")
        << QStringList{"...Е"} << 0 << 0 << false << QStringList{}
        << QStringList{"ЁЖ@0,0", "КОТЁЛ@0,0", "ОК@0,0", "УЖ@0,0"} << false;
    QTest::newRow("Е and Ё apart: a placed Е takes only Е")
        << QStringList{"...Е"} << 0 << 0 << false << QStringList{}
        << QStringList{"ЁЖ@0,0", "ОК@0,0", "УЖ@0,0"} << true;
    // The fourth letter of ВЕТЕР meets the Ё. In the next row, with the letters apart, it drops
    // out and КОТЁЛ stays.
    QTest::newRow("Е and Ё one letter: a placed Ё takes a word's Е")
        << QStringList{"...Ё"} << 0 << 0 << false << QStringList{"ВЕТЕР"}
        << QStringList{"+ВЕТЕР@0,0", "ЁЖ@0,0", "КОТЁЛ@0,0", "ОК@0,0", "УЖ@0,0"} << false;
    QTest::newRow("Е and Ё apart: a placed Ё takes only Ё")
        << QStringList{"...Ё"} << 0 << 0 << false << QStringList{"ВЕТЕР"}
        << QStringList{"ЁЖ@0,0", "КОТЁЛ@0,0", "ОК@0,0", "УЖ@0,0"} << true;
    // Here the rule works on the crossing word: the second letter of ВЕК stands above Ж, and ЕЖ
    // down passes as ЁЖ.
    QTest::newRow("Е and Ё one letter: a new Е makes ЁЖ across with a placed Ж")
        << QStringList{"", ".Ж"} << 0 << 0 << false << QStringList{"ВЕК"} << QStringList{"+ВЕК@0,0"} << false;
    QTest::newRow("Е and Ё apart: ЕЖ is no word")
        << QStringList{"", ".Ж"} << 0 << 0 << false << QStringList{"ВЕК"} << QStringList{} << true;
}

void SlotSuggestionsTest::theWordsThatFitTheCursorsSlotComeInOrder()
{
    QFETCH(QStringList, rows);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, down);
    QFETCH(QStringList, own);
    QFETCH(QStringList, expected);
    QFETCH(bool, yoApart);
    const Dictionary dictionary(kDerived, std::vector<QString>(own.begin(), own.end()));
    const SlotSuggestions found = suggestForSlot(dictionary, gridOf(rows), cellIndex(row, column),
                                                 down ? Direction::Down : Direction::Across,
                                                 yoApart ? YoMatching::Apart : YoMatching::Same);
    // The lists are compared in order, so a right set of words in a wrong order fails.
    QCOMPARE(described(dictionary, found.fitting), expected);
}

// Makes a result of thousands of entries, so that a limit on its length or a lost start would
// show, and then looks at its first few to check the order.
void SlotSuggestionsTest::everyStartOfEveryWordComesByScoreThenCrossingsThenCell()
{
    // 33 × 33 three-letter words, each fitting three starts around the middle of an empty row.
    std::vector<QString> words;
    for (int a = 0; a < kAlphabetSize; ++a) {
        for (int b = 0; b < kAlphabetSize; ++b)
            words.push_back(QString(alphabetLetter(a)) + alphabetLetter(b) + u'А');
    }
    // ЯЯА scores highest, so it comes first of all.
    std::vector<int> scores(words.size(), 10);
    // The last word pushed has Я for both loop letters, and scores run parallel to words, so this
    // is the score of ЯЯА.
    scores.back() = 90;
    const Dictionary dictionary(WordLists{words, scores, {}, {}});
    const SlotSuggestions found = suggestForSlot(dictionary, SlotGrid{}, cellIndex(7, 7), Direction::Across);
    // A three-letter word covers column 7 from columns 5, 6 and 7, so 1089 words give 3267
    // suggestions.
    QCOMPARE(found.fitting.size(), std::size_t{3 * kAlphabetSize * kAlphabetSize});
    QCOMPARE(dictionary.word(found.fitting.front().wordId), QStringLiteral("ЯЯА"));
    QCOMPARE(found.fitting[0].firstCell, cellIndex(7, 5));
    QCOMPARE(found.fitting[1].firstCell, cellIndex(7, 6));
    // The starts of ЯЯА take places 0 to 2. The rest all score 10, so the alphabet decides and ААА
    // comes next.
    QCOMPARE(dictionary.word(found.fitting[3].wordId), QStringLiteral("ААА"));

    // A start that crosses a placed letter comes before the word's other starts.
    SlotGrid grid;
    grid.letters[cellIndex(7, 8)] = u'А';
    const SlotSuggestions crossing = suggestForSlot(dictionary, grid, cellIndex(7, 7), Direction::Across);
    QCOMPARE(dictionary.word(crossing.fitting.front().wordId), QStringLiteral("ЯЯА"));
    // From column 6 the third letter of ЯЯА falls on column 8, where the placed А is.
    QCOMPARE(crossing.fitting.front().firstCell, cellIndex(7, 6));
    QCOMPARE(crossing.fitting.front().crossed, 1);
}

// Starts the tests without a GUI application, as the suggestions are worked out from plain data.
QTEST_GUILESS_MAIN(SlotSuggestionsTest)
#include "tst_slotsuggestions.moc"
