// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_TOOLPROCESS_H
#define KROSSVORD_TOOLPROCESS_H

#include <QByteArray>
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
// The same with `input` on its standard input, which then ends.
ToolRun runTool(const QString &tool, const QStringList &arguments, const QByteArray &input);

// The same where no file may grow past `fileSizeLimit` bytes: a write beyond fails with EFBIG
// (SIGXFSZ is ignored), as a write fails on a full disk, and no root is needed for it.
ToolRun runToolWithFileSizeLimit(const QString &tool, const QStringList &arguments, qint64 fileSizeLimit,
                                 const QByteArray &input);

// What is wrong with a run that was to refuse storing a puzzle with this message: exit code 1,
// the message and then the sentence that nothing was stored on standard error, nothing on
// standard output. Empty when it refused so.
QString storingRefusalFault(const ToolRun &run, const QString &message);

}  // namespace krossvord::test

#endif
