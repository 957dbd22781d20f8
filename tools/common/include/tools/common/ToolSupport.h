// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_TOOLSUPPORT_H
#define KROSSVORD_TOOLSUPPORT_H

#include "puzzle/Result.h"
#include "storage/base/DataFolder.h"
#include "tools/common/CommandLine.h"
#include "tools/common/ToolMessages.h"

#include <QByteArray>
#include <QString>

namespace krossvord::tools {

// Problems and warnings go to standard error; standard output carries only the success line.
void tell(const QString &text);
void report(const QString &text);

// The --folder option of the tools that work on the program's files.
ToolOption folderOption(const QString &help = message::kFolderHelp);

// The file's bytes, read no further than one byte past `limit`, so that a larger file is told
// apart without reading it whole, or why it cannot be read. Only a file (or a link to one) is
// read, without waiting on a pipe or a device under its name.
Result<QByteArray> readInput(const QString &path, qint64 limit);

// The folder --folder names, by default the tool's own (the program's files are installed
// beside it).
storage::DataFolder dataFolder(const CommandLine &line);

// The tools draw no window: without a platform of the user's choice they use the offscreen one,
// so that they work without a display; Qt's own warnings stay off standard error. To be called
// before the application object is made.
void useOffscreenPlatformUnlessChosen();

}  // namespace krossvord::tools

#endif
