// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/files/NewFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace krossvord::storage {

namespace {

// Replaces files whole: the new bytes are written and synced under a staging name, and a separate
// renameOver call then moves them over the old file. stageReplacement clears and reuses one fixed
// name, while stageUnderOwnName draws random names and removes nothing it did not create. Both
// pass the old file's permission bits to writeNewFile. The inner helpers return errno values with
// 0 for success, which the outer functions wrap in Error::leftToCaller.
constexpr mode_t kPermissionMask = 0777;
constexpr mode_t kNewFileBits = 0666;  // narrowed by the umask, as for any new file

QByteArray systemPath(const QString &path)
{
    return QFile::encodeName(path);
}

// write may take only part of the bytes: if 4 of 10 go out, the next round offers the remaining 6
// from offset 4. A result of 0 becomes EIO, so the loop cannot spin without progress.
int writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return step < 0 ? errno : EIO;
        written += step;
    }
    return 0;
}

// A folder that cannot be synced costs only the rename's durability, never the file itself.
void syncFolder(const QString &folder)
{
    const int fd = ::open(systemPath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<mode_t> permissionBits(const QString &path)
{
    struct stat status {};
    if (::stat(systemPath(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // Keeps only the read, write and execute bits: 0104755 gives 0755, dropping the set-user-ID
    // bit.
    return status.st_mode & kPermissionMask;
}

int clearStagingName(const QString &path)
{
    const QByteArray name = systemPath(path);
    struct stat status {};
    // lstat looks at a link itself, so unlink below removes the link and leaves its target alone.
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(status.st_mode))
        return EISDIR;
    // A name that vanished since the lstat is as good as removed.
    return ::unlink(name.constData()) == 0 || errno == ENOENT ? 0 : errno;
}

// Creates `path` as a new file, which must not exist, and writes `bytes` to disk.
int writeNewFile(const QString &path, const QByteArray &bytes, std::optional<mode_t> bits)
{
    const QByteArray name = systemPath(path);
    // O_EXCL fails on any existing entry, a link included, dangling or not.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileBits);
    if (fd < 0)
        return errno;
    // fchmod ignores the umask, so the old bits come back exactly; open alone would turn 0666 into
    // 0644 under umask 022.
    int failure = bits && ::fchmod(fd, *bits) != 0 ? errno : 0;
    if (failure == 0)
        failure = writeAll(fd, bytes);
    // Must succeed before any rename, or a power cut could leave the real name pointing at missing
    // data.
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    // Runs even after a failure, so the descriptor is never leaked, but the first error is the one
    // kept.
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0)
        ::unlink(name.constData());
    return failure;
}

}  // namespace

QString stagingPath(const QString &path)
{
    return path + QStringLiteral(".new");
}

MaybeError stageReplacement(const QString &replaced, const QByteArray &bytes)
{
    const QString staged = stagingPath(replaced);
    if (const int error = clearStagingName(staged))
        return Error::leftToCaller(error);
    if (const int error = writeNewFile(staged, bytes, permissionBits(replaced)))
        return Error::leftToCaller(error);
    return {};
}

Result<QString> stageUnderOwnName(const QString &replaced, const QByteArray &bytes)
{
    // A name taken by chance is passed by; one taken every time is something else's doing.
    constexpr int kTries = 16;
    const std::optional<mode_t> bits = permissionBits(replaced);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // Eight hex digits, padded with zeros: for "a.pdf" and the number 255 this gives
        // "a.pdf.000000ff.new".
        const QString staged = QStringLiteral("%1.%2.new")
                                   .arg(replaced)
                                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const int error = writeNewFile(staged, bytes, bits);
        if (error == 0)
            return staged;
        // Only a taken name is worth another try; a full disk or a refused write would fail the
        // same way again.
        if (error != EEXIST)
            return Error::leftToCaller(error);
    }
    return Error::leftToCaller(EEXIST);
}

MaybeError renameOver(const QString &from, const QString &to)
{
    // rename works only within one file system, which is why staging names lie beside the file
    // they replace.
    if (std::rename(systemPath(from).constData(), systemPath(to).constData()) != 0)
        return Error::leftToCaller(errno);
    syncFolder(QFileInfo(to).absolutePath());
    return {};
}

}  // namespace krossvord::storage
