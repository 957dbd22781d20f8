// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_OUTPUTFILEMESSAGES_H
#define KROSSVORD_OUTPUTFILEMESSAGES_H

#include <QString>

// Why a file named for output was not written; %1 is the file.
namespace krossvord::storage::message {

// Russian sentences for a failed output: notWritten picks among them by errno value, with this
// first one as the fallback for values that have no sentence of their own.
inline const QString kOutputNotWritten = QStringLiteral("Не удалось записать файл %1.");
inline const QString kOutputDiskFull = QStringLiteral("Не удалось записать файл %1: на диске нет места.");
inline const QString kOutputFolderReadOnly =
    QStringLiteral("Не удалось записать файл %1: папка недоступна для записи.");
// Comes from the check made before anything is staged, not from an errno value as the folder's
// sentence does.
inline const QString kOutputFileReadOnly =
    QStringLiteral("Не удалось записать файл %1: файл доступен только для чтения.");
inline const QString kOutputNoFolder =
    QStringLiteral("Не удалось записать файл %1: папки, в которой он должен лежать, нет.");
inline const QString kOutputTooLarge =
    QStringLiteral("Не удалось записать файл %1: файл больше, чем система разрешает записать.");

}  // namespace krossvord::storage::message

#endif
