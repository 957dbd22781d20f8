// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUES_REMEMBEREDCLUES_H
#define KROSSVORD_CLUES_REMEMBEREDCLUES_H

#include "puzzle/Numbering.h"
#include "puzzle/PlacedWord.h"
#include "storage/base/DataFolder.h"

#include <QString>

#include <optional>
#include <vector>

namespace krossvord::clues {

// Remembers the clues of the puzzle just stored in the folder in its clue library (word k has
// box k's clue); nothing, or the warning to show when the library could not take them. The
// stored puzzle is not touched either way.
std::optional<QString> rememberStoredClues(const storage::DataFolder &folder, const std::vector<PlacedWord> &words,
                                           const ClueTexts &clues);

}  // namespace krossvord::clues

#endif
