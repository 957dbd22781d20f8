// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_OTHERCONNECTION_H
#define KROSSVORD_OTHERCONNECTION_H

#include <QString>
#include <QVariantList>

namespace krossvord::test {

// A connection of a test's own to a database file: another user of the same file (a write lock
// is "BEGIN EXCLUSIVE", held until the connection goes), or a way to store values that the
// program itself never writes.
class OtherConnection {
public:
    explicit OtherConnection(const QString &path);
    ~OtherConnection();
    OtherConnection(const OtherConnection &) = delete;
    OtherConnection &operator=(const OtherConnection &) = delete;

    // Runs one statement with `values` bound in order and reads all its rows; false on an error.
    bool exec(const QString &sql, const QVariantList &values = {});

    // The engine's text for the last statement that failed, for failure output.
    const QString &lastError() const { return lastError_; }

private:
    QString name_;
    QString lastError_;
};

}  // namespace krossvord::test

#endif
