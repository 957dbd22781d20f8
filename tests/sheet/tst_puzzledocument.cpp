// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFixtures.h"
#include "sheet/PuzzleDocument.h"

#include <QTest>

using namespace krossvord;

// Checks how stored word records and clues become a puzzle document with numbered words, letters
// by cell and clues by number. Cells are indexed row by row in rows of 15, so index 17 is row 1,
// column 2. The documents come from the shared fixtures or, in the last test, from records passed
// straight to documentOf. Each test builds its own, so the order of the tests does not matter.
class PuzzleDocumentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordPositionIsTheNumberAndTheDirectionIsTheStoredOne();
    void aSharedFirstCellCarriesBothNumbersLowestFirst();
    void onlyTheFirst64RecordsAreNumberedButAllLettersStand();
    void emptyBoxesAndNumbersPast35HaveNoClue();
    void unreadableAndOtherDirectionRecordsKeepTheirNumberUnused();
};

void PuzzleDocumentTest::recordPositionIsTheNumberAndTheDirectionIsTheStoredOne()
{
    const sheet::PuzzleDocument document = test::smallPuzzle();
    QCOMPARE(document.words.size(), std::size_t{4});
    // The list fixes the order as well: a word's number is its place among the records, counted
    // from 1, and its cells step by 1 across and by 15 down.
    const std::vector<NumberedWord> expected{
        {1, Direction::Across, 0, QStringLiteral("КОТ"), {0, 1, 2}},
        {2, Direction::Across, 30, QStringLiteral("ТИР"), {30, 31, 32}},
        {3, Direction::Down, 0, QStringLiteral("КИТ"), {0, 15, 30}},
        {4, Direction::Down, 2, QStringLiteral("ТОР"), {2, 17, 32}},
    };
    QVERIFY(document.words == expected);
    QCOMPARE(document.letters[16], QString());
    QCOMPARE(document.letters[31], QStringLiteral("И"));
    QCOMPARE(document.clueOf(3), QStringLiteral("Морской великан"));
}

void PuzzleDocumentTest::aSharedFirstCellCarriesBothNumbersLowestFirst()
{
    const sheet::PuzzleDocument document = test::smallPuzzle();
    QCOMPARE(document.numbersAt(0), (std::vector<int>{1, 3}));
    QCOMPARE(document.numbersAt(2), (std::vector<int>{4}));
    QCOMPARE(document.numbersAt(1), (std::vector<int>{}));
}

void PuzzleDocumentTest::onlyTheFirst64RecordsAreNumberedButAllLettersStand()
{
    const sheet::PuzzleDocument document = test::fullGridPuzzle();
    QCOMPARE(document.words.size(), std::size_t{kMarkerCount});
    QCOMPARE(document.words.back().number, kMarkerCount);
    QCOMPARE(test::fullGridRecords().size(), std::size_t{100});
    // The last down word, number 100, has no number but its letters stand.
    QCOMPARE(document.letters[cellIndex(13, 13)], QStringLiteral("Й"));
    QVERIFY(document.numbersAt(cellIndex(12, 13)).empty());
}

void PuzzleDocumentTest::emptyBoxesAndNumbersPast35HaveNoClue()
{
    const sheet::PuzzleDocument small = test::smallPuzzle();
    // Number 2 belongs to a word with an empty clue box, number 5 to no word of this puzzle; both
    // give an empty string.
    QCOMPARE(small.clueOf(2), QString());
    QCOMPARE(small.clueOf(5), QString());
    const sheet::PuzzleDocument full = test::fullGridPuzzle();
    QCOMPARE(full.clueOf(35), QStringLiteral("Вопрос номер 35 о слове из сетки"));
    QCOMPARE(full.clueOf(36), QString());
    QCOMPARE(full.clueOf(64), QString());
}

void PuzzleDocumentTest::unreadableAndOtherDirectionRecordsKeepTheirNumberUnused()
{
    // Only the third record becomes a word: the first is unreadable and the second stores a
    // direction that is not taken. Both still use up a number, so the survivor is 3, and its first
    // cell is 1 * 15 + 1 = 16.
    const std::vector<storage::StoredRecord> records{
        std::nullopt,
        storage::WordRecord{QStringLiteral("ДОМ"), 1, 1, 3},
        storage::WordRecord{QStringLiteral("ДОМ"), 1, 1, storage::kAcross},
    };
    const sheet::PuzzleDocument document = sheet::documentOf(records, {});
    QCOMPARE(document.words.size(), std::size_t{1});
    QCOMPARE(document.words.front().number, 3);
    QCOMPARE(document.numbersAt(16), (std::vector<int>{3}));
}

QTEST_APPLESS_MAIN(PuzzleDocumentTest)
#include "tst_puzzledocument.moc"
