#ifndef KROSSVORD_PASSWORDMESSAGES_H
#define KROSSVORD_PASSWORDMESSAGES_H

#include <QString>

// The texts of the composer password: its prompt and what a change of it can report. They stand
// apart from solving's other messages because the password tool links only this part.
namespace krossvord::solve::message {

// The prompt that guards leaving guess mode; its entry field starts with kPasswordPrefilled.
inline const QString kPasswordTitle = QStringLiteral("Защита");
inline const QString kPasswordQuestion = QStringLiteral("Введите пароль составителя");
inline const QString kPasswordPrefilled = QStringLiteral("Пароль");

// What a change of the password reports when it fails; the password is then always the old one.
// %1 is kPasswordPrefilled.
inline const QString kPasswordRefused =
    QStringLiteral("Пароль составителя не может быть пустым или равным «%1»; пароль не изменён.");
inline const QString kPasswordNotTypeable = QStringLiteral(
    "В пароле есть нулевой байт, табуляция или другой управляющий знак, которого не ввести в окне пароля; "
    "пароль не изменён.");
inline const QString kCryptoNotStarted = QStringLiteral("Не удалось запустить библиотеку шифрования; пароль не изменён.");
inline const QString kHashOutOfMemory = QStringLiteral("Не хватило памяти, чтобы зашифровать пароль; пароль не изменён.");
// %1 is the settings file's path.
inline const QString kNoSettingsFolder = QStringLiteral("Нет папки для файла настроек %1; пароль не изменён.");
inline const QString kSettingsFileIsLink = QStringLiteral(
    "Файл настроек %1 является символической ссылкой, а через ссылку пароль не записывается; пароль не изменён.");
inline const QString kSettingsFileIsNoFile =
    QStringLiteral("Вместо файла настроек %1 находится папка или устройство; пароль не изменён.");
inline const QString kSettingsNotRead = QStringLiteral("Не удалось прочитать файл настроек %1; пароль не изменён.");
inline const QString kSettingsNotWritten = QStringLiteral("Не удалось записать файл настроек %1; пароль не изменён.");
inline const QString kSettingsDiskFull =
    QStringLiteral("Не удалось записать файл настроек %1: на диске нет места; пароль не изменён.");
inline const QString kSettingsFolderReadOnly =
    QStringLiteral("Не удалось записать файл настроек %1: папка недоступна для записи; пароль не изменён.");
inline const QString kSettingsWouldNotReadBack =
    QStringLiteral("Файл настроек %1 не удалось бы прочитать после записи; пароль не изменён.");
// %1 is the path of the new settings file before it takes the old one's place.
inline const QString kSettingsStagingIsFolder =
    QStringLiteral("Не удалось записать файл настроек: под именем %1 находится папка; пароль не изменён.");

}  // namespace krossvord::solve::message

#endif
