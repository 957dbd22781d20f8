// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SETTINGS_SETTINGSMESSAGES_H
#define KROSSVORD_SETTINGS_SETTINGSMESSAGES_H

#include <QString>

// What reading and writing the settings file can report; %1 is its path.
namespace krossvord::settings::message {

// %2 is what stands there instead of a file.
inline const QString kSettingsIsNoFile = QStringLiteral("Вместо файла настроек %1 находится %2.");
inline const QString kSettingsNotRead = QStringLiteral("Не удалось прочитать файл настроек %1.");
inline const QString kNoSettingsFolder = QStringLiteral("Нет папки для файла настроек %1.");
inline const QString kSettingsFileIsLink = QStringLiteral(
    "Файл настроек %1 является символической ссылкой, а через ссылку настройки не записываются.");
inline const QString kSettingsNotWritten = QStringLiteral("Не удалось записать файл настроек %1.");
inline const QString kSettingsDiskFull = QStringLiteral("Не удалось записать файл настроек %1: на диске нет места.");
inline const QString kSettingsTooLarge =
    QStringLiteral("Не удалось записать файл настроек %1: файл больше, чем система разрешает записать.");
inline const QString kSettingsFolderReadOnly =
    QStringLiteral("Не удалось записать файл настроек %1: папка недоступна для записи.");
inline const QString kSettingsWouldNotReadBack =
    QStringLiteral("Файл настроек %1 не удалось бы прочитать после записи.");
// %1 is the path of the new settings file before it takes the old one's place.
inline const QString kSettingsStagingIsFolder =
    QStringLiteral("Не удалось записать файл настроек: под именем %1 находится папка.");

}  // namespace krossvord::settings::message

#endif
