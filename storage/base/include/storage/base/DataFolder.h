// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_DATAFOLDER_H
#define KROSSVORD_DATAFOLDER_H

#include <QString>

namespace krossvord::storage {

// The folder that holds the program's files: the program's own folder, or a test's temporary one.
struct DataFolder {
    QString path;

    QString databasePath() const { return path + QStringLiteral("/dbLetters_97.mdb"); }
    QString clueFilePath() const { return path + QStringLiteral("/Tasks.db"); }
    QString settingsPath() const { return path + QStringLiteral("/krossvord.ini"); }
    QString clueLibraryPath() const { return path + QStringLiteral("/krossvord-clues.db"); }
    QString thesaurusPath() const { return path + QStringLiteral("/krossvord-thesaurus.dat"); }
};

}  // namespace krossvord::storage

#endif
