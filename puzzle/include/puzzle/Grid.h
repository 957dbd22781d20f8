// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PUZZLE_GRID_H
#define KROSSVORD_PUZZLE_GRID_H

#include <QtGlobal>

#include <optional>

// The grid's geometry: 15 × 15 cells, index = row * 15 + column, rows top to bottom and columns
// left to right, both from 0.
namespace krossvord::inline puzzle {

inline constexpr int kGridSide = 15;
inline constexpr int kCellCount = kGridSide * kGridSide;

// A word runs along its row (across) or down its column. The values are the stored codes.
enum class Direction : qint16 { Across = 1, Down = 2 };

// The direction a stored code names; none for any other code.
constexpr std::optional<Direction> directionFromCode(qint16 code)
{
    if (code == static_cast<qint16>(Direction::Across))
        return Direction::Across;
    if (code == static_cast<qint16>(Direction::Down))
        return Direction::Down;
    return std::nullopt;
}

constexpr qint16 directionCode(Direction direction) { return static_cast<qint16>(direction); }

constexpr bool onGrid(int row, int column)
{
    return row >= 0 && row < kGridSide && column >= 0 && column < kGridSide;
}

constexpr bool isCellIndex(int index) { return index >= 0 && index < kCellCount; }

// The index of a row and column on the grid (onGrid); for others it is another cell's or none
// (isCellIndex). cellRow and cellColumn take an index in 0..224.
constexpr int cellIndex(int row, int column) { return row * kGridSide + column; }
constexpr int cellRow(int index) { return index / kGridSide; }
constexpr int cellColumn(int index) { return index % kGridSide; }

// The cell index of (row, column), or none when it is off the grid.
constexpr std::optional<int> cellAt(int row, int column)
{
    if (!onGrid(row, column))
        return std::nullopt;
    return cellIndex(row, column);
}

// The direction of the words that cross a word running in `direction`.
constexpr Direction otherDirection(Direction direction)
{
    return direction == Direction::Across ? Direction::Down : Direction::Across;
}

// How far the index moves from one letter of a word to the next.
constexpr int indexStep(Direction direction) { return direction == Direction::Across ? 1 : kGridSide; }

// The cell of the letter `offset` places after the one on `start`, index after index: past the end
// of its row an across word runs on into the next row, as forEachPlacedLetter places it.
constexpr int letterCell(int start, Direction direction, int offset) { return start + offset * indexStep(direction); }

// The cell `steps` cells on from `cell` along its row (across) or down its column, back for a
// negative count; none past the grid's edge.
constexpr std::optional<int> cellOn(int cell, Direction direction, int steps)
{
    return direction == Direction::Across ? cellAt(cellRow(cell), cellColumn(cell) + steps)
                                          : cellAt(cellRow(cell) + steps, cellColumn(cell));
}

}  // namespace krossvord::puzzle

#endif
