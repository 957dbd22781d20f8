// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PUZZLEIMPORT_H
#define KROSSVORD_PUZZLEIMPORT_H

#include "puzzle/PlacedWord.h"
#include "sheet/IpuzReader.h"
#include "storage/ClueFile.h"

#include <QStringList>

#include <optional>

namespace krossvord::sheet {

// What an import stores: the words as Save finds and numbers them on the grid of the
// crossword's letters, and each clue in the box of its word's number.
struct ImportPlan {
    std::vector<PlacedWord> words;
    storage::ClueTexts clues;
    std::array<QString, kClueCount> clueNames;  // the file's name of the clue in each box
    QStringList notStored;                      // clues left out, each with the reason
};

ImportPlan planImport(const IpuzCrossword &crossword);

// The one warning that names every clue left out; empty when none was.
QString notStoredWarning(const QStringList &notStored);

// The message for a clue that its box or the clue file cannot hold, naming it; nothing when all
// can be stored.
std::optional<QString> unstorableClueMessage(const ImportPlan &plan);

}  // namespace krossvord::sheet

#endif
