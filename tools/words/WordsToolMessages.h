// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDSTOOLMESSAGES_H
#define KROSSVORD_WORDSTOOLMESSAGES_H

#include <QString>

// What krossvord-words says, in Russian.
namespace krossvord::tools::message {

// Russian texts for the word search tool: the help for the command and its switches, the meanings
// of its results and the complaints about bad arguments. The number ranges are written out in the
// texts, the scores from 0 to 100 in both kMinScoreHelp and kBadMinScore, so a change of that
// range has to be made in each.
inline const QString kWordsToolDescription = QStringLiteral(
    "Печатает слова словаря и списка составителя, подходящие к образцу: слова составителя первыми,\n"
    "затем от самой высокой оценки к самой низкой. Е и Ё — одна буква, если не указан --yo-apart.");
inline const QString kWordsFoundMeaning = QStringLiteral("слова напечатаны");
inline const QString kNoWordsMeaning = QStringLiteral("подходящих слов нет");
inline const QString kLimitHelp = QStringLiteral("Напечатать не больше N слов.");
inline const QString kMinScoreHelp = QStringLiteral("Только слова с оценкой не ниже N (0–100).");
inline const QString kScoresHelp = QStringLiteral("После каждого слова — табуляция и его оценка.");
inline const QString kYoApartHelp = QStringLiteral("Е и Ё — разные буквы.");
inline const QString kListFolderHelp = QStringLiteral("Папка со списками слов (по умолчанию папка программы).");
// Each question mark stands for exactly one letter, so a pattern also fixes the length: к?т fits
// кот and кит but not крот.
inline const QString kPatternHelp = QStringLiteral("Русские буквы и «?» на месте любой одной буквы, например к?т.");
inline const QString kOnePattern = QStringLiteral("Укажите один образец, например к?т.");
// %1 the pattern as given.
inline const QString kBadPattern = QStringLiteral(
    "Образец «%1» неверен: в нём могут быть только русские буквы и «?» на месте любой буквы.");
// Zero is refused as a limit, while the text for the minimum score below counts it as valid.
inline const QString kBadLimit = QStringLiteral("После --limit нужно целое число больше нуля.");
inline const QString kBadMinScore = QStringLiteral("После --min-score нужно целое число от 0 до 100.");
// %1 the pattern as given.
inline const QString kNoMatchingWords = QStringLiteral("Нет слов по образцу «%1».");

}  // namespace krossvord::tools::message

#endif
