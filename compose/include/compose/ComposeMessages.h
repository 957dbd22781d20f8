// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_COMPOSEMESSAGES_H
#define KROSSVORD_COMPOSEMESSAGES_H

#include "state/AppMessages.h"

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
// %1 the words saved, %2 the markers, %3 the first word without one.
inline const QString kWordsPastTheMarkers =
    QStringLiteral("Записано слов: %1. Номеров всего %2, поэтому слова, начиная с %3-го, записаны без номера.");

// The list of words for the cursor's slot (Ctrl+Space): its heading, %1 the count of fitting
// words and %2 of those shown; a word of the composer's own list, %1 the word; a word that fits
// at several starts, %1 the word and %2–%3 the columns (rows) it takes.
inline const QString kSuggestionsCount = QStringLiteral("Подходит слов: %1");
// %1 the words that fit, %2 those shown, %3 the letters typed.
inline const QString kSuggestionsShownOf = QStringLiteral("Подходит слов: %1, показано: %2 (с «%3»)");
// %1 the word, %2 its length (kLetterOne and the others).
inline const QString kSuggestionWord = QStringLiteral("%1, %2");
inline const QString kLetterOne = QStringLiteral("%1 буква");
inline const QString kLettersFew = QStringLiteral("%1 буквы");
inline const QString kLettersMany = QStringLiteral("%1 букв");
inline const QString kNoSuggestions = QStringLiteral("Подходящих слов нет");
inline const QString kOwnSuggestion = QStringLiteral("%1 (свой)");
inline const QString kSuggestionColumns = QStringLiteral("%1, столбцы %2–%3");
inline const QString kSuggestionRows = QStringLiteral("%1, строки %2–%3");
// The list under a clue box (Ctrl+Space): %1 the box's number.
inline const QString kNoWordForClue = QStringLiteral("На сетке нет слова с номером %1");
// %1 the word.
inline const QString kNoCluesForWord = QStringLiteral("Для слова %1 вопросов нет");
// %1 the word, %2 how many candidates.
inline const QString kCluesForWord = QStringLiteral("Вопросы к слову %1: %2");
// After a layout or a fill: %1 the words that got no clue.
inline const QString kWordsWithoutClue =
    QStringLiteral("Без вопроса остались слова, для которых нет вопросов ни в библиотеке, ни в тезаурусе: %1.");
// The composer's own clue: %1 the clue, %2 in how many puzzles, %3 the date last stored.
inline const QString kOwnClueLine = QStringLiteral("%1 — ваш, раз: %2, %3");

// While the word lists are still being read: the list's heading, and the fill's message.
inline const QString kWordsLoading = QStringLiteral("Словарь загружается…");
inline const QString kWordsLoadingForFill =
    QStringLiteral("Словарь загружается… Нажмите Ctrl+Shift+L ещё раз, когда он загрузится.");

// Print (Ctrl+P): the question before it and a stored puzzle that cannot be printed.
inline const QString kPrintTitle = QStringLiteral("Печать");
inline const QString kScreenDiffers = QStringLiteral(
    "Буквы или вопросы на экране отличаются от записанного кроссворда, а печатается записанный. Записать "
    "кроссворд с экрана перед печатью?");
inline const QString kNothingToPrint = QStringLiteral("\nПечатать нечего.");
// Follows why the PDF file printed to was not written.
inline const QString kPrintFileKept = QStringLiteral(" Файл не записан и не изменён.");

}  // namespace krossvord::compose::message

#endif
