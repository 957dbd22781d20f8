#ifndef KROSSVORD_STORAGEFIXTURES_H
#define KROSSVORD_STORAGEFIXTURES_H

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace krossvord::test {

bool writeFile(const QString &path, const QByteArray &bytes);

// The file's bytes, or empty when it cannot be read.
QByteArray fileBytes(const QString &path);

// A connection of a test's own to a database file: another user of the same file, or a way to
// store values that the program itself never writes.
class OtherConnection {
public:
    explicit OtherConnection(const QString &path);
    ~OtherConnection();
    OtherConnection(const OtherConnection &) = delete;
    OtherConnection &operator=(const OtherConnection &) = delete;

    bool exec(const QString &sql, const QVariantList &values = {});

private:
    QString name_;
};

}  // namespace krossvord::test

#endif
