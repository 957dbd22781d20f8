#include "ClueFile.h"

#include "Cp1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace krossvord::storage {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
const QString kNotWritten = QStringLiteral("Не удалось записать файл вопросов %1.");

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

StorageError clueFileError(const QString &pattern, const QString &path)
{
    return StorageError{pattern.arg(QDir::toNativeSeparators(path))};
}

StorageError notWritten(const QString &path, const QFileDevice &file)
{
    const QFileInfo target(path);
    if (target.isDir())
        return clueFileError(QStringLiteral("Не удалось записать файл вопросов %1: под этим именем находится папка."),
                             path);
    if (file.error() == QFileDevice::ResourceError)
        return clueFileError(QStringLiteral("Не удалось записать файл вопросов %1: на диске нет места."), path);
    if (!QFileInfo(target.absolutePath()).isWritable())
        return clueFileError(QStringLiteral("Не удалось записать файл вопросов %1: папка недоступна для записи."),
                             path);
    if (target.exists() && !target.isWritable())
        return clueFileError(QStringLiteral("Не удалось записать файл вопросов %1: файл доступен только для чтения."),
                             path);
    return clueFileError(kNotWritten, path);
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

MaybeError readClueFile(const QString &path, QByteArray &bytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return clueFileError(QStringLiteral("Файл вопросов %1 не найден."), path);
    if (!info.isFile())
        return clueFileError(QStringLiteral("Вместо файла вопросов %1 находится папка или устройство."), path);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return clueFileError(QStringLiteral("Не удалось открыть файл вопросов %1."), path);
    QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return clueFileError(QStringLiteral("Не удалось прочитать файл вопросов %1."), path);
    bytes = std::move(read);
    return {};
}

ClueFileWriter::ClueFileWriter(QString path) : path_(std::move(path)) {}

ClueFileWriter::~ClueFileWriter() = default;

MaybeError ClueFileWriter::write(const QByteArray &bytes)
{
    file_ = std::make_unique<QSaveFile>(path_);
    // Never write into the old file itself: a failure must leave it whole.
    file_->setDirectWriteFallback(false);
    // Written out here rather than in commit(): a full disk must show itself before the word
    // table is committed, and QSaveFile::commit() does not report a failed write of its buffer.
    if (!file_->open(QIODevice::WriteOnly) || file_->write(bytes) != bytes.size() || !file_->flush())
        return notWritten(path_, *file_);
    return {};
}

MaybeError ClueFileWriter::commit()
{
    if (!file_ || !file_->isOpen())
        return clueFileError(kNotWritten, path_);
    if (!file_->commit())
        return notWritten(path_, *file_);
    return {};
}

}  // namespace krossvord::storage
