/*
 * Settles what a print request prints and writes a sheet to a file as PDF. preparePrint() takes
 * its document from the data folder, not from the form; the form only decides whether a save is
 * offered first and which sheets the job holds.
 */
#include "sheet/PrintRequest.h"

#include "SheetMessages.h"
#include "compose/WordScanner.h"
#include "sheet/SheetExport.h"
#include "sheet/StoredDocument.h"
#include "storage/files/OutputFiles.h"

namespace krossvord::sheet {

std::vector<SheetKind> sheetsFor(const FormState &state)
{
    if (inGuessMode(state))
        return {SheetKind::Blank};
    return {SheetKind::Blank, SheetKind::Answers};
}

bool offersToSaveFirst(const FormState &state)
{
    return !inGuessMode(state) && state.editedSinceStored && !compose::wordsOnGrid(state).empty();
}

std::optional<PrintJob> preparePrint(const FormState &state, Dialogs &dialogs, const storage::DataFolder &folder,
                                     const std::function<void()> &save)
{
    if (offersToSaveFirst(state) && dialogs.askYesNo(message::kScreenDiffers, message::kPrintTitle))
        save();
    // Must come after the offered save, so that what was just saved is what gets read. If the user
    // declines, the document stored earlier is printed.
    storage::Result<StoredDocument> stored = readStoredDocument(folder);
    if (!stored.ok()) {
        dialogs.showMessage(stored.error().text + message::kNothingToPrint, message::kErrorTitle);
        return std::nullopt;
    }
    return PrintJob{std::move(stored).value().document, sheetsFor(state)};
}

void printToFile(const PuzzleDocument &document, SheetKind kind, const QString &path, Dialogs &dialogs)
{
    if (const storage::MaybeError failed = storage::writeOutputFiles({path}, {sheetPdf(document, kind)}))
        dialogs.showMessage(failed->text + message::kPrintFileKept, message::kErrorTitle);
}

}  // namespace krossvord::sheet
