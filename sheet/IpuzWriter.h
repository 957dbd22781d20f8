#ifndef KROSSVORD_IPUZWRITER_H
#define KROSSVORD_IPUZWRITER_H

#include "PuzzleDocument.h"

#include <QByteArray>

namespace krossvord::sheet {

// The puzzle as an ipuz v2 crossword in UTF-8 JSON: a 15 × 15 grid whose cells outside every
// word are omitted (null), the numbers in the puzzle grid, the letters as the solution and the
// clues under "Across" and "Down" with the cells of each clue, [x, y] counted from [1, 1] at the
// top left. A cell where two words start shows the lower number; the clue of the other still
// names its cells, so readers that number the usual way find it. The same document always gives
// the same bytes.
QByteArray ipuzOf(const PuzzleDocument &document);

}  // namespace krossvord::sheet

#endif
