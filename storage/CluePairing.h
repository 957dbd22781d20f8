#ifndef KROSSVORD_CLUEPAIRING_H
#define KROSSVORD_CLUEPAIRING_H

#include "DataFolder.h"
#include "StorageError.h"

#include <QByteArray>

namespace krossvord::storage {

// The word table and the clue file are two files and cannot be replaced in one step. Save
// therefore stages the clue file first and commits the words together with the staged bytes'
// checksum; that commit is the moment the new puzzle is saved. Putting the staged file in
// place finishes the Save, and settleClueFile does so after a Save that was cut off.

// The checksum recorded with the words; never 0, which stands for none recorded.
qint32 clueChecksum(const QByteArray &clueFileBytes);

// Finishes or undoes a cut-off Save; to be called before either file is read. A staged clue
// file whose checksum the word table holds takes the clue file's place; any other is removed.
// When the staged file cannot be judged (the database or the staged file cannot be read) or
// cannot be put in place, it is left as it is and the error is returned.
MaybeError settleClueFile(const DataFolder &folder);

}  // namespace krossvord::storage

#endif
