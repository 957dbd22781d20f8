// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_TEMPDATAFOLDER_H
#define KROSSVORD_TEMPDATAFOLDER_H

#include "storage/base/DataFolder.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

namespace krossvord::test {

// One row of the word table as raw SQL values, so that tests can store damaged rows too.
struct RawRecord {
    QVariant word;
    QVariant row;
    QVariant column;
    QVariant direction;
};

// What a command that only reads, or fails, must leave as it was: both files (see fileState)
// and the folder's entries.
struct FolderFiles {
    QByteArray database;
    QByteArray clueFile;
    QStringList entries;

    friend bool operator==(const FolderFiles &, const FolderFiles &) = default;
};

// A temporary data folder holding an empty word table, as the installation ships it. Its
// set-up helpers end the test program when they fail, since the test would prove nothing.
class TempDataFolder {
public:
    TempDataFolder();

    const storage::DataFolder &folder() const { return folder_; }
    QString path() const { return folder_.path; }

    // The stored words, one "text row column direction" line each, in stored order.
    QStringList storedWords() const;

    // The folder's entries by name, to see that nothing was left behind.
    QStringList entries() const;

    FolderFiles files() const;

    // Runs one statement on a connection of the test's own.
    void exec(const QString &sql) const;

    // Appends the rows to the word table in one transaction.
    void insert(const QList<RawRecord> &records) const;

    void writeClueFile(const QByteArray &bytes) const;

private:
    QTemporaryDir dir_;
    storage::DataFolder folder_;
};

}  // namespace krossvord::test

Q_DECLARE_METATYPE(krossvord::test::RawRecord)

#endif
