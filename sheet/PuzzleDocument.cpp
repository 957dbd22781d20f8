/*
 * Builds the read-only picture of a stored puzzle that the sheets and the export work from.
 * documentOf() takes the letters from a form filled by loadRecords(), while the numbered words and
 * their cells are worked out from the records themselves. The members then answer questions about
 * single cells and numbers by searching those arrays.
 */
#include "PuzzleDocument.h"

#include "OpenCommand.h"

#include <QList>

#include <algorithm>

namespace krossvord::sheet {

namespace {

// The cells Open writes the record's letters into: one per character from the start cell on,
// none past the last cell, none at all when the start lies off the grid.
std::vector<int> cellsOf(const storage::WordRecord &record)
{
    std::vector<int> cells;
    if (record.row < 0 || record.row >= kGridSide || record.column < 0 || record.column >= kGridSide)
        return cells;
    const int step = record.direction == storage::kAcross ? 1 : kGridSide;
    // Counts code points, so a character that takes two QChars still fills one cell.
    const auto characters = static_cast<int>(record.text.toUcs4().size());
    // The bound is the grid, not the row: with 15 columns, a down word starting at cell 210 keeps
    // that cell alone, as 225 is past the end.
    for (int k = 0, cell = record.row * kGridSide + record.column; k < characters && cell < kCellCount;
         ++k, cell += step)
        cells.push_back(cell);
    return cells;
}

}  // namespace

PuzzleDocument documentOf(const std::vector<storage::StoredRecord> &records, const std::vector<QString> &clueLines)
{
    PuzzleDocument document;

    // The letters exactly as Open puts them on an empty grid.
    FormState grid;
    solve::loadRecords(grid, records);
    for (int cell = 0; cell < kCellCount; ++cell)
        document.letters[cell] = grid.Label1[cell].caption;

    const std::size_t numbered = std::min(records.size(), std::size_t{kMarkerCount});
    // The number comes from the position in the table, so a skipped record still uses up its
    // number: if the second of three is empty, the words are 1 and 3.
    for (std::size_t position = 0; position < numbered; ++position) {
        const storage::StoredRecord &record = records[position];
        if (!record || (record->direction != storage::kAcross && record->direction != storage::kDown))
            continue;
        const int start = record->row * kGridSide + record->column;
        if (start < 0 || start >= kCellCount)
            continue;
        document.words.push_back(
            {static_cast<int>(position) + 1, record->direction, start, record->text, cellsOf(*record)});
    }

    // Copies no more lines than there are boxes, and leaves the boxes without a line empty.
    const std::size_t filled = std::min(clueLines.size(), std::size_t{kClueCount});
    std::copy_n(clueLines.begin(), filled, document.clues.begin());
    return document;
}

// The result is in ascending order because documentOf() adds the words by rising number.
std::vector<int> PuzzleDocument::numbersAt(int cell) const
{
    std::vector<int> numbers;
    for (const NumberedWord &word : words)
        if (word.firstCell == cell)
            numbers.push_back(word.number);
    return numbers;
}

QString PuzzleDocument::clueOf(int number) const
{
    // Numbers start at 1 and boxes at 0; a number without a box gives an empty clue instead of
    // reading past the array.
    return number >= 1 && number <= kClueCount ? clues[number - 1] : QString();
}

bool PuzzleDocument::hasCells() const
{
    return std::any_of(letters.begin(), letters.end(), [](const QString &letter) { return !letter.isEmpty(); });
}

}  // namespace krossvord::sheet
