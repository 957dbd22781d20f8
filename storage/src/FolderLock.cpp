// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/FolderLock.h"

#include "storage/StorageMessages.h"

#include <QFile>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace krossvord::storage {

namespace {

// Holds a flock on the data folder itself: acquire() opens the folder and tries for the lock at
// short intervals until the wait runs out, and the destructor closes the descriptor. fd_ is set
// only once the lock is held, so a failed acquire() leaves nothing for the destructor to close.
constexpr std::chrono::microseconds kRetryStep{500};

}  // namespace

FolderLock::FolderLock(const DataFolder &folder, std::chrono::milliseconds wait, Use use)
    : folder_(folder), wait_(wait), use_(use)
{
}

FolderLock::~FolderLock()
{
    // Closing the folder lets the lock go.
    if (fd_ >= 0)
        ::close(fd_);
}

MaybeError FolderLock::acquire()
{
    if (fd_ >= 0)
        return {};
    // Reading rights alone let a folder be opened and locked: a read-only folder is no exception.
    const int fd = ::open(QFile::encodeName(folder_.path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fileError(errno == ENOENT ? message::kFolderNotFound : message::kFolderNotOpened, folder_.path);

    // LOCK_NB makes each try return at once; a blocking flock could outlast the deadline.
    const int operation = (use_ == Use::Change ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + wait_;
    while (::flock(fd, operation) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            return fileError(message::kLockNotTaken, folder_.path);
        }
        // Looked at only after a failed try, so a wait of zero still tries once.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return fileError(message::kFolderBusy, folder_.path);
        }
        std::this_thread::sleep_for(kRetryStep);
    }
    fd_ = fd;
    return {};
}

}  // namespace krossvord::storage
