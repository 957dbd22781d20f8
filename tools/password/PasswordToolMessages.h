// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PASSWORDTOOLMESSAGES_H
#define KROSSVORD_PASSWORDTOOLMESSAGES_H

#include <QString>

// What krossvord-password says, in Russian.
namespace krossvord::tools::message {

// Russian texts for the password tool: its help, the meanings of its exit codes, the two prompts
// and the outcomes. The texts for passwords that differ, are missing or are not UTF-8 also say
// that the old password stays, which holds because main returns on them before it calls change().
inline const QString kPasswordToolDescription = QStringLiteral("Задаёт новый пароль составителя кроссворда.");
inline const QString kStdinHelp = QStringLiteral("Прочитать пароль одной строкой со стандартного ввода.");
inline const QString kSettingsHelp = QStringLiteral("Файл настроек (по умолчанию krossvord.ini рядом с программой).");
inline const QString kChangedMeaning = QStringLiteral("пароль изменён");
inline const QString kNotChangedMeaning = QStringLiteral("пароль не изменён");
// main returns kBadCommandLine also when there is neither a terminal nor the stdin switch, so this
// meaning has to name both cases.
inline const QString kBadCommandLineOrNoTerminalMeaning =
    QStringLiteral("неверная командная строка или нет терминала, а ключа --stdin нет");
// Both prompts end in a space without a line break, as the answer is typed on the same line.
inline const QString kAskNewPassword = QStringLiteral("Новый пароль составителя: ");
inline const QString kAskAgain = QStringLiteral("Повторите пароль: ");
inline const QString kPasswordsDiffer = QStringLiteral("Пароли не совпадают; пароль не изменён.");
inline const QString kNoTerminal =
    QStringLiteral("Нет терминала: передайте пароль через стандартный ввод с ключом --stdin.");
inline const QString kNoPasswordGiven = QStringLiteral("Пароль не введён; пароль не изменён.");
inline const QString kPasswordNotUtf8 = QStringLiteral("Пароль должен быть текстом в кодировке UTF-8; пароль не изменён.");
inline const QString kPasswordChanged = QStringLiteral("Пароль составителя изменён.");

}  // namespace krossvord::tools::message

#endif
