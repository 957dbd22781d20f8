#include "ClueFile.h"

#include "Cp1251.h"
#include "StorageMessages.h"

#include "NewFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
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
    if (holdsLineBreak(text))
        return {};
    return encodeCp1251(text);
}

// Boxes after the last filled one give no line; a file of empty boxes is the closing line end alone.
int lastFilledBox(const ClueTexts &clues)
{
    for (int box = kClueBoxes - 1; box >= 0; --box) {
        if (!clues[box].isEmpty())
            return box;
    }
    return -1;
}

bool folderRefuses(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Why the staged file could not be made: what is in the way is named by its own path.
StorageError notStaged(int error, const QString &target, const QString &staged)
{
    switch (error) {
    case EISDIR:
        return fileError(message::kClueFileIsFolder, staged);
    case EEXIST:
    case ELOOP:
        return fileError(message::kStagedNameTaken, staged);
    case ENOSPC:
    case EDQUOT:
        return fileError(message::kClueFileDiskFull, target);
    default:
        break;
    }
    return fileError(folderRefuses(error) ? message::kClueFolderReadOnly : message::kClueFileNotWritten, target);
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

std::optional<int> firstUnstorableClue(const ClueTexts &clues)
{
    for (int box = 0; box < kClueBoxes; ++box) {
        if (!encodeLine(clues[box]))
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

MaybeError clueFileTooLarge(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    if (size <= kClueFileLimit)
        return {};
    return StorageError{message::kClueFileTooLarge.arg(QDir::toNativeSeparators(path)).arg(size)};
}

Result<QByteArray> readClueFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return fileError(message::kClueFileNotFound, path);
    if (!info.isFile())
        return fileError(message::kClueFileIsNoFile, path);
    if (MaybeError tooLarge = clueFileTooLarge(path))
        return *tooLarge;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(message::kClueFileNotOpened, path);
    // No more than the limit, even when the file grows while it is read; the buffer is only as
    // large as the file.
    QByteArray bytes = file.read(std::min(file.size(), kClueFileLimit) + 1);
    if (file.error() != QFileDevice::NoError)
        return fileError(message::kClueFileNotRead, path);
    if (bytes.size() > kClueFileLimit)
        return StorageError{message::kClueFileTooLarge.arg(QDir::toNativeSeparators(path)).arg(file.size())};
    return bytes;
}

CluesRead readClues(const QString &path)
{
    if (MaybeError tooLarge = clueFileTooLarge(path))
        return {{}, std::move(tooLarge)};
    const Result<QByteArray> bytes = readClueFile(path);
    if (!bytes.ok())
        return {};
    return {bytes.value(), {}};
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
    return targetPath + QStringLiteral(".new");
}

MaybeError putStagedClueFileInPlace(const QString &clueFilePath)
{
    const Result<QString> target = clueFileTarget(clueFilePath);
    if (!target.ok())
        return target.error();
    const QString staged = stagedClueFilePath(target.value());
    if (const int error = renameOver(staged, target.value())) {
        const QString &pattern = folderRefuses(error) ? message::kStagedNotPlacedReadOnly : message::kStagedNotPlaced;
        return StorageError{
            pattern.arg(QDir::toNativeSeparators(staged), QDir::toNativeSeparators(target.value()))};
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
        return StorageError{message::kCluesTooLarge.arg(QDir::toNativeSeparators(target_)).arg(bytes.size())};

    // The staged file is written out to disk before the word table is committed, so that a full
    // disk shows itself here and not as a cut clue file.
    const QString staged = stagedClueFilePath(target_);
    if (const int error = clearStagingName(staged))
        return notStaged(error, target_, staged);
    if (const int error = writeNewFile(staged, bytes, permissionBits(target_)))
        return notStaged(error, target_, staged);
    staged_ = true;
    return {};
}

MaybeError ClueFileWriter::commit()
{
    if (!staged_)
        return fileError(message::kClueFileNotWritten, path_);
    // Whatever the rename does, the staged file is no longer this writer's to remove.
    staged_ = false;
    return putStagedClueFileInPlace(path_);
}

}  // namespace krossvord::storage
