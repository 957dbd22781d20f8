#ifndef KROSSVORD_SETTINGSFILE_H
#define KROSSVORD_SETTINGSFILE_H

#include "StorageError.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace krossvord::solve {

// The settings file's text with `line` as the only `key` line of `section`: an old one is
// replaced where it stood, otherwise the line goes in at the start of the section, or into a new
// section at the end. Every other line stays as it was.
QByteArray withSettingLine(const QByteArray &text, const QByteArray &section, const QByteArray &key,
                           const QByteArray &line);

// The settings file's current text; empty when there is no file. A link or anything but a file
// under the name is refused: the file is replaced, never written through a link.
storage::MaybeError readSettingsText(const QString &path, QByteArray &text);

// Replaces the settings file with `text` whole, keeping the old file's permission bits. The
// text is first written out as a new file beside it and checked with `readsBack`, and only then
// renamed over the old file; on any failure the old file stays as it was.
storage::MaybeError replaceSettingsFile(const QString &path, const QByteArray &text,
                                       const std::function<bool(const QString &stagedPath)> &readsBack);

}  // namespace krossvord::solve

#endif
