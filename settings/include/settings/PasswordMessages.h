// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SETTINGS_PASSWORDMESSAGES_H
#define KROSSVORD_SETTINGS_PASSWORDMESSAGES_H

#include <QString>

// The texts of the composer password: its prompt and what a change of it can report.
namespace krossvord::settings::message {

// The prompt that guards leaving guess mode; its entry field starts with kPasswordPrefilled.
inline const QString kPasswordTitle = QStringLiteral("Защита");
inline const QString kPasswordQuestion = QStringLiteral("Введите пароль составителя");
inline const QString kPasswordPrefilled = QStringLiteral("Пароль");

// What a change of the password reports when it fails; the password is then always the old one.
// %1 is kPasswordPrefilled.
inline const QString kPasswordRefused =
    QStringLiteral("Пароль составителя не может быть пустым или равным «%1»; пароль не изменён.");
// %1 is the longest password the window's password box takes.
inline const QString kPasswordTooLong = QStringLiteral(
    "Пароль длиннее %1 знаков, а в окно пароля можно ввести не больше %1 знаков; пароль не изменён.");
inline const QString kPasswordNotTypeable = QStringLiteral(
    "В пароле есть нулевой байт, табуляция или другой управляющий знак, которого не ввести в окне пароля; "
    "пароль не изменён.");
inline const QString kCryptoNotStarted = QStringLiteral("Не удалось запустить библиотеку шифрования; пароль не изменён.");
inline const QString kHashOutOfMemory = QStringLiteral("Не хватило памяти, чтобы зашифровать пароль; пароль не изменён.");
// Follows what kept the settings file from being written, or from being read before.
inline const QString kPasswordUnchanged = QStringLiteral(" Пароль не изменён.");

}  // namespace krossvord::settings::message

#endif
