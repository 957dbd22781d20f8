#ifndef KROSSVORD_PUZZLEFOLDER_H
#define KROSSVORD_PUZZLEFOLDER_H

#include "DataFolder.h"
#include "FormState.h"

#include <QByteArray>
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

// A temporary data folder holding an empty word table, as the installation ships it.
class PuzzleFolder {
public:
    PuzzleFolder();

    const storage::DataFolder &folder() const { return folder_; }

    void insert(const QList<RawRecord> &records);
    void writeClueFile(const QByteArray &bytes);
    void setPassword(const QString &password);

private:
    QTemporaryDir dir_;
    storage::DataFolder folder_;
};

// Everything of the window that the solving commands may change, one line per detail, so that a
// failing comparison shows where two windows differ.
QStringList windowSnapshot(const FormState &state);

// The cells that are shown, as a grid picture: '#' shown, '.' hidden.
QStringList shownCells(const FormState &state);

}  // namespace krossvord::test

Q_DECLARE_METATYPE(krossvord::test::RawRecord)

#endif
