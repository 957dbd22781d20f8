// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CHILDPROCESS_H
#define KROSSVORD_CHILDPROCESS_H

#include <QByteArray>
#include <QString>

#include <functional>

namespace krossvord::test {

// How work run in a child process ended, and what it gave back.
struct ChildResult {
    enum class Outcome { Finished, NotSetUp, Failed };

    Outcome outcome = Outcome::Failed;
    QByteArray output;  // the work's bytes, when it finished
    QString failure;    // what went wrong, when it failed
};

// Forks a child that runs `setUp` and then `work`, whose bytes come back through a pipe. A
// `setUp` that returns false ends the child as NotSetUp, before any work; so does a child that
// cannot be made.
ChildResult runInChild(const std::function<bool()> &setUp, const std::function<QByteArray()> &work);

}  // namespace krossvord::test

#endif
