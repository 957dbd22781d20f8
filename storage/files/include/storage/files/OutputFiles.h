// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_OUTPUTFILES_H
#define KROSSVORD_OUTPUTFILES_H

#include "puzzle/Result.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace krossvord::storage {

// Writes the files the user named for output (an exported sheet, its pages, a printed PDF), each
// with its bytes, all or none: each goes to disk whole under a name of its own beside its file,
// and only once every one is there are they renamed over theirs, so that a full disk or a
// refused write leaves every file that stood at those names byte for byte. A name that is a link
// to a file gets the new bytes in the file it points to; a file the user may not write is left.
// The error names the file and why, in Russian. One content a path.
MaybeError writeOutputFiles(const QStringList &paths, const std::vector<QByteArray> &contents);

}  // namespace krossvord::storage

#endif
