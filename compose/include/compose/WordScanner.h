// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDSCANNER_H
#define KROSSVORD_WORDSCANNER_H

#include "puzzle/Numbering.h"
#include "puzzle/PlacedWord.h"
#include "state/FormState.h"

#include <vector>

namespace krossvord::compose {

// The words of one Save in numbering order: word k is the k-th element.
using WordList = std::vector<PlacedWord>;

// Copies the 225 cell captions into strGrid, by row and column.
void captureGrid(FormState &state);

// Appends every across word of strGrid to words, then runs ScanDown.
// Each word advances intWord by one.
void ScanAcross(FormState &state, WordList &words);

// Appends every down word of strGrid to words, then sets intWord back to 0.
void ScanDown(FormState &state, WordList &words);

// The 225 cell captions, by cell index.
GridLetters cellCaptions(const FormState &state);

// The words that Save would store from the state's cell captions.
WordList wordsOnGrid(const FormState &state);

}  // namespace krossvord::compose

#endif
