#include "ClueFile.h"

#include "Cp1251.h"
#include "StorageMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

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

StorageError notWritten(const QString &path, bool diskFull)
{
    const QFileInfo target(path);
    if (target.isDir())
        return fileError(message::kClueFileIsFolder, path);
    if (diskFull)
        return fileError(message::kClueFileDiskFull, path);
    if (!QFileInfo(target.absolutePath()).isWritable())
        return fileError(message::kClueFolderReadOnly, path);
    if (target.exists() && !target.isWritable())
        return fileError(message::kClueFileReadOnly, path);
    return fileError(message::kClueFileNotWritten, path);
}

// The staged file is renamed over the clue file, which a rename would replace even where the
// clue file itself may not be written: such a file is refused before anything is staged.
bool refusesWriting(const QString &path)
{
    const QFileInfo target(path);
    return target.isDir() || (target.exists() && !target.isWritable());
}

// So that the rename itself survives a power cut; the rename is done already, so a folder that
// cannot be synced is no failure of the Save.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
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

Result<QByteArray> readClueFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return fileError(message::kClueFileNotFound, path);
    if (!info.isFile())
        return fileError(message::kClueFileIsNoFile, path);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(message::kClueFileNotOpened, path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fileError(message::kClueFileNotRead, path);
    return bytes;
}

QString stagedClueFilePath(const QString &clueFilePath)
{
    return clueFilePath + QStringLiteral(".new");
}

MaybeError putStagedClueFileInPlace(const QString &clueFilePath)
{
    // QFile::rename refuses an existing target; the system's rename replaces it atomically.
    if (std::rename(QFile::encodeName(stagedClueFilePath(clueFilePath)).constData(),
                    QFile::encodeName(clueFilePath).constData())
        != 0)
        return notWritten(clueFilePath, false);
    syncFolder(QFileInfo(clueFilePath).absolutePath());
    return {};
}

ClueFileWriter::ClueFileWriter(QString path) : path_(std::move(path)) {}

ClueFileWriter::~ClueFileWriter()
{
    if (staged_)
        QFile::remove(stagedClueFilePath(path_));
}

MaybeError ClueFileWriter::write(const QByteArray &bytes)
{
    if (refusesWriting(path_))
        return notWritten(path_, false);
    QSaveFile file(stagedClueFilePath(path_));
    // A failed write must leave no half-written staged file.
    file.setDirectWriteFallback(false);
    // Written out and checked step by step: QSaveFile::commit() does not report a failed write
    // of its buffer, and a full disk must show itself before the word table is committed. The
    // commit syncs the file to disk before it gives it its name.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return notWritten(path_, file.error() == QFileDevice::ResourceError);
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
