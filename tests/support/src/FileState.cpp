// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace krossvord::test {

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The mark is returned in place of the content. QFileInfo follows links, so a link to a folder
// gives "<folder>" and a link whose target is gone gives "<missing>".
QByteArray fileState(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArrayLiteral("<missing>");
    if (info.isDir())
        return QByteArrayLiteral("<folder>");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // WriteOnly truncates, so a longer earlier content leaves no tail behind.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace krossvord::test
