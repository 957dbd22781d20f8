// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_FILEERRORS_H
#define KROSSVORD_FILEERRORS_H

#include "puzzle/Result.h"

#include <QDir>
#include <QString>

#include <cerrno>

namespace krossvord::storage {

// The sentence `pattern` about the file at `path`, which it shows with the system's separators.
inline Error fileError(const QString &pattern, const QString &path)
{
    return Error{pattern.arg(QDir::toNativeSeparators(path))};
}

// A failed write's errno values as the user is told them, the same for every file the program
// writes: no right to write there (the folder, the file or the whole file system) ...
inline bool refusesWriting(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// ... or no room left ...
inline bool diskIsFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// ... or a file larger than the file system, or the limit set for the user, lets one grow.
inline bool fileTooLarge(int error)
{
    return error == EFBIG;
}

}  // namespace krossvord::storage

#endif
