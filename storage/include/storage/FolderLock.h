// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_FOLDERLOCK_H
#define KROSSVORD_FOLDERLOCK_H

#include "puzzle/Result.h"
#include "storage/base/DataFolder.h"

#include <chrono>

namespace krossvord::storage {

// The word table and the clue file are one unit: while one process saves or opens the pair, no
// other reads or changes it. The lock is the system's lock on the data folder itself, so nothing
// is made for it, a read-only folder is locked like any other, and a process that dies takes its
// lock with it. A second window waits for the first a bounded time and is then told so. Locks of
// one folder exclude each other within one process too: never take a second one while holding
// the first.
class FolderLock {
public:
    static constexpr std::chrono::milliseconds kWait{5000};

    // Save, Open and the import change the folder, or may (Open finishes a cut-off Save): each
    // holds it alone. Readers that change nothing share it with each other.
    enum class Use { Change, Read };

    explicit FolderLock(const DataFolder &folder, std::chrono::milliseconds wait = kWait, Use use = Use::Change);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Waits until this process holds the folder; returns at once when it holds it already.
    MaybeError acquire();

    const DataFolder &folder() const { return folder_; }

private:
    DataFolder folder_;
    std::chrono::milliseconds wait_;
    Use use_;
    int fd_ = -1;
};

}  // namespace krossvord::storage

#endif
