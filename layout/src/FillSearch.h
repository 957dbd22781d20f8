// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_LAYOUT_FILLSEARCH_H
#define KROSSVORD_LAYOUT_FILLSEARCH_H

#include "Board.h"
#include "FillIndex.h"

#include <vector>

namespace krossvord::layout {

struct FillLimits {
    int shortestWord = 3;
    int mostWords = kClueCount;  // a board holding this many words takes no more
    qint64 work = 0;
};

// A beam search that adds candidates to the board one at a time, each into a slot crossing its
// letters; the candidates of a slot come from the index, best first, and the steps of the beam
// are ranked by the score they add up to. It runs again with a wider beam while the work lasts
// and gives the best board of all: most words, then the highest sum of scores, then most
// crossings.
Board fillSearch(const Board &start, const std::vector<WordLetters> &words, const std::vector<int> &scores,
                 const FillLimits &limits, quint64 seed, bool &workSpent);

}  // namespace krossvord::layout

#endif
