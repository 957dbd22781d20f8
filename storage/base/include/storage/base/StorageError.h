#ifndef KROSSVORD_STORAGEERROR_H
#define KROSSVORD_STORAGEERROR_H

#include <QString>

#include <optional>

namespace krossvord::storage {

// What went wrong, as one Russian sentence for the user that names the file concerned; or no
// sentence, from a call that leaves the words to its caller (see leftToCaller).
struct StorageError {
    QString text;
    int systemError = 0;  // the errno value the caller chooses its words by, 0 when there is none

    // A failure the caller tells the user about in its own words.
    static StorageError leftToCaller(int systemError = 0) { return StorageError{QString(), systemError}; }
};

// Empty on success.
using MaybeError = std::optional<StorageError>;

}  // namespace krossvord::storage

#endif
