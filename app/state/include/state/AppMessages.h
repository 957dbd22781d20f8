// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_APPMESSAGES_H
#define KROSSVORD_APPMESSAGES_H

#include "puzzle/PuzzleName.h"

#include <QString>

// The texts and titles of the main window and of its dialogs.
namespace krossvord::inline state::message {

// The program's name: the window's title and the title of its notices.
inline const QString &kProgramTitle = kPuzzleName;
// The title of every message about something that went wrong.
inline const QString kErrorTitle = QStringLiteral("Ошибка");

// The authorship notice at start-up: two lines under a title.
inline const QString kNoticeTitle = QStringLiteral("О программе");
inline const QString &kNoticeFirstLine = kProgramTitle;
inline const QString kNoticeSecondLine = QStringLiteral("Составление и разгадывание кроссвордов");

// The buttons of the password prompt; a message box has OK alone.
inline const QString kOkButton = QStringLiteral("OK");
inline const QString kCancelButton = QStringLiteral("Отмена");
// The buttons of a question.
inline const QString kYesButton = QStringLiteral("Да");
inline const QString kNoButton = QStringLiteral("Нет");

// The print preview (Ctrl+P): its title and the choice of sheet in composer mode.
inline const QString kPrintPreviewTitle = QStringLiteral("Печать кроссворда");
inline const QString kBlankSheet = QStringLiteral("Лист без ответов");
inline const QString kAnswersSheet = QStringLiteral("Лист с ответами");

// The file dialog of Ctrl+L, which lays a list of words and clues out in the grid.
inline const QString kListFileTitle = QStringLiteral("Разложить список слов");
inline const QString kListFileFilter = QStringLiteral("Списки слов (*.txt);;Все файлы (*)");

}  // namespace krossvord::state::message

#endif
