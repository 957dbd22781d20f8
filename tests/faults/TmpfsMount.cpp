// SPDX-License-Identifier: GPL-3.0-or-later
#include "TmpfsMount.h"

#include <QByteArray>
#include <QFile>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace krossvord::test {

namespace {

// Mounts a size-limited tmpfs over a folder, makes it read-only or fills it on request, and
// unmounts it on destruction. The flag the constructor sets gates the later steps, and a failed
// mount or remount leaves its errno text in failure_.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

qint64 freeBytes(const QString &path)
{
    struct statvfs space {};
    if (::statvfs(QFile::encodeName(path).constData(), &space) != 0)
        return -1;
    // f_bavail counts units of f_frsize: 3 free units of 4096 give 12288 bytes.
    return static_cast<qint64>(space.f_bavail) * static_cast<qint64>(space.f_frsize);
}

}  // namespace

TmpfsMount::TmpfsMount(const QString &path, qint64 sizeBytes) : path_(path)
{
    if (::geteuid() != 0) {
        failure_ = QStringLiteral("mounting a tmpfs needs root");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(sizeBytes) + ",mode=0755";
    mounted_ = ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       options.constData()) == 0;
    if (!mounted_)
        failure_ = systemError("mount -t tmpfs");
}

TmpfsMount::~TmpfsMount()
{
    // A plain unmount fails while a file there is open; MNT_DETACH then takes the mount out of the
    // tree at once.
    if (mounted_ && ::umount2(QFile::encodeName(path_).constData(), 0) != 0)
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
}

bool TmpfsMount::remountReadOnly()
{
    if (!mounted_)
        return false;
    // A remount replaces the flags, so nosuid and nodev are given again.
    if (::mount(nullptr, QFile::encodeName(path_).constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                nullptr) == 0)
        return true;
    failure_ = systemError("mount -o remount,ro");
    return false;
}

bool TmpfsMount::fillUp(const QString &name, qint64 leaveFree)
{
    QFile filler(path_ + u'/' + name);
    if (!mounted_ || !filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, '\0');
    while (filler.write(block) == block.size()) {
    }
    // Written until the disk was full; give back what is to be left, a page at a time.
    qint64 size = filler.size();
    // From a full disk, a leaveFree of 5000 gives back two blocks, 8192 bytes.
    while (freeBytes(path_) < leaveFree && size > 0) {
        size = std::max<qint64>(0, size - block.size());
        if (!filler.resize(size))
            return false;
    }
    return true;
}

}  // namespace krossvord::test
