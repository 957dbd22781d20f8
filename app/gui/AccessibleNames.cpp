/*
 * Joins fixed Russian phrases with an index or caption to form the names that a screen reader
 * speaks, keeping no state between calls.
 */
#include "AccessibleNames.h"

#include "Layout.h"

namespace krossvord::app {

QString cellAccessibleName(int index, const QString &caption)
{
    // Index 0 gives row 1, column 1, because the helpers count from 0.
    const QString place = QStringLiteral("Клетка: строка %1, столбец %2")
                              .arg(cellRow(index) + 1)
                              .arg(cellColumn(index) + 1);
    // The caption only has to be non-empty here; it is appended unchanged.
    return caption.isEmpty() ? place + QStringLiteral(", пусто")
                             : place + QStringLiteral(", буква ") + caption;
}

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
    return QStringLiteral("Вопрос %1").arg(index + 1);
}

QString paletteAccessibleName(const QString &letter)
{
    return QStringLiteral("Буква ") + letter;
}

}  // namespace krossvord::app
