/*
 * Runs a piece of work directly, or, under root, in a forked child that gives up its rights and
 * sends the resulting text back through a pipe. The child's exit status tells the parent whether
 * that text counts, the rights could not be dropped, or the child failed.
 */
#include "WithoutRoot.h"

#include <QByteArray>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace krossvord::test {

namespace {

constexpr uid_t kNobody = 65534;
// Exit status that the parent turns into an empty optional, apart from other failures.
constexpr int kRightsKept = 3;

void writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        // A pipe may take fewer bytes than offered, so the loop goes on from the first unwritten
        // one.
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
        if (n <= 0)
            return;
        written += n;
    }
}

QByteArray readAll(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    return bytes;
}

}  // namespace

std::optional<QString> runWithoutRoot(const std::function<QString()> &work)
{
    if (geteuid() != 0)
        return work();

    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return {};
    }
    if (child == 0) {
        close(channel[0]);
        // The user id goes last, since without root the groups could no longer be changed.
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(kRightsKept);
        writeAll(channel[1], work().toUtf8());
        _exit(0);
    }
    // While the parent held this write end open, readAll would never see the end of the data.
    close(channel[1]);
    // Reading comes before waiting: a child blocked on a full pipe would never exit.
    const QByteArray result = readAll(channel[0]);
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return QStringLiteral("the child process was lost");
    if (WIFEXITED(status) && WEXITSTATUS(status) == kRightsKept)
        return {};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the child process failed (status %1)").arg(status);
    return QString::fromUtf8(result);
}

}  // namespace krossvord::test
