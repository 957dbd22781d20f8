// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/AccessibleNames.h"

namespace krossvord::gui {

QString markerAccessibleName(const QString &caption)
{
    return QStringLiteral("Номер слова ") + caption;
}

QString clueNumberAccessibleName(const QString &caption)
{
    return QStringLiteral("Номер вопроса ") + caption;
}

QString clueBoxAccessibleName(int index)
{
    // Indexes start at 0 and the spoken numbers at 1, so index 0 is read as "Вопрос 1" and index
    // 34 as "Вопрос 35".
    return QStringLiteral("Вопрос %1").arg(index + 1);
}

QString paletteAccessibleName(const QString &letter)
{
    return QStringLiteral("Буква ") + letter;
}

QString paletteFrameAccessibleName()
{
    return QStringLiteral("Палитра букв");
}

QString windowAccessibleDescription(bool guessMode, const QString &chosenLetter)
{
    // The mode comes first and the letter follows in both modes; an empty chosenLetter would leave
    // the sentence ending after "буква ".
    const QString mode = guessMode ? QStringLiteral("Режим отгадывания") : QStringLiteral("Режим составителя");
    return mode + QStringLiteral(", выбрана буква ") + chosenLetter;
}

}  // namespace krossvord::gui
