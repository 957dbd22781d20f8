#ifndef KROSSVORD_OPENTASK_H
#define KROSSVORD_OPENTASK_H

#include "DataFolder.h"
#include "Dialogs.h"
#include "FormState.h"

#include <QByteArray>

namespace krossvord::solve {

// Fills the clue boxes from the clue file, line i into box i; boxes after the last line keep
// their text. A file that cannot be read changes no box. A file with more lines than boxes
// fills all 35 and is reported, unless the extra line is the file's closing empty line.
void OpenTask(FormState &state, Dialogs &dialogs, const storage::DataFolder &folder);

// The same for the bytes of a clue file once they are read; bytes that are no text change no box
// and are reported.
void fillClueBoxes(FormState &state, Dialogs &dialogs, const QByteArray &bytes);

}  // namespace krossvord::solve

#endif
