// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WithoutRoot.h"

#include "support/ChildProcess.h"

#include <grp.h>
#include <unistd.h>

namespace krossvord::test {

namespace {

// Runs work as an ordinary user. Under root that takes a child process, since rights given up
// cannot be regained; the result travels back as UTF-8.
constexpr uid_t kNobody = 65534;

}  // namespace

bool giveUpRoot()
{
    if (::geteuid() != 0)
        return true;
    // Groups go first and the user last: after setuid the process may no longer change its groups.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

std::optional<QString> runWithoutRoot(const std::function<QString()> &work)
{
    if (::geteuid() != 0)
        return work();

    const ChildResult result = runInChild(giveUpRoot, [&work] { return work().toUtf8(); });
    switch (result.outcome) {
    case ChildResult::Outcome::Finished:
        return QString::fromUtf8(result.output);
    case ChildResult::Outcome::NotSetUp:
        return {};
    case ChildResult::Outcome::Failed:
        break;
    }
    return result.failure;
}

}  // namespace krossvord::test
