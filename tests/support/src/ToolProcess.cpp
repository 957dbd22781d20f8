// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ToolProcess.h"

#include "support/FileSizeLimit.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <functional>
#include <optional>

namespace krossvord::test {

namespace {

// Standard input stays open without `input`, as for a tool started from a terminal.
ToolRun run(const QString &tool, const QStringList &arguments, const std::optional<QByteArray> &input,
            const std::function<void()> &inChild)
{
    // Starts from the test's own environment, whose display settings would otherwise reach the
    // tool.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                                QStringLiteral("WAYLAND_DISPLAY")})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    // The modifier runs in the child between fork and exec, so a limit set there binds the tool
    // and not the test program.
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(tool, arguments);
    // An empty input differs from none: it still closes the channel, so the tool reads the end of
    // its input at once.
    if (input) {
        process.write(*input);
        process.closeWriteChannel();
    }
    // A tool that could not be started ends up here too, as the wait fails. The default ToolRun
    // carries exit code -1 and no texts, and the QProcess destructor kills a tool that is still
    // running.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

ToolRun runTool(const QString &tool, const QStringList &arguments)
{
    return run(tool, arguments, {}, {});
}

ToolRun runTool(const QString &tool, const QStringList &arguments, const QByteArray &input)
{
    return run(tool, arguments, input, {});
}

ToolRun runToolWithFileSizeLimit(const QString &tool, const QStringList &arguments, qint64 fileSizeLimit,
                                 const QByteArray &input)
{
    // The limit is captured by value and applied by limitFileSize in the child.
    return run(tool, arguments, input, [fileSizeLimit] { limitFileSize(fileSizeLimit); });
}

// Checks one condition after another and describes the first that does not hold, with the actual
// code or text for the test's failure output.
QString storingRefusalFault(const ToolRun &run, const QString &message)
{
    if (run.exitCode != 1)
        return QStringLiteral("exit code %1, not 1").arg(run.exitCode);
    // Other text may stand around the message, but the closing sentence with its line break has to
    // be the very end.
    if (!run.err.contains(message))
        return QStringLiteral("no «%1» in: %2").arg(message, run.err);
    if (!run.err.endsWith(QStringLiteral("Кроссворд не записан, записанный ранее остался прежним.\n")))
        return QStringLiteral("not told that nothing was stored: %1").arg(run.err);
    if (!run.out.isEmpty())
        return QStringLiteral("standard output: %1").arg(run.out);
    return {};
}

}  // namespace krossvord::test
