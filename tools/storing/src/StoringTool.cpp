// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/storing/StoringTool.h"

#include "StoringFolder.h"
#include "clues/ClueCheck.h"
#include "clues/RememberedClues.h"
#include "compose/StoreMessages.h"
#include "compose/StorePuzzle.h"
#include "storage/FolderLock.h"
#include "storage/WordTableSchema.h"
#include "tools/common/ToolSupport.h"

namespace krossvord::tools {

// Stores a puzzle for the command-line tools. storeAsThePuzzle checks the folder, takes its lock,
// creates the word table if it is missing, checks again and hands over to storePuzzle; a failure
// on the way goes through refuseStoring, which gives 1. Once the puzzle is stored, further trouble
// is told and the result stays 0.
int refuseStoring(const QString &why)
{
    tell(compose::notSavedMessage(why));
    return 1;
}

int storeAsThePuzzle(const storage::DataFolder &folder, bool replace, const compose::WordList &words,
                     const ClueTexts &clues)
{
    // The folder is asked before anything in it is touched, and again under the folder lock. A
    // new folder gets the empty word table first.
    if (lacksWordTable(folder)) {
        // Only the folder is made at this point; the table waits until the lock is held.
        if (const MaybeError error = makeFolder(folder))
            return refuseStoring(error->text);
    } else if (const MaybeError why = folderRefusal(folder, replace)) {
        return refuseStoring(why->text);
    }

    storage::FolderLock lock(folder);
    if (const MaybeError error = lock.acquire())
        return refuseStoring(error->text);
    // Asked again because another process may have made the table, and stored a puzzle in it,
    // before the lock was acquired. The check after this one then finds that puzzle.
    if (lacksWordTable(folder))
        if (const MaybeError error = storage::createWordTable(folder.databasePath()))
            return refuseStoring(error->text);
    if (const MaybeError why = folderRefusal(folder, replace))
        return refuseStoring(why->text);
    const Result<storage::Stored> stored = compose::storePuzzle(lock, words, clues);
    if (!stored.ok())
        return refuseStoring(stored.error().text);
    if (const MaybeError &cluesLater = stored.value().cluesLater)
        tell(compose::cluesWaitStagedMessage(*cluesLater));
    if (const std::optional<QString> notRemembered = clues::rememberStoredClues(folder, words, clues))
        tell(*notRemembered);
    if (const std::optional<QString> giveaway = clues::answerInClueWarning(words, clues))
        tell(*giveaway);
    return 0;
}

}  // namespace krossvord::tools
