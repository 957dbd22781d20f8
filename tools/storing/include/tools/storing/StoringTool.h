// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_TOOLS_STORINGTOOL_H
#define KROSSVORD_TOOLS_STORINGTOOL_H

#include "compose/WordScanner.h"
#include "storage/base/DataFolder.h"

#include "puzzle/Puzzle.h"

#include <QString>

namespace krossvord::tools {

// Tells why nothing was stored, and that the stored puzzle stayed; the tool's exit code.
int refuseStoring(const QString &why);

// Stores the words and clues as the folder's puzzle through Save's own storing step, under the
// folder's lock; a folder that holds a puzzle takes the new one only with `replace`, and a new
// folder first gets the empty word table. Each refusal is told and leaves the folder's puzzle as
// it was; the tool's exit code, 0 once stored.
int storeAsThePuzzle(const storage::DataFolder &folder, bool replace, const compose::WordList &words,
                     const ClueTexts &clues);

}  // namespace krossvord::tools

#endif
