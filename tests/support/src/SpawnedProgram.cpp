// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SpawnedProgram.h"

#include "PipeBytes.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

// Starts a program with its standard output on a pipe and gathers what it writes in output_. The
// constructor sets child_ and outputFd_ only when the spawn succeeds; reap() resets child_, so a
// child is waited for once, while the descriptor stays open until the destructor. The child gets
// this process's environment.
extern char **environ;

namespace krossvord::test {

SpawnedProgram::SpawnedProgram(const QString &program, const QStringList &arguments)
{
    int pipe[2];
    // Close-on-exec keeps both original ends out of the child; the copy that dup2 puts on standard
    // output does not carry the flag.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return;

    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    // These pointers lead into the arrays in words, which must stay alive and unchanged until the
    // spawn.
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    pid_t child = -1;
    // posix_spawn does not search PATH, so the program has to be given as a path.
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed != 0) {
        ::close(pipe[0]);
        return;
    }
    child_ = child;
    outputFd_ = pipe[0];
}

SpawnedProgram::~SpawnedProgram()
{
    if (isRunning())
        kill();
    if (outputFd_ >= 0)
        ::close(outputFd_);
}

bool SpawnedProgram::waitForOutput(int timeoutMs)
{
    if (outputFd_ < 0)
        return false;
    pollfd ready{outputFd_, POLLIN, 0};
    if (::poll(&ready, 1, timeoutMs) <= 0)
        return false;
    // poll also wakes when the pipe has ended, so only growth of the output counts as success.
    const qsizetype before = output_.size();
    readAvailable();
    return output_.size() > before;
}

bool SpawnedProgram::kill()
{
    if (!isRunning())
        return false;
    ::kill(child_, SIGKILL);
    // A child that ended earlier is still unreaped, so its own status arrives here and tells the
    // two cases apart.
    const int status = reap();
    readToEnd();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool SpawnedProgram::finish()
{
    if (!isRunning())
        return false;
    // Read before reaping, or a child that fills the pipe would block and never end.
    readToEnd();
    const int status = reap();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void SpawnedProgram::readAvailable()
{
    char buffer[4096];
    const ssize_t got = ::read(outputFd_, buffer, sizeof buffer);
    if (got > 0)
        output_.append(buffer, got);
}

// The pipe ends when the child and every process that inherited its end are gone.
void SpawnedProgram::readToEnd()
{
    output_ += test::readToEnd(outputFd_);
}

int SpawnedProgram::reap()
{
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    // The system may reuse the process number after the wait, so it must not be signalled again.
    child_ = -1;
    return status;
}

}  // namespace krossvord::test
