// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUES_CLUECHECK_H
#define KROSSVORD_CLUES_CLUECHECK_H

#include "puzzle/Numbering.h"
#include "puzzle/PlacedWord.h"

#include <QString>

#include <optional>
#include <vector>

namespace krossvord::clues {

// The warning that names each clue holding its answer (holdsAnswer), by its number and word;
// nothing when none does. Word k has box k's clue.
std::optional<QString> answerInClueWarning(const std::vector<PlacedWord> &words, const ClueTexts &clues);

}  // namespace krossvord::clues

#endif
