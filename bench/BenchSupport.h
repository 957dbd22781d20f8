// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_BENCHSUPPORT_H
#define KROSSVORD_BENCHSUPPORT_H

#include "compose/ComposeMessages.h"
#include "state/Dialogs.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace krossvord::bench {

// Runs the benchmarks the command line selects, once the caller has made its application
// object; returns the exit code.
int runBenchmarks(int &argc, char **argv);

// main() of a benchmark program: the application object it needs, drawing offscreen unless the
// caller names a platform, then the benchmarks. `beforeApplicationEnds` runs after them, while
// the application object still lives: windows must end before it.
template <class Application>
int runInApplication(int argc, char **argv, const std::function<void()> &beforeApplicationEnds = {})
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    const int exitCode = runBenchmarks(argc, argv);
    if (beforeApplicationEnds)
        beforeApplicationEnds();
    return exitCode;
}

// Shows nothing; keeps the last error so that a benchmark can tell a failed command.
class SilentDialogs : public Dialogs {
public:
    void showMessage(const QString &text, const QString &title) override
    {
        if (title == compose::message::kErrorTitle)
            lastError = text;
    }
    QString askPassword(const QString &, const QString &, const QString &) override { return {}; }
    bool askYesNo(const QString &, const QString &) override { return false; }

    QString lastError;
};

}  // namespace krossvord::bench

#endif
