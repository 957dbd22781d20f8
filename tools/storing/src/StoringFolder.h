// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_STORINGFOLDER_H
#define KROSSVORD_STORINGFOLDER_H

#include "puzzle/Result.h"
#include "storage/base/DataFolder.h"

namespace krossvord::tools {

// A folder without a word table, or one that does not exist yet: a tool that stores lays down
// there the empty word table that the build puts beside the program. A link or anything else at
// the table's name is no missing table.
bool lacksWordTable(const storage::DataFolder &folder);

// Makes the folder, with the folders above it, when it does not exist.
MaybeError makeFolder(const storage::DataFolder &folder);

// Why the folder may not take the puzzle: its table cannot be read, or it holds a puzzle that is
// to stay.
MaybeError folderRefusal(const storage::DataFolder &folder, bool replace);

}  // namespace krossvord::tools

#endif
