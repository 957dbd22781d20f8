// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ClueFile.h"

#include "storage/Cp1251.h"
#include "storage/StorageMessages.h"

#include "storage/files/NewFile.h"
#include "storage/files/ReadOnlyFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace krossvord::storage {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

bool holdsLineBreak(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

std::optional<QByteArray> encodeLine(const QString &text)
{
    if (text.size() > kLongestClue || holdsLineBreak(text))
        return {};
    return encodeCp1251(text);
}

// Boxes after the last filled one give no line; a file of empty boxes is the closing line end alone.
int lastFilledBox(const ClueTexts &clues)
{
    for (int box = kClueCount - 1; box >= 0; --box) {
        if (!clues[box].isEmpty())
            return box;
    }
    return -1;
}

// Why the staged file could not be made: what is in the way is named by its own path.
Error notStaged(int error, const QString &target, const QString &staged)
{
    switch (error) {
    case EISDIR:
        return fileError(message::kClueFileIsFolder, staged);
    case EEXIST:
    case ELOOP:
        return fileError(message::kStagedNameTaken, staged);
    default:
        break;
    }
    if (diskIsFull(error))
        return fileError(message::kClueFileDiskFull, target);
    if (fileTooLarge(error))
        return fileError(message::kClueFileTooLargeToWrite, target);
    return fileError(refusesWriting(error) ? message::kClueFolderReadOnly : message::kClueFileNotWritten, target);
}

// The staged file is renamed over the clue file, which a rename would replace even where the
// clue file itself may not be written: such a file is refused before anything is staged.
MaybeError refusesWriting(const QString &path)
{
    const QFileInfo target(path);
    if (target.isDir())
        return fileError(message::kClueFileIsFolder, path);
    if (target.exists() && !target.isWritable())
        return fileError(message::kClueFileReadOnly, path);
    return {};
}

Error tooLarge(const QString &path, qint64 size)
{
    return Error{message::kClueFileTooLarge.arg(QDir::toNativeSeparators(path)).arg(size), kClueFileTooLargeError};
}

// The first line (from 1) longer than a clue may be; one byte is one character in Windows-1251.
std::optional<int> firstOverlongLine(const QByteArray &bytes)
{
    int line = 1;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= bytes.size(); ++at) {
        const bool lineEnd = at == bytes.size() || bytes[at] == '\r' || bytes[at] == '\n';
        if (!lineEnd)
            continue;
        if (at - start > kLongestClue)
            return line;
        if (at + 1 < bytes.size() && bytes[at] == '\r' && bytes[at + 1] == '\n')
            ++at;
        start = at + 1;
        ++line;
    }
    return std::nullopt;
}

// The file's bytes, or why not; `tooLarge` tells a file refused for its size from one that
// could not be read at all (nor one that is no file: Open reports both with its general error).
struct LimitedRead {
    Result<QByteArray> bytes;
    bool tooLarge = false;
};

LimitedRead readWithin(const QString &path)
{
    ReadOnlyFile file(path);
    if (file.openError() != 0)
        return {fileError(file.openError() == ENOENT ? message::kClueFileNotFound : message::kClueFileNotOpened, path)};
    if (!file.isRegular())
        return {Error{message::kClueFileIsNoFile.arg(QDir::toNativeSeparators(path), file.otherKind())}};
    if (file.size() > kClueFileLimit)
        return {tooLarge(path, file.size()), true};
    // No more than the limit, even when the file grows while it is read.
    std::optional<QByteArray> bytes = file.readUpTo(kClueFileLimit + 1);
    if (!bytes)
        return {fileError(message::kClueFileNotRead, path)};
    if (bytes->size() > kClueFileLimit)
        return {tooLarge(path, bytes->size()), true};
    if (const std::optional<int> line = firstOverlongLine(*bytes))
        return {Error{message::kClueLineTooLong.arg(QDir::toNativeSeparators(path)).arg(*line).arg(kLongestClue),
                             kClueFileTooLargeError},
                true};
    return {std::move(*bytes)};
}

}  // namespace

