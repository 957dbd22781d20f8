// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_NUMBERINGCASES_H
#define KROSSVORD_NUMBERINGCASES_H

#include "puzzle/PlacedWord.h"

#include <QStringList>

#include <vector>

namespace krossvord::test {

// The table of grids and the words found on them in numbering order, for a _data() function:
// the columns "grid" (up to 15 lines of up to 15 letters, '.' an empty cell) and "words" (as
// describe writes them). The core's numbering and the window's scans are both held to it.
void addNumberingRows();

// "КОТ 0 0 1": text, row, column, direction code, so that a failing row shows the words side by side.
QStringList describe(const std::vector<PlacedWord> &words);

}  // namespace krossvord::test

#endif
