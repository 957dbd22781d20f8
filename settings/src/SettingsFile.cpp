// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include "SettingsMessages.h"

#include "storage/base/FileErrors.h"
#include "storage/files/NewFile.h"
#include "storage/files/ReadOnlyFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace krossvord::settings {

namespace {

using storage::fileError;

// Picks the sentence by the errno value, the first matching case winning. The folder case names
// the staging path, because that is where the folder stands in the way; the others name the
// settings file.
Error notWritten(const QString &path, int error)
{
    if (storage::diskIsFull(error))
        return fileError(message::kSettingsDiskFull, path);
    if (storage::fileTooLarge(error))
        return fileError(message::kSettingsTooLarge, path);
    if (storage::refusesWriting(error))
        return fileError(message::kSettingsFolderReadOnly, path);
    if (error == EISDIR)
        return fileError(message::kSettingsStagingIsFolder, storage::stagingPath(path));
    return fileError(message::kSettingsNotWritten, path);
}

// The lines of the text, without their line ends (LF or CR LF).
QList<QByteArray> linesOf(const QByteArray &text)
{
    // Only the LF is cut off. In a file with CR LF ends the CR stays on each line, which lets
    // withSettingLine() put untouched lines back as they were and is why text() chops it.
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();  // the end of the last line, not a line of its own
    return lines;
}

// The name of a settings line: the text before '=', without blanks around it.
QByteArray keyOf(const QByteArray &line)
{
    const qsizetype equals = line.indexOf('=');
    // A line without '=' gets the empty name and so matches no setting that has a name.
    return equals < 0 ? QByteArray() : line.left(equals).trimmed();
}

// The name of a section header line "[name]", or nothing for any other line.
std::optional<QByteArray> sectionOf(const QByteArray &line)
{
    // Trimming also drops a CR left at the end, so headers are recognised in files with either
    // line end.
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return {};
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

// The text of a value as written after '=': in quotes, or bare; a bare value with a comma is a
// list.
std::optional<QString> textOf(const QByteArray &written)
{
    const QByteArray value = written.trimmed();
    // The size test keeps a single quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
        const QByteArray inner = value.mid(1, value.size() - 2);
        // Escapes are not decoded, so a value that would need it gives nothing instead of a wrong
        // text.
        if (inner.contains('"') || inner.contains('\\'))
            return {};
        return QString::fromUtf8(inner);
    }
    if (value.contains(',') || value.contains('"'))
        return {};
    return QString::fromUtf8(value);
}

// Rebuilds the text with exactly one line for the setting: every old line of it in any section of
// that name is dropped, and the new line goes to the first one's place, else right after the first
// such header, else under a new header at the end.
QByteArray withSettingLine(const QByteArray &text, const QByteArray &section, const QByteArray &key,
                           const QByteArray &line)
{
    // Positions in `kept`: of the first old line of the setting, and of the section's first line.
    QList<QByteArray> kept;
    std::optional<qsizetype> oldLine;
    std::optional<qsizetype> sectionStart;
    QByteArray current;
    for (const QByteArray &old : linesOf(text)) {
        if (const std::optional<QByteArray> name = sectionOf(old)) {
            current = *name;
            kept.append(old);
            // Taken after the header was appended, so it is the index just below the header.
            if (current == section && !sectionStart)
                sectionStart = kept.size();
            continue;
        }
        if (current == section && keyOf(old) == key) {
            // The old line is not kept, so the present size is the index it would have had. From
            // "[s]", "a=1", "k=old", "b=2", "k=older" the place is 2, and the new line lands
            // between a and b.
            if (!oldLine)
                oldLine = kept.size();
            continue;
        }
        kept.append(old);
    }
    if (const std::optional<qsizetype> place = oldLine ? oldLine : sectionStart) {
        kept.insert(*place, line);
    } else {
        kept.append('[' + section + ']');
        kept.append(line);
    }
    // linesOf() dropped the empty piece after the last LF, so adding one here does not grow the
    // file by a blank line at each change.
    return kept.join('\n') + '\n';
}

}  // namespace

Result<SettingsFile> SettingsFile::read(const QString &path)
{
    SettingsFile settings;
    settings.path_ = path;
    storage::ReadOnlyFile file(path);
    // The empty settings already carry the path, so setText() and write() can go on to create the
    // file.
    if (file.openError() == ENOENT)
        return settings;
    if (file.openError() != 0)
        return fileError(message::kSettingsNotRead, path);
    // Checked before the size is asked for and the content read, which make sense only for a
    // regular file.
    if (!file.isRegular())
        return Error{message::kSettingsIsNoFile.arg(QDir::toNativeSeparators(path), file.otherKind())};
    std::optional<QByteArray> bytes = file.readUpTo(file.size());
    if (!bytes)
        return fileError(message::kSettingsNotRead, path);
    settings.bytes_ = std::move(*bytes);
    return settings;
}

std::optional<QString> SettingsFile::text(const QByteArray &section, const QByteArray &key) const
{
    QByteArray current;
    for (QByteArray line : linesOf(bytes_)) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (const std::optional<QByteArray> name = sectionOf(line)) {
            current = *name;
            continue;
        }
        // The first matching line decides, even when its value is a list and gives nothing; later
        // lines of the same name are not looked at.
        if (current == section && keyOf(line) == key)
            return textOf(line.mid(line.indexOf('=') + 1));
    }
    return {};
}

void SettingsFile::setText(const QByteArray &section, const QByteArray &key, const QByteArray &value)
{
    bytes_ = withSettingLine(bytes_, section, key, key + "=\"" + value + '"');
    // Remembered for write(), which looks up each changed setting in the staged file before it
    // replaces the old one.
    changed_.append({section, key, value});
}

MaybeError SettingsFile::write() const
{
    const QFileInfo file(path_);
    if (!file.absoluteDir().exists())
        return fileError(message::kNoSettingsFolder, path_);
    if (file.isSymLink())
        return fileError(message::kSettingsFileIsLink, path_);
    if (const std::optional<QString> other = storage::otherThanAFile(path_))
        return Error{message::kSettingsIsNoFile.arg(QDir::toNativeSeparators(path_), *other)};

    // Everything up to the rename touches only the staged file, so a failure before it leaves the
    // settings as they were.
    const QString staged = storage::stagingPath(path_);
    if (const MaybeError failed = storage::stageReplacement(path_, bytes_))
        return notWritten(path_, failed->systemError);
    const Result<SettingsFile> readBack = read(staged);
    bool same = readBack.ok();
    // The && stops before value() when reading back failed, as value() may be called only on a
    // successful result. With no changed settings, being readable is enough.
    for (const Setting &setting : changed_)
        same = same && readBack.value().text(setting.section, setting.key) == QString::fromUtf8(setting.value);
    if (!same) {
        // The rejected copy is removed so that it does not stay behind beside the settings file.
        QFile::remove(staged);
        return fileError(message::kSettingsWouldNotReadBack, path_);
    }
    if (const MaybeError failed = storage::renameOver(staged, path_)) {
        QFile::remove(staged);
        return notWritten(path_, failed->systemError);
    }
    return {};
}

}  // namespace krossvord::settings
