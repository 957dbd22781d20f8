/*
 * Runs a command line tool to its end and gathers its exit code and output, and checks a refusal
 * against the form the tools share. The check names the first thing that differs, so a failed test
 * shows the reason and not just a false.
 */
#include "support/ToolProcess.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace krossvord::test {

ToolRun runTool(const QString &tool, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These would otherwise pass from the test's own environment to the tool.
    for (const QString &name : {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                                QStringLiteral("WAYLAND_DISPLAY")})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    // The exit status is asked for separately because exitCode means nothing after a crash.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString storingRefusalFault(const ToolRun &run, const QString &message)
{
    // This also catches a tool that hung or crashed, as its run carries -1.
    if (run.exitCode != 1)
        return QStringLiteral("exit code %1, not 1").arg(run.exitCode);
    if (!run.err.contains(message))
        return QStringLiteral("no «%1» in: %2").arg(message, run.err);
    // The sentence has to come last, with its line end, so nothing may follow it.
    if (!run.err.endsWith(QStringLiteral("Кроссворд не записан, записанный ранее остался прежним.\n")))
        return QStringLiteral("not told that nothing was stored: %1").arg(run.err);
    if (!run.out.isEmpty())
        return QStringLiteral("standard output: %1").arg(run.out);
    return {};
}

}  // namespace krossvord::test
