// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_MOUNTEDFOLDER_H
#define KROSSVORD_MOUNTEDFOLDER_H

#include "TmpfsMount.h"
#include "support/TempDataFolder.h"

namespace krossvord::test {

// A data folder on a tmpfs of its own, holding the empty word table as the installation does.
// Mounting needs root: see mount.isMounted().
struct MountedFolder {
    TempDataFolder folder;
    TmpfsMount mount;

    explicit MountedFolder(qint64 size);
};

}  // namespace krossvord::test

#endif
