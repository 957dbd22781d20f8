// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_LAYOUT_LAYOUTMESSAGES_H
#define KROSSVORD_LAYOUT_LAYOUTMESSAGES_H

#include <QString>

// The texts that laying out a list of words shows.
namespace krossvord::layout::message {

// %1 the lines at fault, one a line.
inline const QString kListRefused = QStringLiteral("В списке слов ошибки, исправьте строки:\n%1");
// %1 the line's number, %2 its text, %3 and %4 the shortest and longest word.
inline const QString kNotAWord = QStringLiteral("строка %1: «%2» — не одно русское слово из %3–%4 букв");
// %1 the line's number, %2 the word, %3 the line where it stood first.
inline const QString kRepeatedWord = QStringLiteral("строка %1: слово %2 уже есть в строке %3");
// %1 the line's number.
inline const QString kUnstorableClue = QStringLiteral(
    "строка %1: вопрос нельзя записать в файл вопросов, в нём есть знак, которого нет в кодировке Windows-1251");
// %1 the line's number, %2 the clue's length, %3 the longest clue.
inline const QString kClueTooLong =
    QStringLiteral("строка %1: в вопросе %2 знаков, а в поле для вопроса помещается не больше %3");
inline const QString kNotUtf8 = QStringLiteral("строка %1: текст не в кодировке UTF-8");
inline const QString kEmptyList = QStringLiteral("В списке нет ни одного слова: каждая строка пуста или начинается с #.");

// %1 the list file.
inline const QString kListNotRead = QStringLiteral("Не удалось прочитать список слов %1.");
// %1 the list file, %2 what stands there instead.
inline const QString kListIsNoFile = QStringLiteral("Вместо списка слов %1 находится %2.");
// %1 the list file, %2 the largest size in MiB.
inline const QString kListTooLarge = QStringLiteral("Файл %1 больше %2 МиБ: это не список слов.");
// What the layout tool says.
inline const QString kToolDescription = QStringLiteral(
    "Раскладывает слова списка в сетке 15 × 15 и записывает кроссворд: в строке списка слово, затем тире или "
    "табуляция и вопрос к нему.");
inline const QString kSeedHelp = QStringLiteral("Число, от которого зависит выбор среди равных раскладок (по умолчанию 0).");
inline const QString kFillHelp = QStringLiteral(
    "Дополнить сетку после раскладки словами словаря, как Ctrl+Shift+L, и записать всё вместе.");
inline const QString kListFileHelp = QStringLiteral("Список слов с вопросами, в UTF-8.");
inline const QString kLaidOutMeaning = QStringLiteral("список разложен, кроссворд записан");
inline const QString kOneListFile =
    QStringLiteral("Укажите один файл со списком слов, например: krossvord-layout слова.txt");
inline const QString kSeedNotANumber =
    QStringLiteral("После ключа --seed нужно целое неотрицательное число, например --seed 7.");
// %1 the list's words placed, %2 the words of the list, %3 the crossings.
inline const QString kPlaced = QStringLiteral("Слов в сетке: %1 из %2, пересечений: %3.");
// %1 the words left out, in list order.
inline const QString kLeftOut = QStringLiteral("Не вошли в сетку: %1.");
inline const QString kNoneLeftOut = QStringLiteral("В сетку вошли все слова списка.");
// %1 the clues, each in quotes, %2 the clue boxes.
inline const QString kCluesWithoutBoxAfterFill = QStringLiteral(
    "Новые слова заняли номера, и этим вопросам не хватило полей (их всего %2): %1. Ctrl+Z вернёт всё, как было.");
// What a fill did: %1 the words added.
inline const QString kWordsAdded = QStringLiteral("Добавлено слов: %1");
inline const QString kNoLettersToCross = QStringLiteral("Слова не добавлены: в сетке нет букв, которые они могли бы пересечь.");
// %1 the words on the grid, %2 the clue boxes.
inline const QString kGridHoldsEnough =
    QStringLiteral("Слова не добавлены: слов в сетке уже %1, а полей для вопросов всего %2.");
// %1 the shortest word, %2 the least score.
inline const QString kNoWordFits = QStringLiteral(
    "Слова не добавлены: ни одно слово словаря из %1 букв и больше с оценкой не ниже %2 не пересекает сетку по правилам.");
inline const QString kStored = QStringLiteral("Кроссворд записан.");

}  // namespace krossvord::layout::message

#endif
