// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SHEETMESSAGES_H
#define KROSSVORD_SHEETMESSAGES_H

#include "puzzle/PuzzleName.h"

#include <QString>

// The texts of the printed sheet, of the web page and of ipuz reading and import.
namespace krossvord::sheet::message {

// The sheet's title, also the PDF's and the ipuz file's.
inline const QString &kTitle = kPuzzleName;
inline const QString kAcrossHeading = QStringLiteral("По горизонтали");
inline const QString kDownHeading = QStringLiteral("По вертикали");
inline const QString kAnswersHeading = QStringLiteral("Ответы");
// Stands for the clue of a numbered word whose clue box is empty.
inline const QString kNoClue = QStringLiteral("—");

// A clue named in a message: "5 по вертикали"; a clue without a number: "2-й вопрос по вертикали".
inline const QString kAcrossWords = QStringLiteral("по горизонтали");
inline const QString kDownWords = QStringLiteral("по вертикали");
inline const QString kNumberedClue = QStringLiteral("%1 %2");
inline const QString kClueByPosition = QStringLiteral("%1-й вопрос %2");

// An ipuz file refused; %1 why.
inline const QString kNotIpuz = QStringLiteral("Файл не является кроссвордом ipuz: %1.");
inline const QString kTooLarge = QStringLiteral("он больше %1 КиБ");
inline const QString kNoJsonObject = QStringLiteral("в нём нет объекта JSON");
inline const QString kNoVersion = QStringLiteral("нет версии ipuz (поля version)");
inline const QString kNoSize = QStringLiteral("размеры сетки (поле dimensions) не указаны или неверны");
inline const QString kNoSolution = QStringLiteral("нет решения (поля solution) размером %1 × %2");
inline const QString kNotACrossword =
    QStringLiteral("Файл ipuz не является кроссвордом: в поле kind нет вида http://ipuz.org/crossword.");
// %1 × %2 the file's grid, %3 ours.
inline const QString kGridTooLarge = QStringLiteral("Сетка кроссворда %1 × %2 больше, чем помещается в программе (%3 × %3).");
// %1 the cell, %2 what stands there.
inline const QString kNotALetter =
    QStringLiteral("В решении (%1) стоит %2, а должна быть одна буква русского алфавита или пустая клетка.");
inline const QString kCellName = QStringLiteral("строка %1, столбец %2");
// %1 the cell, %2 the solution's letter there.
inline const QString kLetterWithoutCell = QStringLiteral(
    "В сетке (поле puzzle) на месте %1 нет клетки для буквы, а в решении (поле solution) там стоит буква %2: "
    "файл противоречит сам себе.");
// A grid field of another shape than `dimensions` gives: %1 kDimensionsSay, %2 the field, then
// the number of its rows, or the row (from 1) and the number of its cells.
inline const QString kDimensionsSay = QStringLiteral("По полю dimensions сетка %1 × %2 (ширина × высота)");
inline const QString kOtherRowCount = QStringLiteral("%1, а в поле %2 строк: %3.");
inline const QString kOtherRowLength = QStringLiteral("%1, а в поле %2 в строке %3 клеток: %4.");
inline const QString kShownValue = QStringLiteral("«%1»");
inline const QString kNoLetterValue = QStringLiteral("не буква");

// Clues an import leaves out, each with its reason, in one warning.
inline const QString kNoSuchWord = QStringLiteral("в сетке нет такого слова");
inline const QString kNoNumber = QStringLiteral("нет номера");
inline const QString kWordWithoutNumber = QStringLiteral("слово без номера");
inline const QString kPastTheClueBoxes = QStringLiteral("номер %1, а полей для вопросов %2");
inline const QString kSecondClue = QStringLiteral("второй вопрос к слову %1");
inline const QString kOtherList = QStringLiteral("список «%1» (направление не по горизонтали и не по вертикали)");
inline const QString kLeftOut = QStringLiteral("%1 (%2)");
inline const QString kNotStoredClues = QStringLiteral("Не записаны вопросы: %1.");

// %1 the clue's name, %2 its length, %3 what a clue box holds.
inline const QString kClueTooLong =
    QStringLiteral(
        "Вопрос %1 не помещается в поле для вопроса: число знаков в нём %2, а в поле помещается не больше %3.");

// Reading the stored puzzle for the sheet; %1 a file.
inline const QString kNoStoredPuzzle = QStringLiteral("В файле %1 нет записанного кроссворда.");
inline const QString kCluesLeftEmpty = QStringLiteral(" Вопросы оставлены пустыми.");
inline const QString kDamagedClueFile =
    QStringLiteral("Файл %1 повреждён: это не текст в кодировке Windows-1251. Вопросы оставлены пустыми.");

// The web page: the grid's name and its cells' names for a screen reader, beginning as the
// window's cells do. %1 the row, %2 the column, from 1.
inline const QString kWebGridName = QStringLiteral("Сетка кроссворда");
inline const QString kWebCellPlace = QStringLiteral("Клетка: строка %1, столбец %2");
inline const QString kWebCellLetter = QStringLiteral(", буква %1");
inline const QString kWebCellEmpty = QStringLiteral(", пусто");
// %1 the number, %2 «по горизонтали» or «по вертикали», %3 the clue.
inline const QString kWebCellWord = QStringLiteral("; слово %1 %2: %3");
inline const QString kWebCellWordWithoutClue = QStringLiteral("; слово %1 %2, без вопроса");

}  // namespace krossvord::sheet::message

#endif
