// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_LAYOUT_BEAMSEARCH_H
#define KROSSVORD_LAYOUT_BEAMSEARCH_H

#include "Board.h"

#include <vector>

namespace krossvord::layout {

// A beam search over the placements of the words from the start boards (each holding words of the
// list already): each step adds one word to each board of the beam in every allowed place, and the
// best of these boards (fewer pieces, more crossings, then a smaller box, then the seed's choice)
// form the next beam. It runs again with a wider beam while
// the budget lasts, and gives the best board of all: most words, then fewest pieces, then most
// crossings, then the smallest box.
Board beamSearch(const std::vector<Board> &start, const std::vector<WordLetters> &words, quint64 seed,
                 const Budget &budget, bool &budgetSpent);

}  // namespace krossvord::layout

#endif
