// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/SpokenTexts.h"

#include "puzzle/NamedItems.h"

#include <QStringBuilder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace krossvord::inline state {

namespace {

// Builds the Russian phrases for the screen reader from the current form state. Words come from
// the ShownWords functions, and small helpers phrase counts, directions, places and clues, which
// the larger texts join together. The cursor's speech combines a cell's place with up to two
// words, while the clue list and fill count return a title with a text. Nothing here changes the
// state.
const QString kAcross = QStringLiteral("по горизонтали");
const QString kDown = QStringLiteral("по вертикали");
const QString kEmpty = QStringLiteral("пусто");

const QString &directionWords(Direction direction)
{
    return direction == Direction::Across ? kAcross : kDown;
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
    // 11 to 14 are tested on the last two digits first, because their last digit would mislead: 11
    // and 112 take `many`, while 21 takes `one` and 22 takes `few`.
    const QString &noun = lastTwo >= 11 && lastTwo <= 14 ? many : last == 1 ? one : last >= 2 && last <= 4 ? few : many;
    return QString::number(count) + u' ' + noun;
}

// `cell` must be 0..224: it indexes the table of places unchecked.
QString spokenCellPlace(int cell, const QString &caption)
{
    // Every key renames the cells it leaves and enters: the places are put together once.
    static const std::array<QString, kCellCount> places = [] {
        std::array<QString, kCellCount> texts;
        for (int i = 0; i < kCellCount; ++i) {
            texts[i] = QStringLiteral("Клетка: строка ") % QString::number(cellRow(i) + 1) % QStringLiteral(", столбец ")
                % QString::number(cellColumn(i) + 1);
        }
        return texts;
    }();
    if (caption.isEmpty())
        return places[cell] % QStringLiteral(", пусто");
    return places[cell] % QStringLiteral(", буква ") % caption;
}

QString spokenWord(const FormState &state, const ShownWord &word)
{
    // The two concatenations have different string builder types, so each is converted to QString
    // to give the conditional one common type.
    const QString heading = word.number.isEmpty() ? QString(directionWords(word.direction) % QStringLiteral(" без номера"))
                                                  : QString(word.number % u' ' % directionWords(word.direction));
    QString text = heading % QStringLiteral(", ") % letters(word.length) % spokenClue(word) % QStringLiteral("; заполнено: ");
    // The letters straight into the text: the cursor's cell speaks two words on every key.
    qsizetype size = text.size();
    for (int i = 0; i < word.length; ++i) {
        const QString &caption = state.Label1[letterCell(word.firstCell, word.direction, i)].caption;
        // This sum must match what the second loop writes, separators included. For "К, пусто, Т"
        // it adds 1, then 2 + 5, then 2 + 1, which makes 11 characters.
        size += (i > 0 ? 2 : 0) + (caption.isEmpty() ? kEmpty.size() : caption.size());
    }
    qsizetype at = text.size();
    text.resize(size);
    // The pointer is taken after the resize, which may move the text to a new buffer.
    QChar *out = text.data();
    for (int i = 0; i < word.length; ++i) {
        if (i > 0) {
            out[at++] = u',';
            out[at++] = u' ';
        }
        const QString &caption = state.Label1[letterCell(word.firstCell, word.direction, i)].caption;
        const QString &shown = caption.isEmpty() ? kEmpty : caption;
        std::copy(shown.cbegin(), shown.cend(), out + at);
        at += shown.size();
    }
    return text;
}

QString spokenDirection(Direction direction)
{
    return QStringLiteral("Направление: ") + directionWords(direction);
}

CellSpeech cursorCellSpeech(const FormState &state, int cell, bool tellDirection)
{
    const Direction typing = state.cursor.direction;
    std::optional<ShownWord> word = shownWordThrough(state, cell, typing);
    std::optional<ShownWord> crossing = shownWordThrough(state, cell, otherDirection(typing));
    // Without a word along the typing direction, the other direction's word moves into the name
    // and `crossing` becomes empty, so that word is not told twice. If neither exists, the name
    // holds just the place and the description stays empty.
    if (!word)
        std::swap(word, crossing);

    CellSpeech speech;
    const QString place = spokenCellPlace(cell, state.Label1[cell].caption);
    const QString told = tellDirection ? QString(spokenDirection(state.cursor.direction) % QStringLiteral(". ")) : QString();
    speech.name = word ? QString(told % place % QStringLiteral("; ") % spokenWord(state, *word)) : QString(told % place);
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
    // A message box that fits the screen: the first words, each clue by its start (the cursor's
    // cell speaks its clue whole), then how many more.
    QStringList lines;
    for (std::size_t i = 0; i < words.size() && i < std::size_t{kNamedAtMost}; ++i) {
        // A copy, because only the listed clue is shortened; the number and length are told in
        // full.
        ShownWord word = words[i];
        word.clue = namedStart(word.clue);
        const QString number = word.number.isEmpty() ? QStringLiteral("Без номера") : word.number;
        lines.append(number + QStringLiteral(", ") + letters(word.length) + spokenClue(word));
    }
    // The full word count goes along with the capped list, since the number of lines alone would
    // not show how many words were left out.
    message.text = namedAtMost(lines, QStringLiteral("\n"), static_cast<qsizetype>(words.size()));
    return message;
}

SpokenMessage spokenFillCount(const FormState &state)
{
    int shown = 0;
    int filled = 0;
    for (const CellState &cell : state.Label1) {
        if (!cell.visible)
            continue;
        // Hidden cells were skipped above, so they count neither as filled nor as empty.
        ++shown;
        if (!cell.caption.isEmpty())
            ++filled;
    }
    // The noun agrees with the filled count, not the total: 3 filled of 10 shown gives "Заполнено:
    // 3 клетки из 10; пусто: 7".
    const QString cells = countWithNoun(filled, QStringLiteral("клетка"), QStringLiteral("клетки"), QStringLiteral("клеток"));
    return {QStringLiteral("Заполнение"),
            QStringLiteral("Заполнено: ") + cells + QStringLiteral(" из ") + QString::number(shown)
                + QStringLiteral("; пусто: ") + QString::number(shown - filled)};
}

}  // namespace krossvord::state
