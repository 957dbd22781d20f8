// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/StoredDocument.h"

#include "SheetMessages.h"
#include "storage/ClueFile.h"
#include "storage/StorageMessages.h"
#include "storage/StoredPuzzle.h"

namespace krossvord::sheet {

// Reads the saved puzzle and makes the sheet's document of it. A failed read or a puzzle without
// records is returned as an error. Clues that can't be read or decoded only add a warning and
// leave `lines` empty, so the grid can still be shown.
Result<StoredDocument> readStoredDocument(const storage::DataFolder &folder)
{
    Result<storage::SavedPuzzle> saved = storage::readSavedPuzzle(folder);
    if (!saved.ok())
        return saved.error();
    if (saved.value().records.empty())
        return storage::fileError(message::kNoStoredPuzzle, folder.databasePath());

    StoredDocument puzzle;
    std::vector<QString> lines;
    const Result<QByteArray> &bytes = saved.value().clueFile;
    if (!bytes.ok())
        puzzle.warnings << bytes.error().text + message::kCluesLeftEmpty;
    else if (std::optional<std::vector<QString>> decoded = storage::decodeClueFile(bytes.value()))
        lines = std::move(*decoded);
    else
        puzzle.warnings << storage::fileError(message::kDamagedClueFile, folder.clueFilePath()).text;
    // Done last, as `bytes` refers into `saved`.
    puzzle.document = documentOf(std::move(saved).value().records, lines);
    return puzzle;
}

}  // namespace krossvord::sheet
