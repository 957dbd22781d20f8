// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/LetterGrid.h"

namespace krossvord::inline puzzle {

// Copies row by row through cellIndex(), as rowsOf() does the other way, so the two undo each
// other.
GridLetters lettersOf(const GridRows &rows)
{
    GridLetters letters;
    for (int row = 0; row < kGridSide; ++row)
        for (int column = 0; column < kGridSide; ++column)
            letters[cellIndex(row, column)] = rows[row][column];
    return letters;
}

GridRows rowsOf(const GridLetters &letters)
{
    GridRows rows;
    for (int row = 0; row < kGridSide; ++row)
        for (int column = 0; column < kGridSide; ++column)
            rows[row][column] = letters[cellIndex(row, column)];
    return rows;
}

// A letter of several UTF-16 units does not fit one QChar and becomes the replacement character,
// so going back through lettersOf() does not restore it. An empty cell stays the null character.
GridChars charsOf(const GridLetters &letters)
{
    GridChars chars{};
    for (int cell = 0; cell < kCellCount; ++cell)
        if (!letters[cell].isEmpty())
            chars[cell] = letters[cell].size() == 1 ? letters[cell].front() : QChar(QChar::ReplacementCharacter);
    return chars;
}

GridLetters lettersOf(const GridChars &chars)
{
    GridLetters letters;
    // A null character leaves its cell the empty text, the mark of an empty cell in charsOf().
    for (int cell = 0; cell < kCellCount; ++cell)
        if (!chars[cell].isNull())
            letters[cell] = chars[cell];
    return letters;
}

}  // namespace krossvord::puzzle