QByteArray encodeClueFile(const ClueTexts &clues)
{
    QByteArray bytes;
    const int last = lastFilledBox(clues);
    for (int box = 0; box <= last; ++box) {
        const std::optional<QByteArray> line = encodeLine(clues[box]);
        if (!line)
            return {};
        bytes += *line + kLineEnd;
    }
    return bytes + kLineEnd;
}

bool isStorableClue(const QString &text)
{
    return encodeLine(text).has_value();
}

std::optional<int> firstUnstorableClue(const ClueTexts &clues)
{
    for (int box = 0; box < kClueCount; ++box) {
        if (!isStorableClue(clues[box]))
            return box;
    }
    return {};
}

std::optional<std::vector<QString>> decodeClueFile(const QByteArray &bytes)
{
    const std::optional<QString> text = decodeCp1251(bytes);
    if (!text)
        return {};

    std::vector<QString> lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text->size(); ++at) {
        const QChar c = text->at(at);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.push_back(text->sliced(start, at - start));
        if (c == u'\r' && at + 1 < text->size() && text->at(at + 1) == u'\n')
            ++at;
        start = at + 1;
    }
    if (start < text->size())
        lines.push_back(text->sliced(start));
    return lines;
}

Result<QByteArray> readClueFile(const QString &path)
{
    return readWithin(path).bytes;
}

OpenedClues readClues(const QString &path)
{
    LimitedRead read = readWithin(path);
    if (read.bytes.ok())
        return {std::move(read.bytes).value(), {}};
    if (read.tooLarge)
        return {std::nullopt, {read.bytes.error().text}};
    return {};
}

Result<QString> clueFileTarget(const QString &clueFilePath)
{
    const QFileInfo clueFile(clueFilePath);
    if (!clueFile.isSymLink())
        return clueFilePath;
    const QString target = clueFile.canonicalFilePath();
    if (target.isEmpty())
        return fileError(message::kClueLinkLeadsNowhere, clueFilePath);
    return target;
}

QString stagedClueFilePath(const QString &targetPath)
{
    return stagingPath(targetPath);
}

MaybeError putStagedClueFileInPlace(const QString &targetPath)
{
    const QString staged = stagedClueFilePath(targetPath);
    if (const MaybeError failed = renameOver(staged, targetPath)) {
        const QString &pattern =
            refusesWriting(failed->systemError) ? message::kStagedNotPlacedReadOnly : message::kStagedNotPlaced;
        return Error{pattern.arg(QDir::toNativeSeparators(staged), QDir::toNativeSeparators(targetPath))};
    }
    return {};
}

ClueFileWriter::ClueFileWriter(QString path) : path_(std::move(path)) {}

ClueFileWriter::~ClueFileWriter()
{
    if (staged_)
        QFile::remove(stagedClueFilePath(target_));
}

MaybeError ClueFileWriter::write(const QByteArray &bytes)
{
    const Result<QString> target = clueFileTarget(path_);
    if (!target.ok())
        return target.error();
    target_ = target.value();
    if (MaybeError refused = refusesWriting(target_))
        return refused;
    if (bytes.size() > kClueFileLimit)
        return Error{message::kCluesTooLarge.arg(QDir::toNativeSeparators(target_)).arg(bytes.size())};

    // The staged file is written out to disk before the word table is committed, so that a full
    // disk shows itself here and not as a cut clue file.
    if (const MaybeError failed = stageReplacement(target_, bytes))
        return notStaged(failed->systemError, target_, stagedClueFilePath(target_));
    staged_ = true;
    return {};
}

MaybeError ClueFileWriter::commit()
{
    if (!staged_)
        return fileError(message::kClueFileNotWritten, path_);
    // Whatever the rename does, the staged file is no longer this writer's to remove. It goes
    // where write() staged it, whatever became of a link at the clue file meanwhile.
    staged_ = false;
    return putStagedClueFileInPlace(target_);
}

}  // namespace krossvord::storage
