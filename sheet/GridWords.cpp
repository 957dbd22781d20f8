/*
 * Turns letters into words and a stored word into cells, both by the form's own grid rules:
 * wordsOnLetters() fills the captions of a blank form for the scanner, and cellsOf() steps through
 * cell indexes.
 */
#include "GridWords.h"

#include "puzzle/Grid.h"

#include <QList>

namespace krossvord::sheet {

compose::WordList wordsOnLetters(const GridLetters &letters)
{
    FormState grid;
    for (int cell = 0; cell < kCellCount; ++cell)
        grid.Label1[cell].caption = letters[cell];
    return compose::wordsOnGrid(std::move(grid));
}

std::vector<int> cellsOf(const storage::WordRecord &record)
{
    std::vector<int> cells;
    if (!onGrid(record.row, record.column))
        return cells;
    const int step = indexStep(record.direction == storage::kAcross ? Direction::Across : Direction::Down);
    const auto characters = static_cast<int>(record.text.toUcs4().size());
    // Stops at whichever comes first, the end of the text or the end of the grid.
    for (int k = 0, cell = cellIndex(record.row, record.column); k < characters && isCellIndex(cell); ++k, cell += step)
        cells.push_back(cell);
    return cells;
}

}  // namespace krossvord::sheet
