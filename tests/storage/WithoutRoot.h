#ifndef KROSSVORD_WITHOUTROOT_H
#define KROSSVORD_WITHOUTROOT_H

#include <QString>

#include <functional>
#include <optional>

namespace krossvord::test {

// Runs `work` with the rights of an ordinary user and returns its result. Root may write
// whatever the permissions say, so under root `work` runs in a child process that has given
// root up (as user 65534). Empty when root rights cannot be given up here.
std::optional<QString> runWithoutRoot(const std::function<QString()> &work);

}  // namespace krossvord::test

#endif
