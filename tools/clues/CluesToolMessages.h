// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUESTOOLMESSAGES_H
#define KROSSVORD_CLUESTOOLMESSAGES_H

#include <QString>

// What krossvord-clues says, in Russian.
namespace krossvord::tools::message {

// Keeps the tool's Russian wording in one place, apart from the code that decides when to say it.
// The description, the help texts and the two exit code meanings go into the command line syntax;
// the rest is printed after the caller fills the numbered places with arg().
inline const QString kCluesToolDescription = QStringLiteral(
    "Печатает вопросы к слову, лучшие первыми, по одному в строке: вопрос, табуляция, откуда он\n"
    "(библиотека — вопросы составителя, тезаурус — синонимы). С --add добавляет в библиотеку вопросов\n"
    "вопросы кроссворда ipuz или списка строк «СЛОВО — вопрос».");
inline const QString kLibraryFolderHelp =
    QStringLiteral("Папка с библиотекой вопросов (по умолчанию папка программы; тезаурус всегда из папки программы).");
inline const QString kAddHelp = QStringLiteral("Добавить в библиотеку вопросы из файла ipuz или списка.");
inline const QString kWordHelp = QStringLiteral("Слово из русских букв, к которому нужны вопросы.");
inline const QString kCluesFoundMeaning = QStringLiteral("вопросы напечатаны или добавлены");
// One exit code covers both uses of the tool, so its meaning names both.
inline const QString kNoCluesMeaning = QStringLiteral("вопросов нет, или файл не прочитан и ничего не добавлено");
// Said when there is not exactly one word, and also when a word is given along with --add.
inline const QString kOneWord = QStringLiteral("Укажите одно слово или --add ФАЙЛ.");
// %1 the word as given.
inline const QString kNotAWord = QStringLiteral("«%1» — не слово из 2–15 русских букв.");
// %1 the word in its grid form, which may differ from what was typed.
inline const QString kNoClues = QStringLiteral("Для слова «%1» вопросов нет.");
// %1 the file.
inline const QString kNoCluesInFile = QStringLiteral("В файле %1 нет ни одного слова с вопросом.");
// %1 how many clues, %2 the library's file.
inline const QString kAdded = QStringLiteral("В библиотеку вопросов %2 добавлено вопросов: %1.");

}  // namespace krossvord::tools::message

#endif
