// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WITHOUTROOT_H
#define KROSSVORD_WITHOUTROOT_H

#include <QString>

#include <functional>
#include <optional>

namespace krossvord::test {

// Gives root up for user and group 65534, without supplementary groups, since file modes do not
// stop root. True at once for an ordinary user; false when root rights cannot be given up here.
bool giveUpRoot();

// Runs `work` with the rights of an ordinary user and returns its result: under root in a child
// process that has given root up. Empty when root rights cannot be given up here; a failed child
// gives a text that says so.
std::optional<QString> runWithoutRoot(const std::function<QString()> &work);

}  // namespace krossvord::test

#endif
