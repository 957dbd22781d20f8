// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PUZZLE_LETTERGRID_H
#define KROSSVORD_PUZZLE_LETTERGRID_H

#include "puzzle/Grid.h"

#include <QChar>
#include <QString>

#include <array>

// The grid's letters and the two other forms they take, with the one way between each.
namespace krossvord::inline puzzle {

// The letters on the grid by cell index; an empty string is an empty cell.
using GridLetters = std::array<QString, kCellCount>;

// The same by row and column, as the window keeps them for Save (strGrid).
using GridRows = std::array<std::array<QString, kGridSide>, kGridSide>;

GridLetters lettersOf(const GridRows &rows);
GridRows rowsOf(const GridLetters &letters);

// One character a cell, as the searches read the grid: a null character for an empty cell, and
// the replacement character, which no word holds, for a cell whose text is not one character.
using GridChars = std::array<QChar, kCellCount>;

GridChars charsOf(const GridLetters &letters);
GridLetters lettersOf(const GridChars &chars);

}  // namespace krossvord::puzzle

#endif
