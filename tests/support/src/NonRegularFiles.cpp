// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/NonRegularFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace krossvord::test {

namespace {

// Creates folders, pipes, sockets and links under a given path, and gives the word that messages
// use for each. The kind strings tie the functions together: a kind added to the list also needs a
// branch in plantNonRegular, which otherwise returns false, and a look at shownKind, which
// otherwise calls it a device.
bool makePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// The socket file stays after its descriptor is closed: nobody listens, as with a dead server's.
bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // Equal length is refused too, since the terminating zero needs a byte: a 108-byte sun_path
    // takes names of up to 107 bytes.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // It is bind that creates the socket file, and it fails when the path already exists.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

}  // namespace

QStringList nonRegularKinds()
{
    return {QStringLiteral("folder"), QStringLiteral("pipe"), QStringLiteral("socket"), QStringLiteral("device"),
            QStringLiteral("link to folder"), QStringLiteral("link to pipe")};
}

bool plantNonRegular(const QString &kind, const QString &path)
{
    if (kind == QStringLiteral("folder"))
        return QDir().mkdir(path);
    if (kind == QStringLiteral("pipe"))
        return makePipe(path);
    if (kind == QStringLiteral("socket"))
        return makeSocket(path);
    // A link needs no root, while making a device node would.
    if (kind == QStringLiteral("device"))
        return QFile::link(QStringLiteral("/dev/null"), path);
    // The target stands beside the link and is a folder entry of its own: a link at "x" brings
    // "x.target" with it.
    const QString target = path + QStringLiteral(".target");
    if (kind == QStringLiteral("link to folder"))
        return QDir().mkdir(target) && QFile::link(target, path);
    if (kind == QStringLiteral("link to pipe"))
        return makePipe(target) && QFile::link(target, path);
    return false;
}

QString shownKind(const QString &kind)
{
    // The ending matches the links as well, so "link to folder" is named after what it leads to.
    if (kind.endsWith(QStringLiteral("folder")))
        return QStringLiteral("папка");
    if (kind.endsWith(QStringLiteral("pipe")))
        return QStringLiteral("именованный канал");
    if (kind == QStringLiteral("socket"))
        return QStringLiteral("сокет");
    return QStringLiteral("устройство");
}

}  // namespace krossvord::test
