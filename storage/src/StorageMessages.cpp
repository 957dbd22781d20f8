// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StorageMessages.h"

#include <QDir>
#include <QFileInfo>

namespace krossvord::storage {

namespace {

// SQLite's primary result codes; the driver reports extended ones, whose low byte is the primary.
enum SqliteCode {
    kPermission = 3,
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kCorrupt = 11,
    kFull = 13,
    kCannotOpen = 14,
    kNotADatabase = 26,
};

const QString &stepFailed(DatabaseStep step)
{
    switch (step) {
    case DatabaseStep::Open:
        return message::kDatabaseNotOpened;
    case DatabaseStep::Read:
        return message::kWordsNotRead;
    case DatabaseStep::Write:
        break;
    }
    return message::kWordsNotWritten;
}

// A database in WAL mode can be read only where the engine may make its shared-memory file
// beside it: in a folder that cannot be written, reading fails.
bool folderIsReadOnly(const QString &path)
{
    return !QFileInfo(QFileInfo(path).absolutePath()).isWritable();
}

const QString &engineFailure(const QString &path, DatabaseStep step, const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    switch (code) {
    case kBusy:
    case kLocked:
        return message::kDatabaseBusy;
    case kNotADatabase:
        return message::kNotADatabase;
    case kCorrupt:
        return message::kDatabaseCorrupt;
    case kFull:
        return message::kDatabaseDiskFull;
    case kCannotOpen:
    case kReadOnly:
    case kPermission:
        if (step != DatabaseStep::Write) {
            if (folderIsReadOnly(path))
                return message::kWordsNotReadFolderReadOnly;
            // Only while writing does the engine fail to open its journal beside the file in a
            // read-only folder.
            if (code == kCannotOpen)
                return stepFailed(step);
        }
        return message::kDatabaseReadOnly;
    default:
        break;
    }
    return stepFailed(step);
}

}  // namespace

Error wordFieldMissing(const QString &path, const QString &field)
{
    return Error{message::kWordFieldMissing.arg(QDir::toNativeSeparators(path), field)};
}

Error notAWordTable(const QString &path, const QString &reason)
{
    return Error{message::kNotAWordTable.arg(QDir::toNativeSeparators(path), reason)};
}

Error databaseFailure(const QString &path, DatabaseStep step, const QSqlError &error)
{
    return fileError(engineFailure(path, step, error), path);
}

}  // namespace krossvord::storage
