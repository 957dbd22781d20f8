#ifndef KROSSVORD_FOLDERLOCK_H
#define KROSSVORD_FOLDERLOCK_H

#include "DataFolder.h"
#include "StorageError.h"

#include <chrono>

namespace krossvord::storage {

// The word table and the clue file are one unit: while one process saves or reads the pair, no
// other does. The lock is the system's lock on a file in the data folder, so a process that dies
// takes its lock with it and none is ever left behind. A second window waits for the first a
// bounded time and is then told so. Locks of one folder exclude each other within one process
// too: never take a second one while holding the first.
class FolderLock {
public:
    static constexpr std::chrono::milliseconds kWait{5000};

    explicit FolderLock(const DataFolder &folder, std::chrono::milliseconds wait = kWait);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Waits until this process holds the folder; returns at once when it holds it already. In a
    // folder where the lock file cannot be made (no right to write there), no other copy of the
    // program can change the files either: the work goes on without it.
    MaybeError acquire();

    const DataFolder &folder() const { return folder_; }

private:
    DataFolder folder_;
    std::chrono::milliseconds wait_;
    int fd_ = -1;
};

}  // namespace krossvord::storage

#endif
