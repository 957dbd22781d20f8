/*
 * Runs a tool to its end and returns its exit code and both output streams decoded as UTF-8.
 */
#include "ToolProcess.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace krossvord::test {

ToolRun runTool(const QString &tool, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed so that the tool inherits neither a display nor a Qt platform choice from the test's
    // environment.
    for (const QString &name : {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                                QStringLiteral("WAYLAND_DISPLAY")})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    // A failed start, a crash or 60 seconds without finishing gives a default ToolRun.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace krossvord::test
