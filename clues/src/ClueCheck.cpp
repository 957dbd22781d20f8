// SPDX-License-Identifier: GPL-3.0-or-later
#include "clues/ClueCheck.h"

#include "clues/CluesMessages.h"
#include "clues/SameRoot.h"
#include "puzzle/NamedItems.h"

#include <QStringList>

namespace krossvord::clues {

// Tests each filled box against the word of the same index with one shared stemmer, and joins the
// hits into a single warning.
std::optional<QString> answerInClueWarning(const std::vector<PlacedWord> &words, const ClueTexts &clues)
{
    RussianStemmer stemmer;
    QStringList named;
    for (std::size_t box = 0; box < words.size() && box < clues.size(); ++box) {
        // The number goes in first, then word and clue together, so that a %2 typed in a clue
        // stays plain text.
        if (!clues[box].trimmed().isEmpty() && holdsAnswer(stemmer, words[box].text, clues[box]))
            named.append(message::kClueNamed.arg(box + 1).arg(words[box].text, namedStart(clues[box])));
    }
    if (named.isEmpty())
        return {};
    return message::kAnswerInClue.arg(namedAtMost(named, QStringLiteral("\n")));
}

}  // namespace krossvord::clues
