#ifndef KROSSVORD_PUZZLEDOCUMENT_H
#define KROSSVORD_PUZZLEDOCUMENT_H

#include "FormState.h"
#include "WordTable.h"

#include <QString>

#include <array>
#include <vector>

namespace krossvord::sheet {

// A word of the stored puzzle that carries a number, as the marker on screen shows it.
struct NumberedWord {
    int number = 0;         // 1..64: the record's position in the table, plus one
    qint16 direction = 0;   // storage::kAcross or storage::kDown
    int firstCell = 0;      // the cell that carries the number
    QString text;           // the stored letters
    std::vector<int> cells; // the cells its letters went into, in reading order

    friend bool operator==(const NumberedWord &, const NumberedWord &) = default;
};

// The stored puzzle as Open shows it: the letters on the grid, the numbered words and the
// clue of every clue box. Only the first 64 records carry a number; a record whose number
// has no clue box (past 35) or whose box is empty has an empty clue.
struct PuzzleDocument {
    std::array<QString, kCellCount> letters;  // empty: no stored word covers the cell
    std::vector<NumberedWord> words;          // by number
    std::array<QString, kClueCount> clues;    // box i: the clue of number i + 1

    // The numbers standing in the cell, lowest first (two where an across and a down word start).
    std::vector<int> numbersAt(int cell) const;
    QString clueOf(int number) const;
    bool hasCells() const;
};

// The document of the stored records, in table order, and the clue file's lines (line i fills
// box i, as Open fills the boxes of a fresh window).
PuzzleDocument documentOf(const std::vector<storage::StoredRecord> &records, const std::vector<QString> &clueLines);

}  // namespace krossvord::sheet

#endif
