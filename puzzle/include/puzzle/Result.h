// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PUZZLE_RESULT_H
#define KROSSVORD_PUZZLE_RESULT_H

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace krossvord::inline puzzle {

// What went wrong, as one Russian sentence for the user that names the file concerned; or no
// sentence, from a call that leaves the words to its caller (see leftToCaller).
struct Error {
    QString text;
    int systemError = 0;  // the errno value the caller chooses its words by, 0 when there is none

    // A failure the caller tells the user about in its own words.
    static Error leftToCaller(int systemError = 0) { return Error{QString(), systemError}; }
};

// Empty on success.
using MaybeError = std::optional<Error>;

// What a call that reads something gives back: the value it read, or the error that kept it
// from reading one. Every reader of the program answers with it.
template <typename T>
class Result {
public:
    Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : outcome_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return outcome_.index() == 0; }

    // Only when ok().
    const T &value() const & { return std::get<0>(outcome_); }
    T &&value() && { return std::get<0>(std::move(outcome_)); }

    // Only when not ok().
    const Error &error() const { return std::get<1>(outcome_); }

private:
    std::variant<T, Error> outcome_;
};

}  // namespace krossvord::puzzle

#endif
