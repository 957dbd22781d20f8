// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_NEWFILE_H
#define KROSSVORD_NEWFILE_H

#include "puzzle/Result.h"

#include <QByteArray>
#include <QString>

namespace krossvord::storage {

// Files that replace others whole: written under a staging name first, created new there so that
// nothing planted under that name (a link, an old file) is ever written through or reused, and
// renamed over the real name only once they are on disk. A failure is left to the caller to explain
// in its own words (Error::leftToCaller), by the errno value it carries.

// The staging name under which the replacement of the file at `path` is written, beside it.
QString stagingPath(const QString &path);

// Writes `bytes` to disk as a new file under stagingPath(`replaced`), with the permission bits of
// the file at `replaced` (through a link), or the usual ones for a new file, as the umask allows,
// when there is none. Whatever was under the staging name is removed first: a file, a link (never
// what it points to), anything but a folder, which gives EISDIR. When it fails, nothing it made
// stays behind.
MaybeError stageReplacement(const QString &replaced, const QByteArray &bytes);

// The same for a file beside others' files, where no name but its own may be touched: `bytes`
// go under a staging name that nothing had (`replaced`, a random part and ".new"). Its path; a
// failure carries its errno value, and nothing it made stays behind.
Result<QString> stageUnderOwnName(const QString &replaced, const QByteArray &bytes);

// Renames `from` over `to` in one step, and makes the rename itself last through a power cut.
MaybeError renameOver(const QString &from, const QString &to);

}  // namespace krossvord::storage

#endif
