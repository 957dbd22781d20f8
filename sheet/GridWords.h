#ifndef KROSSVORD_GRIDWORDS_H
#define KROSSVORD_GRIDWORDS_H

#include "WordScanner.h"

#include <QString>

#include <array>
#include <vector>

namespace krossvord::sheet {

using GridLetters = std::array<QString, kCellCount>;  // empty: no letter in the cell

// The words Save would find and number on a grid holding these letters.
compose::WordList wordsOnLetters(const GridLetters &letters);

// The cells Open writes the record's letters into: one per character from the start cell on,
// none past the last cell, none at all when the start lies off the grid.
std::vector<int> cellsOf(const storage::WordRecord &word);

}  // namespace krossvord::sheet

#endif
