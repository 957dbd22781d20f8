#ifndef KROSSVORD_TOOLSUPPORT_H
#define KROSSVORD_TOOLSUPPORT_H

#include "storage/base/DataFolder.h"
#include "storage/base/StorageResult.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <optional>

QT_FORWARD_DECLARE_CLASS(QCommandLineParser)
QT_FORWARD_DECLARE_CLASS(QCoreApplication)

namespace krossvord::tools {

// Problems and warnings go to standard error; standard output carries only the success line.
void tell(const QString &text);
void report(const QString &text);

// Reads the command line of a tool that works on one FILE with the program's files: -h, the
// tool's own switch, --folder PATH and FILE (`fileSyntax` says which). -h and an unknown option
// end the program here.
void processCommandLine(QCommandLineParser &parser, const QCoreApplication &app, const QString &description,
                        const QCommandLineOption &toolSwitch, const QString &fileSyntax);
// The same for a tool with several options of its own.
void processCommandLine(QCommandLineParser &parser, const QCoreApplication &app, const QString &description,
                        const QList<QCommandLineOption> &toolOptions, const QString &fileSyntax);

// The file's bytes, read no further than one byte past `limit`, so that a larger file is told
// apart without reading it whole, or why it cannot be read. Only a file (or a link to one) is
// read, without waiting on a pipe or a device under its name.
storage::Result<QByteArray> readInput(const QString &path, qint64 limit);

// The FILE argument; nothing when there is none or more than one.
std::optional<QString> singleFile(const QCommandLineParser &parser);

// The folder --folder names, by default the tool's own (the program's files are installed
// beside it).
storage::DataFolder dataFolder(const QCommandLineParser &parser);

// The tools draw no window: without a platform of the user's choice they use the offscreen one,
// so that they work without a display; Qt's own warnings stay off standard error. To be called
// before the application object is made.
void useOffscreenPlatformUnlessChosen();

}  // namespace krossvord::tools

#endif
