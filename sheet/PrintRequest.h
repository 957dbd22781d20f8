#ifndef KROSSVORD_PRINTREQUEST_H
#define KROSSVORD_PRINTREQUEST_H

#include "DataFolder.h"
#include "Dialogs.h"
#include "FormState.h"
#include "SheetPainter.h"

#include <functional>
#include <optional>
#include <vector>

namespace krossvord::sheet {

// What the print preview shows: the stored puzzle, on the sheets the mode allows.
struct PrintJob {
    PuzzleDocument document;
    std::vector<SheetKind> sheets;  // the first is shown first
};

// The sheets each mode may print: the solver never reaches the answers.
std::vector<SheetKind> sheetsFor(const FormState &state);

// Whether the letters or the clues on screen are not what is stored: what Save would store of
// the screen (its words, its clue boxes) is compared with what Open would show.
bool screenDiffersFrom(const FormState &state, const PuzzleDocument &stored);

// Print (Ctrl+P) up to the preview. What is printed is the stored puzzle. In composer mode a
// screen that differs from it is named first, with the offer to save it; `save` runs the
// window's Save. Guess mode prints the stored puzzle without asking. Nothing to print (or a
// folder that cannot be read) is told in a message, and the result is empty.
std::optional<PrintJob> preparePrint(const FormState &state, Dialogs &dialogs, const storage::DataFolder &folder,
                                     const std::function<void()> &save);

}  // namespace krossvord::sheet

#endif
