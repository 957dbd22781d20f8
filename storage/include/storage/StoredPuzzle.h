// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_STOREDPUZZLE_H
#define KROSSVORD_STOREDPUZZLE_H

#include "puzzle/Result.h"
#include "storage/ClueFile.h"
#include "storage/FolderLock.h"
#include "storage/WordTable.h"
#include "storage/base/DataFolder.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace krossvord::storage {

// The word table and the clue file as one unit: both calls work under the folder's lock
// (FolderLock) from their first step to their last, so that no other window's Save or Open comes
// in between. Messages are shown only once the lock is let go, so that no window ever waits on
// another's dialog.

// A saved puzzle: the words and their clue checksum are committed. When storing fails instead,
// its error says why, and nothing changed.
struct Stored {
    MaybeError cluesLater;  // why the clue file waits in its staged file, where the next Open reads it from
};

// Stores the puzzle in the lock's folder: takes the lock unless the caller holds it already (to
// look at the folder first, as the import does), settles a cut-off Save, stages the clue file,
// commits the words with its checksum, puts the clue file in place. Every command that stores a
// puzzle goes through here.
Result<Stored> storePuzzle(FolderLock &lock, const std::vector<WordRecord> &words, const QByteArray &clueFileBytes);

// The stored puzzle as Open reads it: the records and, only when there is one, the saved clue
// file. Its warnings end with why the saved clues had to be read from the staged file, when they
// had to.
struct OpenedPuzzle {
    std::vector<StoredRecord> records;
    OpenedClues clues;
};

// Takes the folder's lock, settles a cut-off Save, then reads every record and, when there is
// one, the clue file, and lets the lock go.
Result<OpenedPuzzle> readPuzzle(const DataFolder &folder, std::chrono::milliseconds wait = FolderLock::kWait);

// The stored puzzle as a reader that must not change the folder sees it (print, export).
struct SavedPuzzle {
    std::vector<StoredRecord> records;
    // The saved clue file's bytes, or why they cannot be read; read only when there is a record.
    Result<QByteArray> clueFile;
};

// Shares the folder's lock with other readers, so that no Save or Open comes between its reads,
// and reads every record and, when there is one, the saved clues where a cut-off Save left them,
// without settling it. Clues that do not belong to the words (the files were changed by something
// other than Save) are an error: a sheet of one puzzle's grid and another's clues is never made;
// so is a clue file too large for Open, which Open refuses too.
Result<SavedPuzzle> readSavedPuzzle(const DataFolder &folder, std::chrono::milliseconds wait = FolderLock::kWait);

}  // namespace krossvord::storage

#endif
