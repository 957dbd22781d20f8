// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SHEETCONTENT_H
#define KROSSVORD_SHEETCONTENT_H

#include "sheet/PuzzleDocument.h"

#include <QString>

#include <vector>

// What the sheet shows, whatever draws it: the part of the grid it keeps, the shaded holes, the
// clue lists' lines and the answers. The printed sheet and the web page both take it from here.
namespace krossvord::sheet {

// The rows and columns that hold word cells; nothing when no cell holds a letter.
struct GridFrame {
    int firstRow = 0;
    int firstColumn = 0;
    int rows = 0;
    int columns = 0;
};

GridFrame frameOf(const PuzzleDocument &document);

// A left-out cell with word cells on all four sides is framed by their borders and would pass
// for a cell to write in; it is shaded.
bool isFramedHole(const PuzzleDocument &document, int cell);

// «По горизонтали», «По вертикали».
QString directionHeading(Direction direction);

// The numbered words of one direction, by number.
std::vector<const NumberedWord *> wordsOf(const PuzzleDocument &document, Direction direction);

// The clue as a list shows it: a dash for a word whose box is empty.
QString shownClue(const PuzzleDocument &document, const NumberedWord &word);

// «1. КОТ, 3. ТИР.»: a no-break space keeps each number with its word.
QString answersText(const std::vector<const NumberedWord *> &words);

}  // namespace krossvord::sheet

#endif
