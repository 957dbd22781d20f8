// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_OPENCOMMAND_H
#define KROSSVORD_OPENCOMMAND_H

#include "state/Dialogs.h"
#include "state/FormState.h"
#include "storage/WordTable.h"
#include "storage/base/DataFolder.h"

#include <vector>

namespace krossvord::solve {

// Open ("Открыть"): loads the stored puzzle onto the grid: letters, number markers, clues.
void cmdOpenDBClick(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder);

// Resets the number markers, then puts each record's marker and letters on the grid, in table
// order. Returns how many records could not be read; they are skipped but keep their number.
int loadRecords(FormState &state, const std::vector<storage::StoredRecord> &records);

}  // namespace krossvord::solve

#endif
