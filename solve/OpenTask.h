#ifndef KROSSVORD_OPENTASK_H
#define KROSSVORD_OPENTASK_H

#include "DataFolder.h"
#include "Dialogs.h"
#include "FormState.h"

namespace krossvord::solve {

// Fills the clue boxes from the clue file, line i into box i; boxes after the last line keep
// their text. A file that cannot be read changes no box. A file with more lines than boxes
// fills all 35 and is reported, unless the extra line is the file's closing empty line.
void OpenTask(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder);

}  // namespace krossvord::solve

#endif
