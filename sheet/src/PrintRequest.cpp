#include "sheet/PrintRequest.h"

#include "SheetMessages.h"
#include "compose/WordScanner.h"
#include "sheet/StoredDocument.h"

namespace krossvord::sheet {

namespace {

// The stored puzzle, or an empty one when the folder holds none or cannot be read (`error` says
// why).
PuzzleDocument storedOrEmpty(const storage::DataFolder &folder, std::optional<storage::StorageError> &error)
{
    storage::Result<StoredDocument> stored = readStoredDocument(folder);
    if (!stored.ok()) {
        error = stored.error();
        return {};
    }
    error.reset();
    return std::move(stored).value().document;
}

}  // namespace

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
    std::optional<storage::StorageError> error;
    PuzzleDocument stored = storedOrEmpty(folder, error);
    if (offersToSaveFirst(state) && dialogs.askYesNo(message::kScreenDiffers, message::kPrintTitle)) {
        save();
        stored = storedOrEmpty(folder, error);
    }
    if (error) {
        dialogs.showMessage(error->text + message::kNothingToPrint, message::kErrorTitle);
        return std::nullopt;
    }
    return PrintJob{std::move(stored), sheetsFor(state)};
}

}  // namespace krossvord::sheet
