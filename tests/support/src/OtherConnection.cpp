// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/OtherConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace krossvord::test {

OtherConnection::OtherConnection(const QString &path)
{
    static std::atomic<int> made{0};
    name_ = QStringLiteral("test-other-connection-%1").arg(++made);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    db.open();  // a file that cannot be opened shows in the first statement
}

OtherConnection::~OtherConnection()
{
    // Closing rolls back a transaction still open, so a lock taken here goes with the connection.
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

bool OtherConnection::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(name_, false));
    if (query.prepare(sql)) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (query.exec()) {
            while (query.next()) {
            }
            return true;
        }
    }
    lastError_ = query.lastError().text();
    return false;
}

}  // namespace krossvord::test
