// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_LAYOUT_PACKING_H
#define KROSSVORD_LAYOUT_PACKING_H

#include "puzzle/Grid.h"
#include "puzzle/LetterGrid.h"
#include "puzzle/Numbering.h"

#include <QChar>
#include <QString>

#include <array>
#include <chrono>
#include <vector>

// Packing words into the free-form grid: every run of two or more letters across and down is
// one of the placed words, every crossing agrees, and the words form one connected piece
// (only a word that shares no letter with the words placed, not even through other words of the
// list, may start a piece of its own).
namespace krossvord::layout {

// No more words than the clue boxes: a word past them could have no clue.
inline constexpr int kMostWords = kClueCount;

struct Placement {
    int word = 0;   // index into the packed list
    int start = 0;  // cell of the first letter
    Direction direction = Direction::Across;

    friend bool operator==(const Placement &, const Placement &) = default;
};

// How much the search may do. The work (placements tried) decides the result, so the same list
// and seed give the same layout on every machine; the time only guards a slow machine.
struct Budget {
    qint64 work = 12'000'000;
    std::chrono::milliseconds time{1000};
};

struct Packed {
    std::vector<Placement> placements;  // in the order the words went in
    GridChars letters{};  // a null character for an empty cell
    int crossings = 0;                  // cells shared by an across and a down word
    bool budgetSpent = false;           // the search stopped at the budget, not at its end
};

// Places as many of the words (Russian capitals, 2–15 letters, no word twice) as it can;
// among layouts that place as many, the one with more crossings, then the smaller bounding
// box. The layout is centred in the grid.
Packed pack(const std::vector<QString> &words, quint64 seed, const Budget &budget = {});

// The grid as text, one row a line with a space between cells, a dot for an empty cell.
QString gridText(const GridChars &letters);

}  // namespace krossvord::layout

#endif
