// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PUZZLE_PLACEDWORD_H
#define KROSSVORD_PUZZLE_PLACEDWORD_H

#include "puzzle/Grid.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace krossvord::inline puzzle {

// A word as it stands on the grid: its letters from the start cell on, along its direction.
// A stored word may name any row and column; the grid's words always start on it.
struct PlacedWord {
    QString text;
    int row = 0;
    int column = 0;
    Direction direction = Direction::Across;

    friend bool operator==(const PlacedWord &, const PlacedWord &) = default;
};

// The cell the word's number stands on: the start's index when it is one of the 225 cells, also
// for a start off the grid (column 15 names the first cell of the next row).
std::optional<int> numberCell(const PlacedWord &word);

// The word's letters as they are put on the grid, put(cell, letter) for each: one cell per
// character (one UTF-16 unit or a surrogate pair) from the start cell on, index after index, so
// an across word longer than the rest of its row runs on into the next row; nothing past the
// last cell, and nothing at all when the start lies off the grid.
void forEachPlacedLetter(const PlacedWord &word, const std::function<void(int cell, const QString &letter)> &put);

// The cells of those letters, in reading order.
std::vector<int> cellsOf(const PlacedWord &word);

}  // namespace krossvord::puzzle

#endif
