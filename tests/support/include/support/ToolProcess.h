#ifndef KROSSVORD_TOOLPROCESS_H
#define KROSSVORD_TOOLPROCESS_H

#include <QString>
#include <QStringList>

namespace krossvord::test {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a tool as from a terminal without a display: no platform chosen, no X or Wayland. A tool
// that does not end by itself within a minute, or crashes, gives exit code -1.
ToolRun runTool(const QString &tool, const QStringList &arguments);

// What is wrong with a run that was to refuse storing a puzzle with this message: exit code 1,
// the message and then the sentence that nothing was stored on standard error, nothing on
// standard output. Empty when it refused so.
QString storingRefusalFault(const ToolRun &run, const QString &message);

}  // namespace krossvord::test

#endif
