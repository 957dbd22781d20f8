#ifndef KROSSVORD_NEWFILE_H
#define KROSSVORD_NEWFILE_H

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

namespace krossvord::storage {

// Files that replace others whole: written under a staging name first, created new there so that
// nothing planted under that name (a link, an old file) is ever written through or reused, and
// renamed over the real name only once they are on disk. Failures come back as errno values,
// 0 for success, so that each caller can explain them in its own words.

// The permission bits of the file at `path` (through a link), or nothing when there is no file.
std::optional<mode_t> permissionBits(const QString &path);

// Removes whatever is at `path` so that a new file can be created there: a file, a link (never
// what it points to), anything but a folder. A folder under the name gives EISDIR.
int clearStagingName(const QString &path);

// Creates `path` as a new file, which must not exist, with the permission bits `bits` (or the
// usual ones for a new file, as the umask allows), and writes `bytes` to disk. When it fails,
// nothing it made stays behind.
int writeNewFile(const QString &path, const QByteArray &bytes, std::optional<mode_t> bits);

// Renames `from` over `to` in one step, and makes the rename itself last through a power cut.
int renameOver(const QString &from, const QString &to);

}  // namespace krossvord::storage

#endif
