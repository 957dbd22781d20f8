// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_IPUZWRITER_H
#define KROSSVORD_IPUZWRITER_H

#include "sheet/PuzzleDocument.h"

#include <QByteArray>

namespace krossvord::sheet {

// The puzzle as an ipuz v2 crossword in UTF-8 JSON, numbered the way every reader numbers a
// grid: one number for each cell where a word of the grid starts, in reading order (rows top to
// bottom, each left to right), an across and a down word that start in one cell sharing it. The
// grid reaches to the last row and column that hold a word's cell; every other cell is a block
// ("#"). The letters are the solution; the clues, under "Across" and "Down" by number, name
// their cells, [x, y] counted from [1, 1] at the top left, and are HTML (&, < and > escaped).
// A word without a clue of the program's has an empty clue. The same document always gives the
// same bytes.
QByteArray ipuzOf(const PuzzleDocument &document);

}  // namespace krossvord::sheet

#endif
