#ifndef KROSSVORD_LAYOUT_LISTLAYOUT_H
#define KROSSVORD_LAYOUT_LISTLAYOUT_H

#include "layout/Packing.h"
#include "layout/WordListFile.h"

#include "puzzle/Puzzle.h"

#include <QStringList>

namespace krossvord::packing {

// A list laid out as the puzzle Save would store: the words numbered by Save's rules (across
// first, then down), each clue in the box of its word's number.
struct ListLayout {
    GridChars letters{};
    std::vector<PlacedWord> words;
    ClueTexts clues;
    int crossings = 0;
    QStringList leftOut;               // the words not placed, in list order
    QStringList cluesWithoutBox;       // words numbered past the clue boxes whose clue is not stored
    bool budgetSpent = false;
};

ListLayout layOutList(const std::vector<ListEntry> &entries, quint64 seed, const Budget &budget = {});

}  // namespace krossvord::packing

#endif
