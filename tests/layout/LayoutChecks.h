// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_LAYOUTCHECKS_H
#define KROSSVORD_LAYOUTCHECKS_H

#include "layout/Fill.h"
#include "layout/ListLayout.h"

#include <QString>

namespace krossvord::test {

// What breaks the rules in a packing of these words: a placement off the grid or not spelled by
// the grid's letters, a word placed twice, a run of letters that is no placement, more words
// than markers, a wrong crossing count. Empty when it keeps them all.
QString packingFault(const std::vector<QString> &words, const layout::Packed &packed);

// The same for a laid-out list, and besides: the words left out are the unplaced ones in list
// order, and each clue sits in the box of its word's number, none past the boxes.
QString listLayoutFault(const std::vector<layout::ListEntry> &entries, const layout::ListLayout &layout);

// The pieces the letters form, letters side by side counting as joined.
int pieceCount(const std::array<QChar, kCellCount> &letters);

// The words as fill candidates in their order, all of one score the fill takes.
std::vector<layout::FillWord> equallyScored(const std::vector<QString> &words, int score = 50);

}  // namespace krossvord::test

#endif
