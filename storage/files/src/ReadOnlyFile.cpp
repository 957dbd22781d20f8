// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/files/ReadOnlyFile.h"

#include "FileKindMessages.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace krossvord::storage {

namespace {

// Opens a path for reading without blocking and works out from the file type bits what it really
// is. The constructor settles descriptor, error, kind and size once; readUpTo then reads only from
// a regular file, and otherKind words the kind for the user. otherThanAFile gives the same wording
// from a path alone, without opening it.
QString kindName(unsigned kind)
{
    switch (kind) {
    case S_IFDIR:
        return message::kKindFolder;
    case S_IFIFO:
        return message::kKindPipe;
    case S_IFSOCK:
        return message::kKindSocket;
    case S_IFCHR:
    case S_IFBLK:
        return message::kKindDevice;
    default:
        break;
    }
    return message::kKindOther;
}

}  // namespace

std::optional<QString> otherThanAFile(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    return kindName(status.st_mode & S_IFMT);
}

ReadOnlyFile::ReadOnlyFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK, opening a pipe that has no writer would wait for one.
    fd_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd_ < 0) {
        openError_ = errno;
        // A socket cannot be opened at all; it is named all the same.
        if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
            // Clearing the error lets callers report the kind instead; this also covers a folder
            // or device that may not be opened.
            openError_ = 0;
            kind_ = status.st_mode & S_IFMT;
        }
        return;
    }
    if (::fstat(fd_, &status) != 0) {
        openError_ = errno;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // Taken from the open descriptor, so kind and size belong to what will be read even if the
    // name is replaced meanwhile.
    kind_ = status.st_mode & S_IFMT;
    regular_ = S_ISREG(status.st_mode);
    size_ = status.st_size;
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QString ReadOnlyFile::otherKind() const
{
    // Tells something only when openError() is 0 and isRegular() is false; otherwise the general
    // wording comes back.
    return kindName(kind_);
}

std::optional<QByteArray> ReadOnlyFile::readUpTo(qint64 most)
{
    if (!isRegular())
        return std::nullopt;
    QByteArray bytes;
    // The size is just a hint for the allocation; the loop goes by what read returns, so a file
    // that has grown or shrunk since opening is handled.
    bytes.reserve(std::min(size_, most));
    char buffer[64 * 1024];
    while (bytes.size() < most) {
        // The request never passes `most`: with a limit of 100000, a full first read of 65536
        // leaves 34464 to ask for.
        const ssize_t got =
            ::read(fd_, buffer, static_cast<size_t>(std::min<qint64>(sizeof buffer, most - bytes.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    return bytes;
}

}  // namespace krossvord::storage
