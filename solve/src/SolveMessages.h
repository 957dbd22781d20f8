// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SOLVEMESSAGES_H
#define KROSSVORD_SOLVEMESSAGES_H

#include "compose/ComposeMessages.h"

#include "settings/PasswordMessages.h"

#include <QString>

// The texts and titles of the messages that opening and solving show.
namespace krossvord::solve::message {

// The same as Save's.
using compose::message::kErrorTitle;
using compose::message::kGuessModeIsOn;
using compose::message::kProgramTitle;

// The password prompt's.
using settings::message::kPasswordPrefilled;
using settings::message::kPasswordQuestion;
using settings::message::kPasswordTitle;

// Open: a clue file that cannot be read or holds more lines than boxes; shown under kProgramTitle.
inline const QString kSystemError = QStringLiteral("Системная ошибка");
// %1 the database's path, %2 how many records could not be read.
inline const QString kUnreadableWords = QStringLiteral("В файле %1 не удалось прочитать слов: %2. Остальные слова загружены.");

// Leaving guess mode.
inline const QString kPasswordNotSetUp = QStringLiteral(
    "Пароль составителя не задан. Чтобы задать его, запустите программу krossvord-password из папки программы.");
inline const QString kWrongPassword = QStringLiteral("Пароль неправильный");
inline const QString kInputErrorTitle = QStringLiteral("Ошибка ввода");

// Check.
inline const QString kSolvedWrongly = QStringLiteral("Кроссворд отгадан неправильно");
inline const QString kSolvedRightly = QStringLiteral("Кроссворд отгадан правильно");
inline const QString kCongratulationsTitle = QStringLiteral("Поздравления!!!");

}  // namespace krossvord::solve::message

#endif
