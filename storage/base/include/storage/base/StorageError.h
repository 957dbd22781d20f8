#ifndef KROSSVORD_STORAGEERROR_H
#define KROSSVORD_STORAGEERROR_H

#include <QString>

#include <optional>

namespace krossvord::storage {

// What went wrong, as one Russian sentence for the user that names the file concerned.
struct StorageError {
    QString text;
};

// Empty on success.
using MaybeError = std::optional<StorageError>;

}  // namespace krossvord::storage

#endif
