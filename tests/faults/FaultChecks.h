// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_FAULTCHECKS_H
#define KROSSVORD_FAULTCHECKS_H

#include "TwoPuzzles.h"
#include "state/FormState.h"
#include "storage/base/DataFolder.h"
#include "support/FakeDialogs.h"
#include "support/TempDataFolder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace krossvord::test {

// What a data folder holds for the user: the word table's rows as the storage layer reads them
// (or why it cannot), the clue file's bytes (or that it is missing or a folder), and the
// folder's entries.
struct StoredPuzzle {
    QStringList words;
    QByteArray clueFile;
    QStringList entries;

    friend bool operator==(const StoredPuzzle &, const StoredPuzzle &) = default;
};

StoredPuzzle storedPuzzle(const TempDataFolder &folder);

// The window after Open on a fresh window: its grid and clues, and the messages it showed.
struct OpenedWindow {
    QStringList grid;
    QStringList clues;
    QList<FakeDialogs::Message> messages;
};

OpenedWindow openFresh(const storage::DataFolder &folder);

// The grid and clues that Open shows for the puzzle when it is stored whole.
QStringList pictureOf(const Puzzle &puzzle);
QStringList cluesOf(const Puzzle &puzzle);

// What is wrong with a message meant for the user, or empty when nothing is. It must be Russian:
// Cyrillic words, and no Latin letter once the paths of the folder and its files are taken out,
// so that no engine text in English slips through. When `namedFile` is given, it must name that
// file by its full path.
QString messageProblem(const FakeDialogs::Message &message, const storage::DataFolder &folder,
                          const QString &namedFile);

// The seed of a test's random choices: the environment variable's value when it is set, so that
// a run can be repeated, otherwise a fresh one. It is printed either way.
std::uint32_t chosenSeed(const char *variable);

// The messages less the clue library's notes: the library, a file of its own, may fail where the
// puzzle is stored, and says so apart (its own tests check that).
QList<FakeDialogs::Message> withoutClueLibraryNotes(QList<FakeDialogs::Message> messages);

// All messages on one line each, for failure output.
QString listed(const QList<FakeDialogs::Message> &messages);

}  // namespace krossvord::test

#endif
