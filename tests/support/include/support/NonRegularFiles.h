// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_NONREGULARFILES_H
#define KROSSVORD_NONREGULARFILES_H

#include <QString>
#include <QStringList>

namespace krossvord::test {

// The kinds of things that can stand under a file's name instead of a file, for tables of cases:
// "folder", "pipe", "socket", "device" (a link to /dev/null), "link to folder", "link to pipe".
QStringList nonRegularKinds();

// Puts one of them at `path`; false when it cannot be made.
bool plantNonRegular(const QString &kind, const QString &path);

// How the program's messages name it ("папка", "именованный канал", "сокет", "устройство").
QString shownKind(const QString &kind);

}  // namespace krossvord::test

#endif
