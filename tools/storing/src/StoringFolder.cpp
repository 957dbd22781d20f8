// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoringFolder.h"

#include "storage/WordTable.h"
#include "tools/storing/StoringMessages.h"

#include <QDir>
#include <QFileInfo>

namespace krossvord::tools {

// Answers whether a folder can take a puzzle, and makes the folder if needed. An empty MaybeError
// means go on; a filled one carries the reason to show. lacksWordTable asks isSymLink as well
// because exists() follows links and is false for a broken one.
bool lacksWordTable(const storage::DataFolder &folder)
{
    const QFileInfo table(folder.databasePath());
    return !table.exists() && !table.isSymLink();
}

MaybeError makeFolder(const storage::DataFolder &folder)
{
    const QFileInfo place(folder.path);
    if (place.isDir())
        return {};
    const QString shown = QDir::toNativeSeparators(folder.path);
    if (place.exists() || place.isSymLink())
        return Error{message::kNotAFolder.arg(shown)};
    if (!QDir().mkpath(folder.path))
        return Error{message::kFolderNotMade.arg(shown)};
    return {};
}

MaybeError folderRefusal(const storage::DataFolder &folder, bool replace)
{
    const Result<std::vector<storage::StoredRecord>> stored = storage::readWords(folder.databasePath());
    if (!stored.ok())
        return stored.error();
    // A table without records holds no puzzle and is accepted without replace. A table that cannot
    // be read is refused even with it.
    if (!stored.value().empty() && !replace)
        return Error{message::kPuzzleStored.arg(QDir::toNativeSeparators(folder.path))};
    return {};
}

}  // namespace krossvord::tools
