// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SHEETFIXTURES_H
#define KROSSVORD_SHEETFIXTURES_H

#include "sheet/PuzzleDocument.h"
#include "storage/WordTable.h"
#include "storage/base/DataFolder.h"

#include <QString>

#include <vector>

namespace krossvord::test {

// КОТ and ТИР across, КИТ and ТОР down, in the order Save stores them; КОТ and КИТ share their
// first cell. The box of word 2 is empty.
std::vector<storage::StoredRecord> smallPuzzleRecords();
std::vector<QString> smallPuzzleClues();
sheet::PuzzleDocument smallPuzzle();

// A grid of 2 × 2 letter blocks as Save stores it: 50 across and 50 down words of two letters,
// so that only the first 64 carry a number (all across words and 14 down words); all 35 boxes
// hold a clue.
std::vector<storage::StoredRecord> fullGridRecords();
std::vector<QString> fullGridClues();
sheet::PuzzleDocument fullGridPuzzle();

// A puzzle as composers make them: 24 words over the whole 15 × 15 grid, Й or Ё in 15 of them,
// clues of 60 to 91 characters for 9 words and empty boxes for the others.
std::vector<storage::StoredRecord> realisticPuzzleRecords();
std::vector<QString> realisticPuzzleClues();
sheet::PuzzleDocument realisticPuzzle();

// The records and clues stored in the folder through Save's own storing step; clue lines past
// the last box are left out.
void storeThroughSave(const storage::DataFolder &folder, const std::vector<storage::StoredRecord> &records,
                      const std::vector<QString> &clueLines);

// A fixture file of the tests' own folder.
QByteArray fixture(const QString &name);

}  // namespace krossvord::test

#endif
