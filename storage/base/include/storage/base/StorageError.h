#ifndef KROSSVORD_STORAGEERROR_H
#define KROSSVORD_STORAGEERROR_H

#include <QString>

#include <optional>

namespace krossvord::storage {

// What went wrong, as one Russian sentence for the user that names the file concerned; or no
// sentence, from a call that leaves the words to its caller (see leftToCaller).
struct StorageError {
    QString text;

    // A failure the caller tells the user about in its own words.
    static StorageError leftToCaller() { return StorageError{}; }
    bool isLeftToCaller() const { return text.isEmpty(); }
};

// Empty on success.
using MaybeError = std::optional<StorageError>;

}  // namespace krossvord::storage

#endif
