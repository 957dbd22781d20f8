// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a word list file: the reader keeps only words of the grid's alphabet and length,
// names every other line once, and what it keeps can be looked up and matched.

#include "FuzzCheck.h"
#include "puzzle/Alphabet.h"
#include "puzzle/Numbering.h"
#include "words/Dictionary.h"
#include "words/Pattern.h"
#include "words/WordList.h"

#include <QByteArray>
#include <QSet>

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace krossvord;
using namespace krossvord::words;

// Parses the input as a word list, checks the kept words and the report of bad lines, then builds
// a dictionary from the kept words alone. Each word must be found there both by lookup and as a
// pattern, and the two ways must give the same id.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ParsedWordList list = parseWordList(bytes);

    // An upper bound for line numbers: "a\nb\n" gives 3, counting the empty piece after the last
    // line end, and empty input gives 1.
    const qsizetype lines = bytes.count('\n') + 1;
    QSet<QString> seen;
    for (const QString &word : list.words) {
        fuzzCheck(word.size() >= kShortestWord && word.size() <= kLongestWord, "a word fits the grid");
        fuzzCheck(std::all_of(word.begin(), word.end(), isRussianCapital), "a word is Russian capitals");
        fuzzCheck(!seen.contains(word), "a word is kept once");
        seen.insert(word);
    }
    int previous = 0;
    for (const BadLine &line : list.badLines.named) {
        fuzzCheck(line.number > previous && line.number <= lines, "bad lines are named once each, in order");
        previous = line.number;
    }
    // count covers all bad lines, while named stops growing at kNamedBadLines, so the smaller of
    // the two is its size.
    fuzzCheck(list.badLines.named.size() == static_cast<std::size_t>(std::min(list.badLines.count, kNamedBadLines)),
              "the first bad lines are kept, the rest counted");
    fuzzCheck(badLinesMessage(QStringLiteral("list.txt"), list.badLines).isEmpty() == list.badLines.empty(),
              "bad lines make one message");

    // The first list is empty, so the size must equal that of the kept words, and each of them
    // must count as own.
    const Dictionary dictionary({}, list.words);
    fuzzCheck(dictionary.size() == static_cast<int>(list.words.size()), "every word is in the dictionary");
    for (const QString &word : list.words) {
        const std::optional<int> id = dictionary.find(word);
        fuzzCheck(id.has_value() && dictionary.isOwn(*id), "a word is found as an own word");
        const std::vector<int> matched = dictionary.match(*Pattern::parse(word));
        fuzzCheck(matched == std::vector<int>{*id}, "a word as a pattern matches itself alone");
    }
    return 0;
}
