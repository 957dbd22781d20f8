// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_STORINGMESSAGES_H
#define KROSSVORD_STORINGMESSAGES_H

#include <QString>

// The texts of the tools that store a puzzle (krossvord-import, krossvord-layout) about the data folder
// and the switch that replaces a stored puzzle.
namespace krossvord::tools::message {

// %1 the folder.
inline const QString kPuzzleStored = QStringLiteral(
    "В папке %1 уже записан кроссворд. Чтобы заменить его, запустите программу с ключом --replace.");
inline const QString kFolderNotMade = QStringLiteral("Не удалось создать папку %1.");
inline const QString kNotAFolder = QStringLiteral("%1 не папка.");
// The help of the --replace switch.
inline const QString kReplaceHelp = QStringLiteral("Заменить записанный кроссворд.");
// The meaning of exit code 1 in the usage.
inline const QString kNotStoredMeaning = QStringLiteral("кроссворд не записан, записанный ранее остался прежним");

}  // namespace krossvord::tools::message

#endif
