// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/PrintCommand.h"

#include "compose/ComposeMessages.h"
#include "compose/WordScanner.h"
#include "sheet/SheetExport.h"
#include "sheet/StoredDocument.h"
#include "storage/files/OutputFiles.h"

namespace krossvord::compose {

// Prepares the stored puzzle for printing and writes single sheets as PDF files. preparePrint may
// run the caller's save, then reads the document from the folder, so the print shows what is
// stored and not what is on the screen. Guess mode leaves out the answers sheet.
std::vector<sheet::SheetKind> sheetsFor(const FormState &state)
{
    if (inGuessMode(state))
        return {sheet::SheetKind::Blank};
    return {sheet::SheetKind::Blank, sheet::SheetKind::Answers};
}

bool offersToSaveFirst(const FormState &state)
{
    return !inGuessMode(state) && state.editedSinceStored && !wordsOnGrid(state).empty();
}

std::optional<PrintJob> preparePrint(const FormState &state, Dialogs &dialogs, const storage::DataFolder &folder,
                                     const std::function<void()> &save)
{
    // The outcome of `save` is not looked at: the reading goes on with whatever puzzle the folder
    // then holds.
    if (offersToSaveFirst(state) && dialogs.askYesNo(message::kScreenDiffers, message::kPrintTitle))
        save();
    Result<sheet::StoredDocument> stored = sheet::readStoredDocument(folder);
    if (!stored.ok()) {
        dialogs.showMessage(stored.error().text + message::kNothingToPrint, message::kErrorTitle);
        return std::nullopt;
    }
    return PrintJob{std::move(stored).value().document, sheetsFor(state)};
}

void printToFile(const sheet::PuzzleDocument &document, sheet::SheetKind kind, const QString &path, Dialogs &dialogs)
{
    if (const MaybeError failed = storage::writeOutputFiles({path}, {sheet::sheetPdf(document, kind)}))
        dialogs.showMessage(failed->text + message::kPrintFileKept, message::kErrorTitle);
}

}  // namespace krossvord::compose
