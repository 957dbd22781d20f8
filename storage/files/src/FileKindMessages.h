// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_FILEKINDMESSAGES_H
#define KROSSVORD_FILEKINDMESSAGES_H

#include <QString>

// What stands under a file's name instead of a file, as messages name it: "Вместо файла … находится %2."
namespace krossvord::storage::message {

inline const QString kKindFolder = QStringLiteral("папка");
inline const QString kKindPipe = QStringLiteral("именованный канал");
inline const QString kKindSocket = QStringLiteral("сокет");
inline const QString kKindDevice = QStringLiteral("устройство");
inline const QString kKindOther = QStringLiteral("не обычный файл");

}  // namespace krossvord::storage::message

#endif
