#ifndef KROSSVORD_STORAGERESULT_H
#define KROSSVORD_STORAGERESULT_H

#include "storage/base/StorageError.h"

#include <utility>
#include <variant>

namespace krossvord::storage {

// What a storage call that reads something gives back: the value it read, or the error that
// kept it from reading one.
template <typename T>
class Result {
public:
    Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    Result(StorageError error) : outcome_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return outcome_.index() == 0; }

    // Only when ok().
    const T &value() const & { return std::get<0>(outcome_); }
    T &&value() && { return std::get<0>(std::move(outcome_)); }

    // Only when not ok().
    const StorageError &error() const { return std::get<1>(outcome_); }

private:
    std::variant<T, StorageError> outcome_;
};

}  // namespace krossvord::storage

#endif
