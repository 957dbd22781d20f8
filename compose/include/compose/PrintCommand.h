// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PRINTCOMMAND_H
#define KROSSVORD_PRINTCOMMAND_H

#include "sheet/SheetPainter.h"
#include "state/Dialogs.h"
#include "state/FormState.h"
#include "storage/base/DataFolder.h"

#include <functional>
#include <optional>
#include <vector>

namespace krossvord::compose {

// What the print preview shows: the stored puzzle, on the sheets the mode allows.
struct PrintJob {
    sheet::PuzzleDocument document;
    std::vector<sheet::SheetKind> sheets;  // the first is shown first
};

// The sheets each mode may print: the solver never reaches the answers.
std::vector<sheet::SheetKind> sheetsFor(const FormState &state);

// Whether Print offers to save the screen first: in composer mode, after the composer changed a
// cell or a clue since start-up, the last Save or the last Open, and only when the grid holds a
// word, so that a Save never replaces a stored puzzle with a grid without one.
bool offersToSaveFirst(const FormState &state);

// Print (Ctrl+P) up to the preview. What is printed is the stored puzzle. A screen that Print
// offers to save is named first, with the question (default «Нет»); `save` runs the window's
// Save. Nothing to print (or a folder that cannot be read) is told in a message, and the result
// is empty.
std::optional<PrintJob> preparePrint(const FormState &state, Dialogs &dialogs, const storage::DataFolder &folder,
                                     const std::function<void()> &save);

// Print to a PDF file named in Qt's print dialogs: the sheet's PDF is written whole, as the export
// writes its files, never into the file while it is painted, so that a full disk or a refused
// write leaves the file that stood there byte for byte; the message says why.
void printToFile(const sheet::PuzzleDocument &document, sheet::SheetKind kind, const QString &path, Dialogs &dialogs);

}  // namespace krossvord::compose

#endif
