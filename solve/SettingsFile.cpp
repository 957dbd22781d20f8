/*
 * Reads an ini settings file as raw bytes, swaps one setting line in that text, and puts a new
 * text in the file's place. The three public functions share no state: the text that
 * readSettingsText yields can go through withSettingLine and on to replaceSettingsFile. Failures
 * come back as a message naming the path concerned, and an empty result means success.
 */
#include "SettingsFile.h"

#include "NewFile.h"
#include "PasswordMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace krossvord::solve {

namespace {

storage::StorageError failure(const QString &pattern, const QString &path)
{
    return storage::StorageError{pattern.arg(QDir::toNativeSeparators(path))};
}

storage::StorageError notWritten(const QString &path, int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return failure(message::kSettingsDiskFull, path);
    case EACCES:
    case EPERM:
    case EROFS:
        return failure(message::kSettingsFolderReadOnly, path);
    case EISDIR:
        return failure(message::kSettingsStagingIsFolder, storage::stagingPath(path));
    default:
        return failure(message::kSettingsNotWritten, path);
    }
}

// The name of a settings line: the text before '=', without blanks around it.
QByteArray keyOf(const QByteArray &line)
{
    // A line without '=' yields an empty name, so it never matches a non-empty key and is kept.
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArray() : line.left(equals).trimmed();
}

// The name of a section header line "[name]", or nothing for any other line.
std::optional<QByteArray> sectionOf(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    // "[]" passes as a header with an empty name, which differs from the no-value result for
    // ordinary lines.
    if (!trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return {};
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

}  // namespace

// With section "a", key "k" and line "k=9", "[a]\nk=1\nk=2\nx=3\n" becomes "[a]\nk=9\nx=3\n": both
// old lines are dropped and the new one goes in at position 1. Empty text becomes "[a]\nk=9\n".
QByteArray withSettingLine(const QByteArray &text, const QByteArray &section, const QByteArray &key,
                           const QByteArray &line)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();  // the end of the last line, not a line of its own

    // Positions in `kept`: of the first old line of the setting, and of the section's first line.
    QList<QByteArray> kept;
    std::optional<qsizetype> oldLine;
    std::optional<qsizetype> sectionStart;
    QByteArray current;
    for (const QByteArray &old : lines) {
        if (const std::optional<QByteArray> name = sectionOf(old)) {
            current = *name;
            kept.append(old);
            // A section that appears twice keeps its first position, yet old key lines are dropped
            // from both parts.
            if (current == section && !sectionStart)
                sectionStart = kept.size();
            continue;
        }
        if (current == section && keyOf(old) == key) {
            if (!oldLine)
                oldLine = kept.size();
            continue;
        }
        kept.append(old);
    }
    // Tests whether a position was found, not its value, so position 0 counts too.
    if (const std::optional<qsizetype> place = oldLine ? oldLine : sectionStart) {
        kept.insert(*place, line);
    } else {
        kept.append('[' + section + ']');
        kept.append(line);
    }
    return kept.join('\n') + '\n';
}

storage::MaybeError readSettingsText(const QString &path, QByteArray &text)
{
    const QFileInfo file(path);
    if (!file.absoluteDir().exists())
        return failure(message::kNoSettingsFolder, path);
    // Must precede the exists() test, which follows links: a dangling link would otherwise pass
    // for a missing file.
    if (file.isSymLink())
        return failure(message::kSettingsFileIsLink, path);
    if (!file.exists()) {
        text.clear();
        return {};
    }
    if (!file.isFile())
        return failure(message::kSettingsFileIsNoFile, path);
    QFile settings(path);
    if (!settings.open(QIODevice::ReadOnly))
        return failure(message::kSettingsNotRead, path);
    QByteArray read = settings.readAll();
    // readAll() has no error result of its own; `text` is assigned only after this check, so a
    // partial read never reaches the caller.
    if (settings.error() != QFileDevice::NoError)
        return failure(message::kSettingsNotRead, path);
    text = std::move(read);
    return {};
}

storage::MaybeError replaceSettingsFile(const QString &path, const QByteArray &text,
                                       const std::function<bool(const QString &stagedPath)> &readsBack)
{
    const QString staged = storage::stagingPath(path);
    if (const int error = storage::stageReplacement(path, text))
        return notWritten(path, error);
    // The check runs on the staged file, so a rejected text never takes the settings file's name.
    if (!readsBack(staged)) {
        QFile::remove(staged);
        return failure(message::kSettingsWouldNotReadBack, path);
    }
    if (const int error = storage::renameOver(staged, path)) {
        QFile::remove(staged);
        return notWritten(path, error);
    }
    return {};
}

}  // namespace krossvord::solve
