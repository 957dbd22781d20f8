// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetContent.h"

#include "SheetMessages.h"
#include "puzzle/Grid.h"

#include <QStringList>

#include <algorithm>

namespace krossvord::sheet {

namespace {

bool isWordCell(const PuzzleDocument &document, int row, int column)
{
    // The bounds test comes first because the index is valid only on the grid; a neighbour beyond
    // the edge thus counts as no word cell.
    return onGrid(row, column) && !document.letters[cellIndex(row, column)].isEmpty();
}

}  // namespace

GridFrame frameOf(const PuzzleDocument &document)
{
    // The start values lie outside the grid, so the first letter found replaces all four; `bottom`
    // still at -1 means there was none.
    int top = kGridSide, left = kGridSide, bottom = -1, right = -1;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (document.letters[cell].isEmpty())
            continue;
        top = std::min(top, cellRow(cell));
        bottom = std::max(bottom, cellRow(cell));
        left = std::min(left, cellColumn(cell));
        right = std::max(right, cellColumn(cell));
    }
    if (bottom < 0)
        return {};
    // Both ends count: letters in rows 2 to 5 of column 3 alone give 4 rows and 1 column.
    return {top, left, bottom - top + 1, right - left + 1};
}

bool isFramedHole(const PuzzleDocument &document, int cell)
{
    const int row = cellRow(cell);
    const int column = cellColumn(cell);
    return document.letters[cell].isEmpty() && isWordCell(document, row - 1, column) &&
           isWordCell(document, row + 1, column) && isWordCell(document, row, column - 1) &&
           isWordCell(document, row, column + 1);
}

QString directionHeading(Direction direction)
{
    return direction == Direction::Across ? message::kAcrossHeading : message::kDownHeading;
}

// The pointers lead into `document.words`, so the document must outlive the result and its words
// must not be moved. The order is that of `document.words`; nothing is sorted here.
std::vector<const NumberedWord *> wordsOf(const PuzzleDocument &document, Direction direction)
{
    std::vector<const NumberedWord *> words;
    for (const NumberedWord &word : document.words)
        if (word.direction == direction)
            words.push_back(&word);
    return words;
}

QString shownClue(const PuzzleDocument &document, const NumberedWord &word)
{
    // A word whose number has no clue box gets the dash as well.
    const QString clue = document.clueOf(word.number);
    return clue.isEmpty() ? message::kNoClue : clue;
}

QString answersText(const std::vector<const NumberedWord *> &words)
{
    QStringList answers;
    for (const NumberedWord *word : words)
        answers << QStringLiteral("%1.\u00a0%2").arg(word->number).arg(word->text);
    // An empty list would still give a lone full stop, so callers leave out a direction without
    // words.
    return answers.join(QStringLiteral(", ")) + u'.';
}

}  // namespace krossvord::sheet
