// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDS_SLOTSUGGESTIONS_H
#define KROSSVORD_WORDS_SLOTSUGGESTIONS_H

#include "puzzle/Grid.h"
#include "puzzle/LetterGrid.h"
#include "words/Dictionary.h"

#include <QChar>

#include <array>
#include <vector>

namespace krossvord::words {

// The grid as the suggestions see it: each cell's letter (a null character when it is empty)
// and whether it can take a letter (a hidden cell cannot, and holds none).
struct SlotGrid {
    GridChars letters{};
    std::array<bool, kCellCount> open;

    SlotGrid() { open.fill(true); }
};

// A word that fits, where it starts and what it offers.
struct Suggestion {
    int wordId = 0;
    int firstCell = 0;
    bool own = false;
    int crossed = 0;  // letters already placed that it covers
};

struct SlotSuggestions {
    std::vector<Suggestion> fitting;  // every word and start that fits, in order
};

// The words that fit the slot of `cell` (0..224) in `direction`. A word fits when it covers the
// cell; every cell it covers is open and empty or already holds its letter; the cells just before
// and after it are empty or off the grid; at least one of its letters is new; and every run in the
// other direction that a new letter makes or lengthens is itself a word of the dictionary; with Е
// and Ё one letter (`yo`), a placed Е takes a word's Ё and the other way round. Every length and
// start that fits is given, in the dictionary's order (own words first, then from the highest
// score down), a word's starts together: those that cross more placed letters first, then by
// their first cell.
SlotSuggestions suggestForSlot(const Dictionary &dictionary, const SlotGrid &grid, int cell,
                               Direction direction, YoMatching yo = YoMatching::Same);

}  // namespace krossvord::words

#endif
