// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_TOOLMESSAGES_H
#define KROSSVORD_TOOLMESSAGES_H

#include <QString>

// The tools' texts about the files named on their command line.
namespace krossvord::tools::message {

// %1 the file, %2 what stands there instead (a folder, a named pipe, …).
inline const QString kNoFileThere = QStringLiteral("Вместо файла %1 находится %2.");
inline const QString kFileNotRead = QStringLiteral("Не удалось прочитать файл %1.");
// Follows kNoFileThere for an output file.
inline const QString kNothingWritten = QStringLiteral(" Файл не записан.");
// The help of the --folder option of the tools that work on the program's files.
inline const QString kFolderHelp = QStringLiteral("Папка с файлами кроссворда (по умолчанию папка программы).");

}  // namespace krossvord::tools::message

#endif
