// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_READONLYFILE_H
#define KROSSVORD_READONLYFILE_H

#include <QByteArray>
#include <QString>

#include <optional>

namespace krossvord::storage {

// What stands at `path` when something does that is no regular file, through links, as the user is
// told ("папка", "именованный канал", …); nothing when there is a file or nothing at all.
std::optional<QString> otherThanAFile(const QString &path);

// A file opened only to be read, without waiting: a pipe, a socket or a device planted under its
// name never holds the program up, and is told apart from a file (or a link to one) by what the
// open name turned out to be. The file is closed when the object goes.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString &path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    // The errno value of a failed open, 0 when the name was opened or what stands there is known
    // to be no file (a socket, which cannot be opened).
    int openError() const { return openError_; }

    // Opened and a regular file: only then is it read.
    bool isRegular() const { return fd_ >= 0 && regular_; }

    // What stands under the name when it is there and no regular file, as the user is told
    // ("папка", "именованный канал", …).
    QString otherKind() const;

    qint64 size() const { return size_; }

    // At most `most` bytes from the start, fewer at the end of the file; nothing when reading failed.
    std::optional<QByteArray> readUpTo(qint64 most);

private:
    int fd_ = -1;
    int openError_ = 0;
    bool regular_ = false;
    unsigned kind_ = 0;  // the st_mode file type bits
    qint64 size_ = 0;
};

}  // namespace krossvord::storage

#endif
