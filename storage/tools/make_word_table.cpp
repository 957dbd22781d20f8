// SPDX-License-Identifier: GPL-3.0-or-later
// make-word-table PATH: puts an empty word table at PATH unless a file is already there.

#include "storage/WordTableSchema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream errors(stderr);
    if (arguments.size() != 2) {
        errors << "usage: make-word-table PATH\n";
        return 2;
    }
    const QString path = arguments.at(1);
    if (QFileInfo::exists(path))
        return 0;
    if (const krossvord::MaybeError error = krossvord::storage::createWordTable(path)) {
        errors << error->text << '\n';
        return 1;
    }
    return 0;
}
