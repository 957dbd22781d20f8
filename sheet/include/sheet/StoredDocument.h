// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_STOREDDOCUMENT_H
#define KROSSVORD_STOREDDOCUMENT_H

#include "puzzle/Result.h"
#include "sheet/PuzzleDocument.h"
#include "storage/base/DataFolder.h"

#include <QStringList>

namespace krossvord::sheet {

// The stored puzzle and what could not be read of its clues.
struct StoredDocument {
    PuzzleDocument document;
    QStringList warnings;  // the clue file missing or damaged: the clues are then empty
};

// Reads the stored puzzle from the folder without changing a byte there, sharing the folder
// with other readers (storage::readSavedPuzzle). Where a Save was cut off, the clue file that the
// next Open would put in place is the one read. An empty word table holds no puzzle: that is an
// error, as is a word table that cannot be read, clues that belong to other words and a clue file
// too large for Open.
Result<StoredDocument> readStoredDocument(const storage::DataFolder &folder);

}  // namespace krossvord::sheet

#endif
