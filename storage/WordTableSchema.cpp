/*
 * Creates a new database file holding an empty word table. An existing file is refused before the
 * engine is started, and a failed attempt is cleaned up.
 */
#include "WordTableSchema.h"

#include "DatabaseUri.h"
#include "WordTableSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace krossvord::storage {

namespace {

const QString kConnectionName = QStringLiteral("krossvord-word-table-schema");

bool createTable(const QString &path)
{
    bool created = false;
    {
        // The inner block ends the life of db before removeDatabase is called; Qt requires that no
        // connection object or query still uses the name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
        db.setDatabaseName(databaseUri(path, QStringLiteral("rwc")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        created = db.open() && QSqlQuery(db).exec(sql::kCreateTable);
        db.close();
    }
    QSqlDatabase::removeDatabase(kConnectionName);
    return created;
}

}  // namespace

MaybeError createWordTable(const QString &databasePath)
{
    const QString shown = QDir::toNativeSeparators(databasePath);
    // Must come first: the "rwc" mode would open an existing database, and the failure branch
    // below deletes whatever is at this path.
    if (QFileInfo::exists(databasePath))
        return StorageError{QStringLiteral("Файл базы данных %1 уже существует и не будет заменён.").arg(shown)};
    if (!createTable(databasePath)) {
        QFile::remove(databasePath);
        return StorageError{QStringLiteral("Не удалось создать базу данных %1.").arg(shown)};
    }
    return {};
}

}  // namespace krossvord::storage
