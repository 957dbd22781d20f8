// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUEPAIRING_H
#define KROSSVORD_CLUEPAIRING_H

#include "puzzle/Result.h"
#include "storage/base/DataFolder.h"

#include <QByteArray>

namespace krossvord::storage {

// The word table and the clue file are two files and cannot be replaced in one step. Save
// therefore stages the clue file first and commits the words together with the staged bytes'
// checksum; that commit is the moment the new puzzle is saved. Putting the staged file in
// place finishes the Save, and settleClueFile does so after a Save that was cut off.

// The checksum recorded with the words; never 0, which stands for none recorded, so that a staged
// file is never taken for the saved one where the words came without a checksum.
qint32 clueChecksum(const QByteArray &clueFileBytes);

// Whether the clue file's bytes belong to the words committed with `recordedChecksum`: those whose
// checksum it is, or any where none was recorded (words stored before Save recorded one).
bool cluesBelongToWords(qint32 recordedChecksum, const QByteArray &clueFileBytes);

// Where the saved clues are once a cut-off Save is settled.
struct SettledClues {
    QString path;          // the file that holds them
    MaybeError notPlaced;  // set when that is the staged file: why it could not take the clue file's place
};

// Finishes or undoes a cut-off Save; to be called, under the folder's lock, before either file
// is read. A staged clue file whose checksum the word table holds takes the clue file's place;
// where it cannot, it stays, and is where the saved clues are. Any other staged file is removed.
// When the staged file cannot be judged (the database or the staged file cannot be read), it is
// left as it is and the error is returned. Only a file is a staged file: a link or anything else
// under its name is none of Save's doing, and is left to the next Save to clear away.
Result<SettledClues> settleClueFile(const DataFolder &folder);

// The bytes of the saved clues as settleClueFile would leave them, for a reader that must not
// change the folder: the staged clue file when the words were committed with its checksum,
// otherwise the clue file.
Result<QByteArray> readSavedClueFile(const DataFolder &folder, qint32 recordedChecksum);

}  // namespace krossvord::storage

#endif
