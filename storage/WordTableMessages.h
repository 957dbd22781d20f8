#ifndef KROSSVORD_WORDTABLEMESSAGES_H
#define KROSSVORD_WORDTABLEMESSAGES_H

#include "StorageError.h"

#include <QSqlError>
#include <QString>

namespace krossvord::storage {

// What the failing statement was doing, so that an unexplained engine error still says so.
enum class DatabaseStep { Open, Read, Write };

StorageError databaseNotFound(const QString &path);
StorageError databaseIsNoFile(const QString &path);
StorageError wordTableMissing(const QString &path);
StorageError wordFieldMissing(const QString &path, const QString &field);

// The user's sentence for an error of the database engine.
StorageError databaseFailure(const QString &path, DatabaseStep step, const QSqlError &error);

}  // namespace krossvord::storage

#endif
