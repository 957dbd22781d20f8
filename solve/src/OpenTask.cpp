// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/OpenTask.h"

#include "SolveMessages.h"

namespace krossvord::solve {

namespace {

void reportSystemError(Dialogs &dialogs)
{
    // The message has no title of its own: the box shows the program's name.
    dialogs.showMessage(message::kSystemError, message::kProgramTitle);
}

// Save ends the file with one empty line; with all 35 boxes filled that line is the 36th.
bool onlyTheClosingLineIsLeft(const std::vector<QString> &lines)
{
    return lines.size() == kClueCount + 1 && lines.back().isEmpty();
}

}  // namespace

void OpenTask(FormState &state, Dialogs &dialogs, const storage::OpenedClues &clues)
{
    if (clues.bytes)
        fillClueBoxes(state, dialogs, *clues.bytes);
    else if (clues.warnings.isEmpty())
        reportSystemError(dialogs);
    for (const QString &warning : clues.warnings)
        dialogs.showMessage(warning, message::kErrorTitle);
}

void fillClueBoxes(FormState &state, Dialogs &dialogs, const QByteArray &bytes)
{
    const std::optional<std::vector<QString>> lines = storage::decodeClueFile(bytes);
    if (!lines) {
        reportSystemError(dialogs);
        return;
    }

    const std::size_t filled = std::min(lines->size(), std::size_t{kClueCount});
    for (std::size_t i = 0; i < filled; ++i)
        state.txt[i] = (*lines)[i];

    if (lines->size() > kClueCount && !onlyTheClosingLineIsLeft(*lines))
        reportSystemError(dialogs);
}

}  // namespace krossvord::solve
