// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SPAWNEDPROGRAM_H
#define KROSSVORD_SPAWNEDPROGRAM_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace krossvord::test {

// How long a helper program may take to start and report that it is ready.
inline constexpr int kStartTimeoutMs = 10000;

// A helper program in a child process of its own, whose standard output comes back through a
// pipe. A child still running when the object goes is killed and reaped.
class SpawnedProgram {
public:
    SpawnedProgram(const QString &program, const QStringList &arguments);
    ~SpawnedProgram();
    SpawnedProgram(const SpawnedProgram &) = delete;
    SpawnedProgram &operator=(const SpawnedProgram &) = delete;

    bool isRunning() const { return child_ > 0; }

    // Waits until the child writes more; false when it does not within the time or has ended.
    bool waitForOutput(int timeoutMs);

    // Kills the child with SIGKILL and reads what it wrote up to its death. True when the kill
    // ended it, false when it had ended on its own before.
    bool kill();

    // Waits for the child to end by itself; true when it exited with status 0.
    bool finish();

    const QByteArray &output() const { return output_; }

private:
    void readAvailable();
    void readToEnd();
    int reap();

    pid_t child_ = -1;
    int outputFd_ = -1;
    QByteArray output_;
};

}  // namespace krossvord::test

#endif
