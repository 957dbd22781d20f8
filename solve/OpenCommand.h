#ifndef KROSSVORD_OPENCOMMAND_H
#define KROSSVORD_OPENCOMMAND_H

#include "DataFolder.h"
#include "Dialogs.h"
#include "FormState.h"

namespace krossvord::solve {

// Open ("Открыть"): loads the stored puzzle onto the grid: letters, number markers, clues.
void cmdOpenDBClick(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder);

}  // namespace krossvord::solve

#endif
