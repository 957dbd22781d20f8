// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_OPENTASK_H
#define KROSSVORD_OPENTASK_H

#include "state/Dialogs.h"
#include "state/FormState.h"
#include "storage/ClueFile.h"

#include <QByteArray>

namespace krossvord::solve {

// Fills the clue boxes from the clue file as read, line i into box i; boxes after the last line
// keep their text. A file that was not read changes no box and is reported: by its warning when it
// has one, otherwise by the general error. A file with more lines than boxes fills all 35 and is
// reported, unless the extra line is the file's closing empty line. The warnings of a file that
// was read are shown after.
void OpenTask(FormState &state, Dialogs &dialogs, const storage::OpenedClues &clues);

// The same for the bytes of a clue file once they are read; bytes that are no text change no box
// and are reported.
void fillClueBoxes(FormState &state, Dialogs &dialogs, const QByteArray &bytes);

}  // namespace krossvord::solve

#endif
