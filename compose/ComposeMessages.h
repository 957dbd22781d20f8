#ifndef KROSSVORD_COMPOSEMESSAGES_H
#define KROSSVORD_COMPOSEMESSAGES_H

#include "AppMessages.h"

#include <QString>

// The texts and titles of the messages that composing shows.
namespace krossvord::compose::message {

using krossvord::message::kErrorTitle;
using krossvord::message::kProgramTitle;

inline const QString kGuessModeIsOn = QStringLiteral("Включен режим отгадывания");

// Follows the storage error of a Save that changed nothing.
inline const QString kNotSaved = QStringLiteral("\nКроссворд не записан, записанный ранее остался прежним.");
// Follows the storage error of a clue file that stayed staged: Open puts it in place or reads
// it from there, and a Save first puts it in place or refuses.
inline const QString kCluesWaitStaged = QStringLiteral("\nКроссворд записан, его вопросы покажет команда «Открыть».");
// Save and the import refuse a clue the clue file cannot hold; %1 names the clue (its box's number,
// or its name in the imported file).
inline const QString kUnstorableClue = QStringLiteral(
    "Вопрос %1 нельзя записать в файл вопросов: в нём есть перевод строки или знак, которого нет в кодировке "
    "Windows-1251.");
// %1 the words saved, %2 the markers, %3 the first word without one.
inline const QString kWordsPastTheMarkers =
    QStringLiteral("Записано слов: %1. Номеров всего %2, поэтому слова, начиная с %3-го, записаны без номера.");

}  // namespace krossvord::compose::message

#endif
