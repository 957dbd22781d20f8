// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_NUMBERMARKERS_H
#define KROSSVORD_NUMBERMARKERS_H

#include "puzzle/PlacedWord.h"
#include "state/FormState.h"

#include <vector>

namespace krossvord::compose {

// Left of a parked marker: far right of the window, never a cell's corner position.
inline constexpr float kParkedLeft = 100000.0f;

// Marker k shows k + 1.
void NumberMarkers(FormState &state);

// Hides every marker and parks it; Top and caption stay.
void RightNum(FormState &state);

// Shows marker intCount on cell intLocate: on the cell's corner position, or beside the marker
// that already stands there. Expects the pool reset and numbered first; indices out of range
// (marker 0..63, cell 0..224) are ignored.
void SetNum(FormState &state, qint16 intCount, qint16 intLocate);

// Resets the pool and marks the words in numbering order, each on its first cell; the pool has
// no marker for a word past the last one. The markers Save leaves for these words.
void markWords(FormState &state, const std::vector<PlacedWord> &words);

}  // namespace krossvord::compose

#endif
