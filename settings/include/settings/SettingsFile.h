// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SETTINGS_SETTINGSFILE_H
#define KROSSVORD_SETTINGS_SETTINGSFILE_H

#include "puzzle/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace krossvord::settings {

// The settings file: lines of `key=value` under `[section]` headers, as ini files are written.
// It is read whole and written back whole; lines that are no setting of the program's stay as
// they were.
class SettingsFile {
public:
    // Reads the file at `path` (through a link), without waiting on anything but a file: a pipe,
    // a socket, a device or a folder under the name is refused, named by what it is. A missing
    // file reads as an empty one.
    static Result<SettingsFile> read(const QString &path);

    // The text of a setting, without the quotes around it; nothing when the setting is missing
    // or holds a list (commas outside quotes), which is no text.
    std::optional<QString> text(const QByteArray &section, const QByteArray &key) const;

    // Makes `value` the setting's text, quoted, in place of an old line of the setting, otherwise
    // at the start of the section, or in a new section at the end. `value` holds no quote, no
    // backslash and no line break.
    void setText(const QByteArray &section, const QByteArray &key, const QByteArray &value);

    // Replaces the file whole, keeping its permission bits: the new text is written out as a new
    // file beside it, read back, and only then renamed over the old one; on any failure the old
    // file stays as it was. The file itself is never a link: the settings are replaced, never
    // written through one.
    MaybeError write() const;

private:
    struct Setting {
        QByteArray section;
        QByteArray key;
        QByteArray value;
    };

    QString path_;
    QByteArray bytes_;
    QList<Setting> changed_;
};

}  // namespace krossvord::settings

#endif
