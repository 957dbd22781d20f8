// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDSMESSAGES_H
#define KROSSVORD_WORDSMESSAGES_H

#include <QString>

// What the word lists tell the user, in Russian.
namespace krossvord::words::message {

// %1 the file, %2 the bad lines named (kBadLine each, the rest counted).
inline const QString kBadLines = QStringLiteral(
    "В списке слов «%1» пропущены строки, в которых не одно слово из 2–15 русских букв: %2.");
inline const QString kBadLine = QStringLiteral("строка %1 («%2»)");
inline const QString kMissingList = QStringLiteral(
    "Не найден список слов «%1»; подсказки берутся только из списка составителя.");
// %1 the file, %2 what stands there instead.
inline const QString kListIsNoFile = QStringLiteral("Вместо списка слов «%1» находится %2; он не используется.");
inline const QString kUnreadableList = QStringLiteral("Не удалось прочитать список слов «%1»; он не используется.");
// %1 the file, %2 how many words are taken.
inline const QString kListCutShort =
    QStringLiteral("В списке слов «%1» больше %2 слов: взяты первые %2, остальные строки не прочитаны.");
inline const QString kListTooBig = QStringLiteral("Список слов «%1» больше 64 МиБ; он не прочитан.");

}  // namespace krossvord::words::message

#endif
