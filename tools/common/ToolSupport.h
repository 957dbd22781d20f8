#ifndef KROSSVORD_TOOLSUPPORT_H
#define KROSSVORD_TOOLSUPPORT_H

#include "DataFolder.h"

#include <QCommandLineOption>
#include <QString>

QT_FORWARD_DECLARE_CLASS(QCommandLineParser)

namespace krossvord::tools {

// Problems and warnings go to standard error; standard output carries only the success line.
void tell(const QString &text);
void report(const QString &text);

// --folder PATH: the folder of the program's files, by default the tool's own (they are
// installed beside the program).
QCommandLineOption dataFolderOption();
storage::DataFolder dataFolder(const QCommandLineParser &parser, const QCommandLineOption &option);

// The tools draw no window: without a platform of the user's choice they use the offscreen one,
// so that they work without a display; Qt's own warnings stay off standard error. To be called
// before the application object is made.
void useOffscreenPlatformUnlessChosen();

}  // namespace krossvord::tools

#endif
