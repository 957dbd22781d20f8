// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_LAYOUT_LISTLAYOUT_H
#define KROSSVORD_LAYOUT_LISTLAYOUT_H

#include "layout/Fill.h"
#include "layout/Packing.h"
#include "layout/WordListFile.h"

#include "puzzle/Puzzle.h"

#include <QStringList>

namespace krossvord::layout {

// A list laid out as the puzzle Save would store: the words numbered by Save's rules (across
// first, then down), each clue in the box of its word's number.
struct ListLayout {
    GridChars letters{};
    std::vector<PlacedWord> words;
    ClueTexts clues;
    int crossings = 0;
    QStringList leftOut;  // the words not placed, in list order
    bool budgetSpent = false;
};

ListLayout layOutList(const std::vector<ListEntry> &entries, quint64 seed, const Budget &budget = {});

// The layout of `entries` filled further from `candidates` by the fill's rules: the words numbered
// again and each list word's clue in the box of its new number, the added words' boxes empty. The
// fill's own result comes back, its placements the words added (by index in `candidates`).
Packed fillLayout(ListLayout &layout, const std::vector<ListEntry> &entries, const std::vector<FillWord> &candidates,
                  quint64 seed, const FillRules &rules);

}  // namespace krossvord::layout

#endif
