// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUES_CLUESMESSAGES_H
#define KROSSVORD_CLUES_CLUESMESSAGES_H

#include <QString>

// What the clue library and the thesaurus say, in Russian; %1 is the file's path.
namespace krossvord::clues::message {

// Holds the Russian texts for what can go wrong, or what the user should know, when the thesaurus
// is read or clues are stored. They are templates: the code that meets the failure picks one, and
// the path or the reason is put in at %1. A text on the library can itself become the %1 of
// kCluesNotRemembered.
inline const QString kThesaurusTooLarge = QStringLiteral("Файл тезауруса %1 слишком велик и потому не прочитан.");
inline const QString kThesaurusNotUtf8 =
    QStringLiteral("Файл тезауруса %1 не прочитан: его первая строка должна называть кодировку UTF-8.");
inline const QString kThesaurusEmpty = QStringLiteral("В файле тезауруса %1 нет ни одной статьи.");
// Given when the path is no regular file, and when reading its bytes fails.
inline const QString kThesaurusNotRead = QStringLiteral("Не удалось прочитать файл тезауруса %1.");

// Covers a path that is no file, a missing mark or table, a failed quick check, and SQLite's own
// codes for corruption.
inline const QString kLibraryDamaged = QStringLiteral(
    "Библиотека вопросов %1 повреждена или не является библиотекой вопросов; программа её не читает и не меняет. "
    "Переименуйте или удалите файл, и программа начнёт новую.");
inline const QString kLibraryBusy =
    QStringLiteral("Библиотека вопросов %1 занята другой программой; повторите попытку позже.");
inline const QString kLibraryNotOpened = QStringLiteral("Не удалось открыть библиотеку вопросов %1.");
inline const QString kLibraryNotRead = QStringLiteral("Не удалось прочитать библиотеку вопросов %1.");
// The promise that nothing changed rests on ClueLibrary::store(), which does its work in one
// transaction and rolls it back on an error.
inline const QString kLibraryNotWritten =
    QStringLiteral("Не удалось записать вопросы в библиотеку вопросов %1; в ней ничего не изменилось.");
inline const QString kLibraryDiskFull = QStringLiteral(
    "Не удалось записать вопросы в библиотеку вопросов %1: на диске нет места; в ней ничего не изменилось.");
inline const QString kLibraryReadOnly = QStringLiteral(
    "Не удалось записать вопросы в библиотеку вопросов %1: файл или его папка доступны только для чтения; "
    "в ней ничего не изменилось.");

// %1 the clues, each as kClueNamed, one a line.
inline const QString kAnswerInClue =
    QStringLiteral("Кроссворд записан, но эти вопросы выдают ответ — в них есть само слово или его основа:\n%1");
// %1 the number, %2 the word, %3 the clue.
inline const QString kClueNamed = QStringLiteral("%1. %2 — «%3»");
// %1 why, a sentence about the library.
inline const QString kCluesNotRemembered =
    QStringLiteral("Кроссворд записан, но его вопросы не запомнены в библиотеке вопросов. %1");

// How a candidate's source is named.
inline const QString kFromLibrary = QStringLiteral("библиотека");
inline const QString kFromThesaurus = QStringLiteral("тезаурус");

}  // namespace krossvord::clues::message

#endif
