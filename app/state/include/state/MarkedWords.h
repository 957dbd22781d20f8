// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_MARKEDWORDS_H
#define KROSSVORD_MARKEDWORDS_H

#include "state/FormState.h"

#include <QString>

#include <optional>
#include <vector>

namespace krossvord::inline state {

// A numbered word as the window shows it on the cell it starts: the marker's number and the
// text of that number's clue box.
struct MarkedWord {
    QString number;
    QString clue;  // empty when the box is empty or the number has no box

    friend bool operator==(const MarkedWord &, const MarkedWord &) = default;
};

// The cell a shown marker stands on; none for a hidden marker or one parked off the grid.
std::optional<int> markedCell(const MarkerState &marker);

// The words whose shown markers stand on cell `cell` (0..224), in marker order: where two words
// start on one cell, the across word's marker comes first.
std::vector<MarkedWord> wordsMarkedOn(const FormState &state, int cell);

}  // namespace krossvord::state

#endif
