#include "StorageMessages.h"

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

const QString &engineFailure(DatabaseStep step, const QSqlError &error)
{
    switch (error.nativeErrorCode().toInt() & 0xff) {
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
        // While writing, the engine cannot create its journal beside the file in a read-only folder.
        if (step != DatabaseStep::Write)
            break;
        [[fallthrough]];
    case kReadOnly:
    case kPermission:
        return message::kDatabaseReadOnly;
    default:
        break;
    }
    return stepFailed(step);
}

}  // namespace

StorageError fileError(const QString &pattern, const QString &path)
{
    return StorageError{pattern.arg(QDir::toNativeSeparators(path))};
}

StorageError wordFieldMissing(const QString &path, const QString &field)
{
    return StorageError{message::kWordFieldMissing.arg(QDir::toNativeSeparators(path), field)};
}

StorageError notAWordTable(const QString &path, const QString &reason)
{
    return StorageError{message::kNotAWordTable.arg(QDir::toNativeSeparators(path), reason)};
}

// A database in WAL mode can be read only where the engine may make its shared-memory file
// beside it: in a folder that cannot be written, reading fails.
bool readFailedForReadOnlyFolder(const QString &path, DatabaseStep step, const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return step != DatabaseStep::Write && (code == kCannotOpen || code == kReadOnly || code == kPermission)
        && !QFileInfo(QFileInfo(path).absolutePath()).isWritable();
}

StorageError databaseFailure(const QString &path, DatabaseStep step, const QSqlError &error)
{
    if (readFailedForReadOnlyFolder(path, step, error))
        return fileError(message::kWordsNotReadFolderReadOnly, path);
    return fileError(engineFailure(step, error), path);
}

}  // namespace krossvord::storage
