/*
 * Composes the Russian phrases that assistive tools read for the window's parts. A cell's name is
 * the longest: its position, its letter or a note that it is empty, then the words that start on
 * it. The functions depend on their arguments alone, so a name has to be built again whenever its
 * caption, words or mode change.
 */
#include "gui/AccessibleNames.h"

#include "state/Layout.h"

namespace krossvord::app {

QString cellAccessibleName(int index, const QString &caption, const std::vector<MarkedWord> &words)
{
    // Put together piece by piece: every key that changes a cell renames it.
    QString name = QStringLiteral("Клетка: строка ");
    // The helpers count from 0: index 0 is read as row 1, column 1.
    name += QString::number(cellRow(index) + 1);
    name += QStringLiteral(", столбец ");
    name += QString::number(cellColumn(index) + 1);
    name += caption.isEmpty() ? QStringLiteral(", пусто") : QStringLiteral(", буква ") + caption;
    // A cell where two words start gets two such parts, in the order of the vector; with no words
    // the name ends after the letter.
    for (const MarkedWord &word : words) {
        name += QStringLiteral("; слово ") + word.number;
        name += word.clue.isEmpty() ? QStringLiteral(", без вопроса") : QStringLiteral(": ") + word.clue;
    }
    return name;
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

QString paletteFrameAccessibleName()
{
    return QStringLiteral("Палитра букв");
}

QString windowAccessibleDescription(bool guessMode, const QString &chosenLetter)
{
    // The same words serve for both modes after this point; the letter is appended as given.
    const QString mode = guessMode ? QStringLiteral("Режим отгадывания") : QStringLiteral("Режим составителя");
    return mode + QStringLiteral(", выбрана буква ") + chosenLetter;
}

}  // namespace krossvord::app
