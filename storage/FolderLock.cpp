#include "FolderLock.h"

#include "StorageMessages.h"

#include <QFile>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace krossvord::storage {

namespace {

constexpr std::chrono::microseconds kRetryStep{500};

// The folder does not let the missing lock file be made.
bool cannotBeMade(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

FolderLock::FolderLock(const DataFolder &folder, std::chrono::milliseconds wait) : folder_(folder), wait_(wait) {}

FolderLock::~FolderLock()
{
    // Closing the file lets the lock go.
    if (fd_ >= 0)
        ::close(fd_);
}

MaybeError FolderLock::acquire()
{
    if (fd_ >= 0)
        return {};
    const QByteArray name = QFile::encodeName(folder_.lockFilePath());
    // Never through a link, and without waiting for a pipe that someone put under the name. The
    // file is made only where it is missing, so that a read-only folder that has one can use it.
    constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(name.constData(), kFlags);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(name.constData(), kFlags | O_CREAT, 0666);
        if (fd < 0 && cannotBeMade(errno))
            return {};
    }
    if (fd < 0)
        return fileError(message::kLockFileNotOpened, folder_.lockFilePath());
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fileError(message::kLockFileIsNoFile, folder_.lockFilePath());
    }

    const auto deadline = std::chrono::steady_clock::now() + wait_;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            return fileError(message::kLockNotTaken, folder_.lockFilePath());
        }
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
