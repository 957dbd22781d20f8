/*
 * Stores a puzzle in two files, with the replacing of the words as the dividing line: errors up to
 * it go in notStored, a later one in cluesLater.
 */
#include "StorePuzzle.h"

#include "CluePairing.h"
#include "WordTable.h"

namespace krossvord::compose {

StoreOutcome storePuzzle(const storage::DataFolder &folder, const WordList &words, const storage::ClueTexts &clues)
{
    const QByteArray clueBytes = storage::encodeClueFile(clues);
    storage::ClueFileWriter clueFile(folder.clueFilePath());
    if (storage::MaybeError error = clueFile.write(clueBytes))
        return {std::move(error), {}};
    // The checksum covers the very bytes staged above.
    if (storage::MaybeError error = storage::replaceWords(folder.databasePath(), words, storage::clueChecksum(clueBytes)))
        return {std::move(error), {}};
    return {{}, clueFile.commit()};
}

}  // namespace krossvord::compose
