/*
 * Gives storage tests raw file access and a separate SQLite connection. Each OtherConnection
 * registers itself under a unique name, looks itself up by that name for every statement, and
 * unregisters on destruction.
 */
#include "StorageFixtures.h"

#include <QFile>
#include <QSqlQuery>

#include <atomic>

namespace krossvord::test {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

OtherConnection::OtherConnection(const QString &path)
{
    static std::atomic<int> made{0};
    name_ = QStringLiteral("test-other-connection-%1").arg(++made);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    db.open();
}

OtherConnection::~OtherConnection()
{
    // Passing false keeps the lookup from reopening the database. The temporary handle is gone
    // before removeDatabase, which needs the connection to be out of use.
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

bool OtherConnection::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(name_, false));
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return false;
    // Stepping through all the rows runs the statement to its end.
    while (query.next()) {
    }
    return true;
}

}  // namespace krossvord::test
