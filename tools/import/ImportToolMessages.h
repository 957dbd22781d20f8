// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_IMPORTTOOLMESSAGES_H
#define KROSSVORD_IMPORTTOOLMESSAGES_H

#include <QString>

// What krossvord-import says, in Russian.
namespace krossvord::tools::message {

// Russian texts for the import tool: its help, the meaning of exit code 0, the refusals it words
// itself and the closing report. The limit of 15 × 15 cells is written out by hand in both
// kImportToolDescription and kIpuzFileHelp, so a change of the limit has to be made in each.
inline const QString kImportToolDescription = QStringLiteral(
    "Записывает кроссворд из файла ipuz (до 15 × 15 клеток) как кроссворд программы: слова нумеруются, как при "
    "записи, вопросы попадают в поля с номерами слов.");
inline const QString kIpuzFileHelp = QStringLiteral("Кроссворд в формате ipuz, до 15 × 15 клеток.");
inline const QString kImportedMeaning = QStringLiteral("кроссворд записан");
inline const QString kOneIpuzFile = QStringLiteral("Укажите один файл ipuz, например: krossvord-import кроссворд.ipuz");
inline const QString kNoWordInTheSolution = QStringLiteral("В решении кроссворда нет ни одного слова.");
// %1 the words stored, %2 the clues stored.
inline const QString kImported = QStringLiteral("Кроссворд записан: слов %1, вопросов %2.");

}  // namespace krossvord::tools::message

#endif
