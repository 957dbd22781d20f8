// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_STORAGEMESSAGES_H
#define KROSSVORD_STORAGEMESSAGES_H

#include "puzzle/Result.h"
#include "storage/base/FileErrors.h"

#include <QSqlError>
#include <QString>

namespace krossvord::storage {

// The user's sentences about the word table's database and the clue file; %1 is the file's path.
namespace message {

inline const QString kDatabaseNotFound = QStringLiteral("Файл базы данных %1 не найден.");
inline const QString kDatabaseIsNoFile = QStringLiteral("Вместо файла базы данных %1 находится папка или устройство.");
inline const QString kWordTableMissing = QStringLiteral("В базе данных %1 нет таблицы «тСлова».");
// %2 is the field's name.
inline const QString kWordFieldMissing = QStringLiteral("В таблице «тСлова» базы данных %1 нет поля «%2».");
// %2 is one of the reasons below.
inline const QString kNotAWordTable =
    QStringLiteral("Таблицу «тСлова» базы данных %1 нельзя прочитать как таблицу слов: %2.");
// This and the next three are fragments, not sentences: they go into %2 of kNotAWordTable, after
// its colon and before its full stop, and so start in lower case and end without a stop.
inline const QString kTableIsNoPlainTable = QStringLiteral("это представление или виртуальная таблица");
// Reading sorts by rowid, which a table made WITHOUT ROWID does not have.
inline const QString kTableWithoutRowOrder =
    QStringLiteral("она создана без номеров строк, по которым хранится порядок слов");
// %1 is the field's name.
inline const QString kFieldNotForIntegers = QStringLiteral("поле «%1» объявлено не для целых чисел");
// Its own %1 has to be filled before the fragment serves as a reason: with «Слово» it reads "поле
// «Слово» объявлено не для текста".
inline const QString kFieldNotForText = QStringLiteral("поле «%1» объявлено не для текста");
inline const QString kDatabaseBusy = QStringLiteral("База данных %1 занята другой программой; повторите попытку позже.");
inline const QString kNotADatabase = QStringLiteral("Файл %1 не является базой данных.");
inline const QString kDatabaseCorrupt = QStringLiteral("База данных %1 повреждена.");
inline const QString kDatabaseDiskFull =
    QStringLiteral("Не удалось записать слова в базу данных %1: на диске нет места.");
// The folder is named too because SQLite creates its journal beside the database, so a writable
// file in a read-only folder still cannot be changed.
inline const QString kDatabaseReadOnly = QStringLiteral(
    "Не удалось записать слова в базу данных %1: файл или его папка доступны только для чтения.");
// In write-ahead mode even a reader may have to create the shared-memory file beside the database.
inline const QString kWordsNotReadFolderReadOnly = QStringLiteral(
    "Не удалось прочитать слова из базы данных %1: в её режиме журнала для чтения нужно писать в её папку, а папка "
    "доступна только для чтения.");
// This and the next two correspond to the Open, Read and Write steps of DatabaseStep, for errors
// with no sentence of their own.
inline const QString kDatabaseNotOpened = QStringLiteral("Не удалось открыть базу данных %1.");
inline const QString kWordsNotRead = QStringLiteral("Не удалось прочитать слова из базы данных %1.");
inline const QString kWordsNotWritten = QStringLiteral("Не удалось записать слова в базу данных %1.");
// %1 is the data folder's path.
inline const QString kFolderPathTooLong = QStringLiteral(
    "Путь к папке %1 слишком длинный: база данных открывается, только если путь к её файлу занимает не больше "
    "504 байт; перенесите программу в папку с путём покороче.");
inline const QString kDatabaseExists = QStringLiteral("Файл базы данных %1 уже существует и не будет заменён.");
inline const QString kDatabaseNotCreated = QStringLiteral("Не удалось создать базу данных %1.");

// Save and the import refuse a clue the clue file cannot hold; %1 names the clue (its box's number,
// or its name in the imported file), %2 the longest clue.
inline const QString kUnstorableClue = QStringLiteral(
    "Вопрос %1 нельзя записать в файл вопросов: в нём есть перевод строки или знак, которого нет в кодировке "
    "Windows-1251, или он длиннее %2 знаков.");

inline const QString kClueFileNotFound = QStringLiteral("Файл вопросов %1 не найден.");
// %2 is what stands there (FileKindMessages.h).
inline const QString kClueFileIsNoFile = QStringLiteral("Вместо файла вопросов %1 находится %2.");
inline const QString kClueFileNotOpened = QStringLiteral("Не удалось открыть файл вопросов %1.");
inline const QString kClueFileNotRead = QStringLiteral("Не удалось прочитать файл вопросов %1.");
inline const QString kClueFileNotWritten = QStringLiteral("Не удалось записать файл вопросов %1.");
inline const QString kClueFileIsFolder =
    QStringLiteral("Не удалось записать файл вопросов %1: под этим именем находится папка.");
inline const QString kClueFileDiskFull = QStringLiteral("Не удалось записать файл вопросов %1: на диске нет места.");
inline const QString kClueFileTooLargeToWrite =
    QStringLiteral("Не удалось записать файл вопросов %1: файл больше, чем система разрешает записать.");
inline const QString kClueFolderReadOnly =
    QStringLiteral("Не удалось записать файл вопросов %1: папка недоступна для записи.");
inline const QString kClueFileReadOnly =
    QStringLiteral("Не удалось записать файл вопросов %1: файл доступен только для чтения.");
inline const QString kStagedNameTaken =
    QStringLiteral("Не удалось записать файл вопросов %1: это имя занято, и освободить его не удалось.");
inline const QString kClueLinkLeadsNowhere =
    QStringLiteral("Файл вопросов %1 — символическая ссылка на файл, которого нет.");
// %2 is the size in bytes.
inline const QString kClueFileTooLarge = QStringLiteral(
    "Файл вопросов %1 занимает %2 байт, больше предела в 1 МиБ, и потому не прочитан.");
// %1 the file, %2 the line (from 1), %3 the longest clue.
inline const QString kClueLineTooLong = QStringLiteral(
    "В файле вопросов %1 строка %2 длиннее %3 знаков, а в поле для вопроса помещается не больше %3; файл не прочитан.");
inline const QString kCluesTooLarge = QStringLiteral(
    "Вопросы заняли бы в файле %1 %2 байт, больше предела в 1 МиБ, который может прочитать команда «Открыть».");
// %1 is the staged clue file's path, %2 the clue file's.
inline const QString kStagedNotPlaced =
    QStringLiteral("Не удалось поставить записанный файл вопросов %1 на место файла %2.");
// Follows kStagedNotPlaced or kStagedNotPlacedReadOnly when Open reads the staged file; %1 is its path.
inline const QString kCluesReadFromStaged =
    QStringLiteral("\nВопросы показаны из файла %1: это вопросы последнего записанного кроссворда.");
inline const QString kStagedNotPlacedReadOnly = QStringLiteral(
    "Не удалось поставить записанный файл вопросов %1 на место файла %2: папка недоступна для записи.");
// %1 is the clue file's path, %2 the database's.
inline const QString kCluesOfAnotherPuzzle = QStringLiteral(
    "Вопросы в файле %1 записаны не вместе со словами в базе данных %2: это части разных кроссвордов. Откройте "
    "кроссворд и запишите его снова.");

// The folder lock; %1 is the data folder's path.
inline const QString kFolderNotFound = QStringLiteral("Папка %1 не найдена.");
inline const QString kFolderNotOpened = QStringLiteral(
    "Не удалось открыть папку %1, которую окно программы занимает, пока записывает или открывает кроссворд.");
inline const QString kLockNotTaken = QStringLiteral("Не удалось занять папку %1.");
// Differs from kDatabaseBusy, which is about a lock on the database file: this one is about the
// lock on the data folder, which FolderLock waits for up to 5000 ms by default.
inline const QString kFolderBusy = QStringLiteral(
    "Другое окно программы слишком долго записывает или открывает кроссворд в папке %1; повторите попытку позже.");

}  // namespace message

Error wordFieldMissing(const QString &path, const QString &field);
Error notAWordTable(const QString &path, const QString &reason);

// What the failing statement was doing, so that an unexplained engine error still says so.
enum class DatabaseStep { Open, Read, Write };

// The user's sentence for an error of the database engine.
Error databaseFailure(const QString &path, DatabaseStep step, const QSqlError &error);

}  // namespace krossvord::storage

#endif
