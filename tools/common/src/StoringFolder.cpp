/*
 * Decides whether a data folder can take a new puzzle, and makes the folder when it is missing;
 * refusals come back as errors for the caller to tell.
 */
#include "StoringFolder.h"

#include "storage/WordTable.h"
#include "tools/common/StoringMessages.h"

#include <QDir>
#include <QFileInfo>

namespace krossvord::tools {

bool lacksWordTable(const storage::DataFolder &folder)
{
    const QFileInfo table(folder.databasePath());
    // exists() follows links and is false for a dangling one, so the link is asked about
    // separately.
    return !table.exists() && !table.isSymLink();
}

storage::MaybeError makeFolder(const storage::DataFolder &folder)
{
    const QFileInfo place(folder.path);
    if (place.isDir())
        return {};
    const QString shown = QDir::toNativeSeparators(folder.path);
    if (place.exists() || place.isSymLink())
        return storage::StorageError{message::kNotAFolder.arg(shown)};
    if (!QDir().mkpath(folder.path))
        return storage::StorageError{message::kFolderNotMade.arg(shown)};
    return {};
}

storage::MaybeError folderRefusal(const storage::DataFolder &folder, bool replace)
{
    const storage::Result<std::vector<storage::StoredRecord>> stored = storage::readWords(folder.databasePath());
    if (!stored.ok())
        return stored.error();
    // A table without records holds no puzzle, so a newly created one passes without `replace`.
    if (!stored.value().empty() && !replace)
        return storage::StorageError{message::kPuzzleStored.arg(QDir::toNativeSeparators(folder.path))};
    return {};
}

}  // namespace krossvord::tools
