#ifndef KROSSVORD_STOREDDOCUMENT_H
#define KROSSVORD_STOREDDOCUMENT_H

#include "DataFolder.h"
#include "PuzzleDocument.h"
#include "StorageError.h"

#include <QStringList>

#include <variant>

namespace krossvord::sheet {

// The stored puzzle and what could not be read of its clues.
struct StoredDocument {
    PuzzleDocument document;
    QStringList warnings;  // the clue file missing or damaged: the clues are then empty
};

// Reads the stored puzzle from the folder without changing a byte there. Where a Save was cut
// off, the clue file that the next Open would put in place is the one read. An empty word table
// holds no puzzle: that is an error, as is a word table that cannot be read.
std::variant<StoredDocument, storage::StorageError> readStoredDocument(const storage::DataFolder &folder);

}  // namespace krossvord::sheet

#endif
