#include "state/SpokenTexts.h"

#include <QStringList>

#include <utility>

namespace krossvord {

namespace {

const QString kAcross = QStringLiteral("по горизонтали");
const QString kDown = QStringLiteral("по вертикали");
const QString kEmpty = QStringLiteral("пусто");

const QString &directionWords(Direction direction)
{
    return direction == Direction::Across ? kAcross : kDown;
}

Direction other(Direction direction)
{
    return direction == Direction::Across ? Direction::Down : Direction::Across;
}

QString letters(int count)
{
    return countWithNoun(count, QStringLiteral("буква"), QStringLiteral("буквы"), QStringLiteral("букв"));
}

// ": Мурлыка" or ", без вопроса".
QString spokenClue(const ShownWord &word)
{
    return word.clue.isEmpty() ? QStringLiteral(", без вопроса") : QStringLiteral(": ") + word.clue;
}

}  // namespace

QString countWithNoun(int count, const QString &one, const QString &few, const QString &many)
{
    const int lastTwo = count % 100;
    const int last = count % 10;
    const QString &noun = lastTwo >= 11 && lastTwo <= 14 ? many : last == 1 ? one : last >= 2 && last <= 4 ? few : many;
    return QString::number(count) + u' ' + noun;
}

QString spokenCellPlace(int cell, const QString &caption)
{
    // Put together piece by piece: every key renames the cells it leaves.
    QString name = QStringLiteral("Клетка: строка ");
    name += QString::number(cellRow(cell) + 1);
    name += QStringLiteral(", столбец ");
    name += QString::number(cellColumn(cell) + 1);
    name += caption.isEmpty() ? QStringLiteral(", пусто") : QStringLiteral(", буква ") + caption;
    return name;
}

QString spokenWord(const FormState &state, const ShownWord &word)
{
    QString text = word.number.isEmpty() ? directionWords(word.direction) + QStringLiteral(" без номера")
                                         : word.number + u' ' + directionWords(word.direction);
    text += QStringLiteral(", ") + letters(word.length) + spokenClue(word) + QStringLiteral("; заполнено: ");
    for (int i = 0; i < word.length; ++i) {
        const QString &caption = state.Label1[word.firstCell + i * indexStep(word.direction)].caption;
        if (i > 0)
            text += QStringLiteral(", ");
        text += caption.isEmpty() ? kEmpty : caption;
    }
    return text;
}

QString spokenDirection(TypingDirection direction)
{
    return QStringLiteral("Направление: ") + directionWords(wordDirection(direction));
}

CellSpeech cursorCellSpeech(const FormState &state, int cell, bool tellDirection)
{
    const Direction typing = wordDirection(state.cursor.direction);
    std::optional<ShownWord> word = shownWordThrough(state, cell, typing);
    std::optional<ShownWord> crossing = shownWordThrough(state, cell, other(typing));
    if (!word)
        std::swap(word, crossing);

    CellSpeech speech;
    if (tellDirection)
        speech.name = spokenDirection(state.cursor.direction) + QStringLiteral(". ");
    speech.name += spokenCellPlace(cell, state.Label1[cell].caption);
    if (word)
        speech.name += QStringLiteral("; ") + spokenWord(state, *word);
    if (crossing)
        speech.description = spokenWord(state, *crossing);
    return speech;
}

SpokenMessage spokenClueList(const FormState &state, Direction direction)
{
    const std::vector<ShownWord> words = shownWordsAlong(state, direction);
    SpokenMessage message{QStringLiteral("Вопросы ") + directionWords(direction), {}};
    if (words.empty()) {
        message.text = QStringLiteral("Слов ") + directionWords(direction) + QStringLiteral(" нет");
        return message;
    }
    QStringList lines;
    for (const ShownWord &word : words) {
        const QString number = word.number.isEmpty() ? QStringLiteral("Без номера") : word.number;
        lines.append(number + QStringLiteral(", ") + letters(word.length) + spokenClue(word));
    }
    message.text = lines.join(u'\n');
    return message;
}

SpokenMessage spokenFillCount(const FormState &state)
{
    int shown = 0;
    int filled = 0;
    for (const CellState &cell : state.Label1) {
        if (!cell.visible)
            continue;
        ++shown;
        if (!cell.caption.isEmpty())
            ++filled;
    }
    const QString cells = countWithNoun(filled, QStringLiteral("клетка"), QStringLiteral("клетки"), QStringLiteral("клеток"));
    return {QStringLiteral("Заполнение"),
            QStringLiteral("Заполнено: ") + cells + QStringLiteral(" из ") + QString::number(shown)
                + QStringLiteral("; пусто: ") + QString::number(shown - filled)};
}

}  // namespace krossvord
