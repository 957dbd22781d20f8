// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_FILESTATE_H
#define KROSSVORD_FILESTATE_H

#include <QByteArray>
#include <QString>

namespace krossvord::test {

// A file's bytes, or a mark that it is missing, a folder or unreadable, so that comparisons
// tell all of these apart.
QByteArray fileState(const QString &path);

// The path as the program's messages show it.
QString nativePath(const QString &path);

// Replaces the file with `bytes`; false when it cannot be written whole.
bool writeFile(const QString &path, const QByteArray &bytes);

}  // namespace krossvord::test

#endif
