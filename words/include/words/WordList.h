// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDS_WORDLIST_H
#define KROSSVORD_WORDS_WORDLIST_H

#include "puzzle/NamedItems.h"
#include "puzzle/Result.h"
#include "words/Dictionary.h"
#include "words/Pattern.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace krossvord::words {

// A line of a list file that holds no word: its number (from 1) and its text as far as it decodes.
struct BadLine {
    int number = 0;
    QString text;
};

// A message names only the first bad lines; the rest are counted, not kept, so that a big file
// of them costs no more than its count.
inline constexpr int kNamedBadLines = static_cast<int>(kNamedAtMost);

struct BadLines {
    std::vector<BadLine> named;  // the first ones, at most kNamedBadLines
    int count = 0;               // all of them

    bool empty() const { return count == 0; }
};

// A list gives at most this many words, a dozen times the dictionary the build makes: each word
// costs the index and its lookup table some 150 bytes, so a list of millions of words (which no
// composer writes) would take far more memory than its file and long to read.
inline constexpr int kMaxListWords = 500000;

struct ParsedWordList {
    std::vector<QString> words;   // capitals, in the file's order, each once
    std::vector<int> scores;      // one for each word: the score of the `#= N` line above it, else kUnscoredWordScore
    std::vector<QString> banned;  // the words of `-WORD` lines, in capitals
    BadLines badLines;
    bool cutShort = false;  // the file held more words: its lines after the last one taken are unread
};

// A list file's bytes: UTF-8, one word a line (CR LF or LF), blank lines and lines starting with
// '#' ignored, blanks around a word dropped, lower case raised, Й and Ё kept. A line `#= N` (N in
// 0..100) gives the words after it the score N; a line `-WORD` bans the word. A line that is not
// one word of 2 to 15 Russian letters (or is not UTF-8) is a bad line and gives no word. Reading
// stops at the first word past kMaxListWords. With `only`, the words that do not match it are left
// out, and a line of Russian letters alone is judged from its bytes, without a string made of it:
// what one query needs.
ParsedWordList parseWordList(QByteArrayView bytes, const Pattern *only = nullptr);

// Lists bigger than this are refused unread: no word list comes near it.
inline constexpr qint64 kMaxListBytes = 64 * 1024 * 1024;

// The list in the file at `path` (its words that match `only`, when given). A file that is not
// there is an empty list when `optional`, and an error otherwise; a file that cannot be read (or
// is too big) is an error.
Result<ParsedWordList> readWordListFile(const QString &path, bool optional, const Pattern *only = nullptr);

// The message that says a list was cut short after its first kMaxListWords words.
QString cutShortMessage(const QString &path);

// The one message that names a list's bad lines; empty when it has none.
QString badLinesMessage(const QString &path, const BadLines &badLines);

}  // namespace krossvord::words

#endif
