/*
 * Turns failures of the word database into Russian sentences that name the file. databaseFailure
 * first looks at the engine's own code, which tells the user most. If that code has no sentence of
 * its own, stepFailed words the error by what was being done: opening, reading or writing.
 */
#include "WordTableMessages.h"

#include <QDir>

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

StorageError sentence(const QString &pattern, const QString &path)
{
    return StorageError{pattern.arg(QDir::toNativeSeparators(path))};
}

// Write leaves the switch for the last return, so the function returns a sentence whatever value
// it is given.
StorageError stepFailed(const QString &path, DatabaseStep step)
{
    switch (step) {
    case DatabaseStep::Open:
        return sentence(QStringLiteral("Не удалось открыть базу данных %1."), path);
    case DatabaseStep::Read:
        return sentence(QStringLiteral("Не удалось прочитать слова из базы данных %1."), path);
    case DatabaseStep::Write:
        break;
    }
    return sentence(QStringLiteral("Не удалось записать слова в базу данных %1."), path);
}

}  // namespace

StorageError databaseNotFound(const QString &path)
{
    return sentence(QStringLiteral("Файл базы данных %1 не найден."), path);
}

StorageError databaseIsNoFile(const QString &path)
{
    return sentence(QStringLiteral("Вместо файла базы данных %1 находится папка или устройство."), path);
}

StorageError wordTableMissing(const QString &path)
{
    return sentence(QStringLiteral("В базе данных %1 нет таблицы «тСлова»."), path);
}

StorageError wordFieldMissing(const QString &path, const QString &field)
{
    // Both values go into one arg() call, so a "%2" inside the path is not mistaken for the place
    // of the field name.
    return StorageError{QStringLiteral("В таблице «тСлова» базы данных %1 нет поля «%2».")
                            .arg(QDir::toNativeSeparators(path), field)};
}

StorageError databaseFailure(const QString &path, DatabaseStep step, const QSqlError &error)
{
    // The mask drops the extended part: 261 is 256 + 5 and is handled as kBusy. A code that is
    // empty or no number becomes 0 and ends in stepFailed.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case kBusy:
    case kLocked:
        return sentence(QStringLiteral("База данных %1 занята другой программой; повторите попытку позже."), path);
    case kNotADatabase:
        return sentence(QStringLiteral("Файл %1 не является базой данных."), path);
    case kCorrupt:
        return sentence(QStringLiteral("База данных %1 повреждена."), path);
    case kFull:
        return sentence(QStringLiteral("Не удалось записать слова в базу данных %1: на диске нет места."), path);
    // This code depends on the step: during a write it shares the read-only sentence below,
    // otherwise it gets the general one for opening or reading.
    case kCannotOpen:
        // While writing, the engine cannot create its journal beside the file in a read-only folder.
        if (step != DatabaseStep::Write)
            break;
        [[fallthrough]];
    case kReadOnly:
    case kPermission:
        return sentence(QStringLiteral("Не удалось записать слова в базу данных %1: файл или его папка доступны "
                                       "только для чтения."),
                        path);
    default:
        break;
    }
    return stepFailed(path, step);
}

}  // namespace krossvord::storage
