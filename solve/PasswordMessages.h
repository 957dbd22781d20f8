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

// %1 is kPasswordPrefilled.
inline const QString kPasswordRefused = QStringLiteral("Пароль составителя не может быть пустым или равным «%1».");
inline const QString kCryptoNotStarted = QStringLiteral("Не удалось запустить библиотеку шифрования.");
inline const QString kHashOutOfMemory = QStringLiteral("Не хватило памяти, чтобы зашифровать пароль.");
// %1 is the settings file's path.
inline const QString kNoSettingsFolder = QStringLiteral("Нет папки для файла настроек %1.");
inline const QString kSettingsNotWritten = QStringLiteral("Не удалось записать файл настроек %1.");

}  // namespace krossvord::solve::message

#endif
