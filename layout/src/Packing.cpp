// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/Packing.h"

#include "BeamSearch.h"

#include "puzzle/Alphabet.h"
#include "puzzle/Numbering.h"

#include <QStringList>

#include <algorithm>

namespace krossvord::layout {

namespace {

// Every word as the first one, across the middle of the working board; the longer first, as they
// leave the most letters to cross, and the seed orders words of one length.
std::vector<Board> firstWords(const std::vector<WordLetters> &words, quint64 seed)
{
    // Indices are sorted rather than the words, because a placement names its word by its index in
    // `words`.
    std::vector<int> order(words.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (words[a].letters.size() != words[b].letters.size())
            return words[a].letters.size() > words[b].letters.size();
        // Both sides depend only on the seed and the index, so the order is the same at every
        // comparison, as std::sort requires, and repeatable for a seed.
        return mixed(seed ^ static_cast<std::uint64_t>(a)) < mixed(seed ^ static_cast<std::uint64_t>(b));
    });
    std::vector<Board> boards;
    for (const int word : order) {
        Board board(kWorkingSide);
        const int length = static_cast<int>(words[word].letters.size());
        // The spare columns are halved, so the word sits in the middle to within one cell.
        const int start = board.cellOf(kWorkingSide / 2, (kWorkingSide - length) / 2);
        const Trial trial = board.tryPlacing(words[word], start, Direction::Across);
        if (!trial.allowed)
            continue;
        board.place(word, words[word], start, Direction::Across, trial);
        boards.push_back(std::move(board));
    }
    return boards;
}

// The word's letters written into the grid at its placement.
void putLetters(GridChars &letters, const Placement &placement, const QString &word)
{
    // Crossing words write their shared cell twice, with the same letter.
    for (qsizetype i = 0; i < word.size(); ++i)
        letters[letterCell(placement.start, placement.direction, static_cast<int>(i))] = word[i];
}

// The layout moved from the working board into the grid, its box in the middle.
Packed centred(const Board &board, const std::vector<QString> &words)
{
    Packed packed;
    packed.crossings = board.crossings();
    // An empty board has no box to measure, so it gives an empty grid with no placements.
    if (board.empty())
        return packed;
    const int rows = board.maxRow() - board.minRow() + 1;
    const int columns = board.maxColumn() - board.minColumn() + 1;
    // The spare rows are halved and the box's own offset taken off: 10 rows from row 12 give (15 -
    // 10) / 2 - 12 = -10, so row 12 lands on row 2, with two free rows above and three below. The
    // box must fit within kGridSide both ways, or cells would fall off the grid.
    const int rowShift = (kGridSide - rows) / 2 - board.minRow();
    const int columnShift = (kGridSide - columns) / 2 - board.minColumn();
    for (Placement placement : board.placements()) {
        // The index is taken apart into row and column and built anew, since the working board and
        // the grid number their cells by different sides.
        placement.start = cellIndex(board.rowOf(placement.start) + rowShift, board.columnOf(placement.start) + columnShift);
        putLetters(packed.letters, placement, words[placement.word]);
        packed.placements.push_back(placement);
    }
    return packed;
}

}  // namespace

// Every word that fits serves as a starting board, the beam search picks the best layout from
// them, and centred moves it into the grid. The letter codes are used for searching only; the grid
// gets the characters of `words` itself. With no words, or none that can be placed, the result is
// empty and budgetSpent keeps its default.
Packed pack(const std::vector<QString> &words, quint64 seed, const Budget &budget)
{
    if (words.empty())
        return {};
    const std::vector<WordLetters> letters = wordLetters(words);
    const std::vector<Board> start = firstWords(letters, seed);
    if (start.empty())
        return {};
    bool spent = false;
    const Board best = beamSearch(start, letters, seed, budget, spent);
    Packed packed = centred(best, words);
    packed.budgetSpent = spent;
    return packed;
}

// One line per row, cells parted by spaces and a dot for each empty one; the last row ends in a
// newline too.
QString gridText(const GridChars &letters)
{
    QString text;
    for (int row = 0; row < kGridSide; ++row) {
        QStringList cells;
        for (int column = 0; column < kGridSide; ++column) {
            const QChar c = letters[cellIndex(row, column)];
            cells << (c.isNull() ? QStringLiteral(".") : QString(c));
        }
        text += cells.join(u' ') + u'\n';
    }
    return text;
}

}  // namespace krossvord::layout
