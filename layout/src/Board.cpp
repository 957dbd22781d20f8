// SPDX-License-Identifier: GPL-3.0-or-later
#include "Board.h"

#include "puzzle/Alphabet.h"

#include <algorithm>

namespace krossvord::layout {

namespace {

// Any letter on the grid that no Russian word holds (the grid may come from elsewhere).
constexpr std::uint8_t kForeignLetter = kLetterCodes - 1;

bool isLetter(std::uint8_t letter) { return letter != kNoLetter; }

// A letter as the board holds it: its place in the alphabet, or the foreign mark.
std::uint8_t letterCode(QChar c)
{
    return static_cast<std::uint8_t>(isRussianCapital(c) ? alphabetIndex(c) : kForeignLetter);
}

}  // namespace

// Adding a constant first keeps zero from mapping to zero. Every step can be undone, so two
// different inputs never give the same result; the arithmetic is unsigned, so overflow just wraps.
std::uint64_t mixed(std::uint64_t value)
{
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// A letter code is below kLetterCodes (64), so the number mixed is different for each pair: cell 2
// with letter 5 gives 133. Cells are numbered along the board's side, so hashes compare only
// between boards of one side.
std::uint64_t cellKey(int cell, std::uint8_t letter)
{
    return mixed(static_cast<std::uint64_t>(cell) * kLetterCodes + letter);
}

// The order is kept, so an index here is also the index in `words`. A repeated letter sets its bit
// again: codes 0, 2, 0 give the set 5.
std::vector<WordLetters> wordLetters(const std::vector<QString> &words)
{
    std::vector<WordLetters> result;
    result.reserve(words.size());
    for (const QString &word : words) {
        WordLetters letters;
        for (const QChar c : word) {
            const std::uint8_t index = letterCode(c);
            letters.letters.push_back(index);
            letters.letterSet |= std::uint64_t{1} << index;
        }
        result.push_back(std::move(letters));
    }
    return result;
}


// The board takes the grid's side, so its cell numbers are the grid's. The piece count stays 0
// here, so it counts only pieces begun by later words.
Board Board::ofLetters(const GridChars &letters, const std::vector<PlacedWord> &words)
{
    Board board;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const QChar c = letters[cell];
        if (c.isNull())
            continue;
        const std::uint8_t letter = letterCode(c);
        board.letter_[cell] = letter;
        board.letterSet_ |= std::uint64_t{1} << letter;
        board.hash_ ^= cellKey(cell, letter);
        board.minRow_ = std::min(board.minRow_, cellRow(cell));
        board.maxRow_ = std::max(board.maxRow_, cellRow(cell));
        board.minColumn_ = std::min(board.minColumn_, cellColumn(cell));
        board.maxColumn_ = std::max(board.maxColumn_, cellColumn(cell));
    }
    for (const PlacedWord &word : words) {
        // The scan joins one character a cell, so the text's length counts the word's cells.
        const int start = cellIndex(word.row, word.column);
        for (qsizetype i = 0; i < word.text.size(); ++i)
            board.covered_[letterCell(start, word.direction, static_cast<int>(i))] |= directionBit(word.direction);
    }
    board.wordCount_ = static_cast<int>(words.size());
    board.crossings_ = static_cast<int>(std::count(board.covered_.begin(), board.covered_.end(), std::uint8_t{3}));
    return board;
}

// The first broken rule ends the trial. A refused one may hold half-counted crossings and hash and
// a zero box, so its other fields mean nothing.
Trial Board::tryPlacing(const WordLetters &word, int start, Direction direction) const
{
    Trial trial;
    const int length = static_cast<int>(word.letters.size());
    const int row = rowOf(start);
    const int column = columnOf(start);
    const bool across = direction == Direction::Across;
    const Direction crossing = otherDirection(direction);  // towards a cell's neighbours across the word
    // Past the side, an across word would run on into the next row.
    if ((across ? column : row) + length > side_)
        return trial;
    const int lastRow = across ? row : row + length - 1;
    const int lastColumn = across ? column + length - 1 : column;
    // Matters on a board wider than the grid: last row minus first row equal to kGridSide would
    // already need kGridSide + 1 rows.
    if (!empty()
        && (std::max(maxRow_, lastRow) - std::min(minRow_, row) >= kGridSide
            || std::max(maxColumn_, lastColumn) - std::min(minColumn_, column) >= kGridSide))
        return trial;
    if ((across ? column : row) > 0 && isLetter(letter_[cellAlong(start, direction, -1)]))
        return trial;
    const int end = cellAlong(start, direction, length);  // the cell after the last letter
    // `end` may lie off the board or in the next row, so the bound is tested before the cell is
    // read. A letter there would make the run longer than the word.
    if ((across ? column : row) + length < side_ && isLetter(letter_[end]))
        return trial;
    const int lateral = across ? row : column;
    for (int i = 0; i < length; ++i) {
        const int cell = cellAlong(start, direction, i);
        const std::uint8_t here = letter_[cell];
        if (isLetter(here)) {
            // A cell already covered in this direction would be an overlap along one line, not a
            // crossing.
            if (here != word.letters[i] || (covered_[cell] & directionBit(direction)) != 0)
                return trial;
            if (trial.firstCrossing < 0)
                trial.firstCrossing = cell;
            ++trial.crossings;
            continue;
        }
        // A letter beside a new one would form a crosswise run that is no placed word. Shared
        // cells skip this test, as their neighbours belong to the run already there.
        if ((lateral > 0 && isLetter(letter_[cellAlong(cell, crossing, -1)]))
            || (lateral < side_ - 1 && isLetter(letter_[cellAlong(cell, crossing, 1)])))
            return trial;
        // Shared letters are in the board's hash already; a second XOR would take them out.
        trial.hash ^= cellKey(cell, word.letters[i]);
    }
    trial.allowed = true;
    trial.minRow = row;
    trial.maxRow = lastRow;
    trial.minColumn = column;
    trial.maxColumn = lastColumn;
    return trial;
}

// The trial's figures are applied unchecked, so it must come from this board as it stands: a word
// placed in between would make them stale.
void Board::place(int wordIndex, const WordLetters &word, int start, Direction direction, const Trial &trial)
{
    for (std::size_t i = 0; i < word.letters.size(); ++i) {
        const int cell = cellAlong(start, direction, static_cast<int>(i));
        letter_[cell] = word.letters[i];
        covered_[cell] |= directionBit(direction);
    }
    letterSet_ |= word.letterSet;
    hash_ ^= trial.hash;
    crossings_ += trial.crossings;
    if (trial.crossings == 0)
        ++pieces_;
    ++wordCount_;
    minRow_ = std::min(minRow_, trial.minRow);
    maxRow_ = std::max(maxRow_, trial.maxRow);
    minColumn_ = std::min(minColumn_, trial.minColumn);
    maxColumn_ = std::max(maxColumn_, trial.maxColumn);
    placements_.push_back({wordIndex, start, direction});
}

int Board::area() const
{
    // On an empty board the starting limits would give two negative sides, whose product is a
    // large positive area.
    return empty() ? 0 : (maxRow_ - minRow_ + 1) * (maxColumn_ - minColumn_ + 1);
}

// On an empty board the starting limits lose to the trial's, leaving the word's own box. Letters
// on rows 4–6 and columns 2–8 with a word on rows 6–9 of column 5 give 6 * 7 = 42.
int Board::areaWith(const Trial &trial) const
{
    const int rows = std::max(maxRow_, trial.maxRow) - std::min(minRow_, trial.minRow) + 1;
    const int columns = std::max(maxColumn_, trial.maxColumn) - std::min(minColumn_, trial.minColumn) + 1;
    return rows * columns;
}

}  // namespace krossvord::layout
