// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PUZZLEDOCUMENT_H
#define KROSSVORD_PUZZLEDOCUMENT_H

#include "puzzle/Numbering.h"
#include "puzzle/Puzzle.h"
#include "storage/WordTable.h"

#include <QString>

#include <vector>

namespace krossvord::sheet {

// The stored puzzle as Open shows it: the letters on the grid, the numbered words and the
// clue of every clue box. Only the first 64 words carry a number; a word whose number has no
// clue box (past 35) or whose box is empty has an empty clue.
struct PuzzleDocument {
    GridLetters letters;               // empty: no stored word covers the cell
    std::vector<NumberedWord> words;   // by number
    ClueTexts clues;                   // box i: the clue of number i + 1

    // The numbers standing in the cell, lowest first (two where an across and a down word start).
    std::vector<int> numbersAt(int cell) const;
    QString clueOf(int number) const;
};

PuzzleDocument documentOf(const Puzzle &puzzle);

// The document of the stored records, in table order, and the clue file's lines (line i fills
// box i, as Open fills the boxes of a fresh window).
PuzzleDocument documentOf(const std::vector<storage::StoredRecord> &records, const std::vector<QString> &clueLines);

}  // namespace krossvord::sheet

#endif
