// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/Fill.h"

#include "Board.h"
#include "FillSearch.h"

#include "layout/LayoutMessages.h"

#include <QSet>

#include <algorithm>

namespace krossvord::layout {

namespace {

// Е where Ё stands, when they cross as one letter: the search then compares letters plainly.
QString crossingForm(const QString &text, bool yoSame)
{
    // One letter replaces one letter, so lengths and cells stay the same; the copy leaves the
    // caller's text its Ё.
    return yoSame ? QString(text).replace(u'Ё', u'Е') : text;
}

GridChars crossingForm(GridChars letters, bool yoSame)
{
    if (yoSame)
        std::replace(letters.begin(), letters.end(), QChar(u'Ё'), QChar(u'Е'));
    return letters;
}

}  // namespace

FillRules fillRules(bool twoLetters, std::optional<int> leastScore, bool yoApart)
{
    FillRules rules;
    rules.shortestWord = twoLetters ? kShortestWord : kShortestFillWord;
    // Only an absent score takes the default; a given 0 stays 0.
    rules.leastScore = leastScore.value_or(kLeastFillScore);
    rules.yoSame = !yoApart;
    return rules;
}

// The search sees the grid and the candidates in crossing form, while the result is built from the
// letters as given. Working on `letters` directly would lose each Ё of the grid when the two
// letters cross as one.
Packed fill(const GridChars &letters, const std::vector<FillWord> &candidates, quint64 seed, const FillRules &rules)
{
    Packed packed;
    packed.letters = letters;
    const GridChars crossing = crossingForm(letters, rules.yoSame);
    const std::vector<PlacedWord> gridWords = wordsOf(lettersOf(crossing));
    const Board board = Board::ofLetters(crossing, gridWords);
    packed.crossings = board.crossings();
    // With no letter on the grid there is nothing to cross, so the grid comes back as it was, with
    // no placements.
    if (board.empty())
        return packed;

    QSet<QString> onGrid;
    for (const PlacedWord &word : gridWords)
        onGrid.insert(word.text);
    // These three lists grow together, so one position means the same word in each, and the search
    // names words by that position.
    std::vector<int> chosen;  // index in `candidates` of each word the search may use
    std::vector<QString> texts;
    std::vector<int> scores;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const FillWord &word = candidates[i];
        const QString text = crossingForm(word.text, rules.yoSame);
        // Both length limits are inclusive. `onGrid` holds crossing forms, so the candidate must
        // be compared in that form too, or a word differing from one on the grid only by Ё would
        // be let in again.
        if (text.size() < rules.shortestWord || text.size() > kLongestWord || word.score < rules.leastScore ||
            onGrid.contains(text))
            continue;
        chosen.push_back(static_cast<int>(i));
        texts.push_back(text);
        scores.push_back(word.score);
    }

    bool spent = false;
    const Board best = fillSearch(board, wordLetters(texts), scores, {rules.shortestWord, kMostFilledWords, rules.work},
                                  seed, spent);
    // This counts the crossings the grid had before as well as the new ones.
    packed.crossings = best.crossings();
    packed.budgetSpent = spent;
    // The board started with no placements of its own, so these are just the added words. Their
    // numbers are turned back into candidate indices: with `chosen` holding 2 and 5, word 1
    // becomes 5.
    for (Placement placement : best.placements()) {
        placement.word = chosen[static_cast<std::size_t>(placement.word)];
        const QString &text = candidates[static_cast<std::size_t>(placement.word)].text;
        // A crossed cell keeps the letter it has (Е where the word has Ё, or the other way round).
        for (qsizetype i = 0; i < text.size(); ++i) {
            QChar &cell = packed.letters[letterCell(placement.start, placement.direction, static_cast<int>(i))];
            if (cell.isNull())
                cell = text[i];
        }
        packed.placements.push_back(placement);
    }
    return packed;
}

// The reasons are tried in order, so the last message is reached only when nothing was added to a
// grid that has letters and fewer than kMostFilledWords words.
QString fillReport(const GridChars &before, const Packed &filled, const FillRules &rules)
{
    if (!filled.placements.empty())
        return message::kWordsAdded.arg(filled.placements.size());
    if (std::all_of(before.begin(), before.end(), [](QChar c) { return c.isNull(); }))
        return message::kNoLettersToCross;
    if (const std::size_t words = wordsOf(lettersOf(before)).size(); words >= std::size_t{kMostFilledWords})
        return message::kGridHoldsEnough.arg(words).arg(kClueCount);
    return message::kNoWordFits.arg(rules.shortestWord).arg(rules.leastScore);
}

}  // namespace krossvord::layout
