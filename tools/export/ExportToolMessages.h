// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_EXPORTTOOLMESSAGES_H
#define KROSSVORD_EXPORTTOOLMESSAGES_H

#include <QString>

// What krossvord-export says, in Russian.
namespace krossvord::tools::message {

inline const QString kExportToolDescription = QStringLiteral(
    "Выводит записанный кроссворд в файл: лист для печати (PDF; PNG 300 dpi, файл на страницу), страницу, "
    "на которой кроссворд разгадывают в браузере (HTML), или ipuz. "
    "Формат выбирается по расширению файла.");
inline const QString kAnswersHelp = QStringLiteral("Лист или страница с ответами (для PDF, PNG и HTML).");
inline const QString kExportFileHelp = QStringLiteral("ФАЙЛ.pdf, ФАЙЛ.png, ФАЙЛ.html или ФАЙЛ.ipuz.");
inline const QString kExportedMeaning = QStringLiteral("кроссворд выведен в файл");
inline const QString kNotExportedMeaning = QStringLiteral("записанный кроссворд не прочитан или файл не записан");
inline const QString kOneOutputFile = QStringLiteral(
    "Укажите один файл с расширением .pdf, .png, .html или .ipuz, например: krossvord-export кроссворд.pdf");
// Follows the reason why the stored puzzle could not be read.
inline const QString kNoFileMade = QStringLiteral(" Файл не создан.");
// Follows why an output file was not written: the files already under those names stay.
inline const QString kNothingChanged = QStringLiteral(" Ни один файл не записан и не изменён.");
// %1 the file.
inline const QString kExportedToFile = QStringLiteral("Кроссворд выведен в файл %1.");
// %1 the files, separated by commas.
inline const QString kExportedToFiles = QStringLiteral("Кроссворд выведен в файлы %1.");

}  // namespace krossvord::tools::message

#endif
