// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ChildProcess.h"

#include "PipeBytes.h"

#include <sys/wait.h>
#include <unistd.h>

namespace krossvord::test {

namespace {

// Runs work in a forked child and turns its exit status and pipe bytes into a ChildResult. The
// child reports its outcome through these exit codes and its bytes through the pipe; the parent
// reads to the end, reaps the child and only then decodes the status.
enum ChildExit { kFinished = 0, kNotSetUp = 2, kNotReported = 3 };

[[noreturn]] void runChild(int fd, const std::function<bool()> &setUp, const std::function<QByteArray()> &work)
{
    if (!setUp())
        ::_exit(kNotSetUp);
    ::_exit(writeAll(fd, work()) ? kFinished : kNotReported);
}

}  // namespace

ChildResult runInChild(const std::function<bool()> &setUp, const std::function<QByteArray()> &work)
{
    using enum ChildResult::Outcome;
    int fds[2];
    // No pipe or no child process counts as a set-up that is impossible here.
    if (::pipe(fds) != 0)
        return {NotSetUp, {}, {}};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {NotSetUp, {}, {}};
    }
    if (child == 0) {
        ::close(fds[0]);
        // Never returns, so the child cannot run on into the parent's code below.
        runChild(fds[1], setUp, work);
    }
    ::close(fds[1]);
    // Read before waitpid, since a child whose output overfills the pipe blocks in write until
    // someone reads.
    QByteArray output = readToEnd(fds[0]);
    ::close(fds[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return {Failed, {}, QStringLiteral("the child process was lost")};
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotSetUp)
        return {NotSetUp, {}, {}};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kFinished)
        return {Failed, {}, QStringLiteral("the child process failed (status %1)").arg(status)};
    return {Finished, std::move(output), {}};
}

}  // namespace krossvord::test
