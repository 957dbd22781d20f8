// SPDX-License-Identifier: GPL-3.0-or-later
#include "MountedFolder.h"

#include "storage/WordTableSchema.h"

namespace krossvord::test {

// Mounts over the temporary folder first and creates the word table after, so its file lands on
// the tmpfs; without a mount, no table.
MountedFolder::MountedFolder(qint64 size) : mount(folder.path(), size)
{
    if (mount.isMounted())
        if (const MaybeError error = storage::createWordTable(folder.folder().databasePath()))
            qFatal("word table on the tmpfs: %s", qPrintable(error->text));
}

}  // namespace krossvord::test
