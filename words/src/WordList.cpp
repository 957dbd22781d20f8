// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordList.h"

#include "WordsMessages.h"
#include "puzzle/NamedItems.h"
#include "puzzle/Numbering.h"
#include "storage/files/ReadOnlyFile.h"
#include "words/Pattern.h"

#include <QLocale>
#include <QSet>
#include <QStringDecoder>

#include <cerrno>

namespace krossvord::words {

namespace {

// A bad line is named by its start only, with anything that would not print made visible.
QString shownText(const QString &text)
{
    QString shown = namedStart(text);
    for (QChar &c : shown) {
        if (!c.isPrint())
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

QByteArrayView withoutAsciiBlanks(QByteArrayView line)
{
    while (!line.isEmpty() && isAsciiBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isAsciiBlank(line.back()))
        line.chop(1);
    return line;
}

// The capital of one Russian letter as UTF-8 writes it (two bytes), or a null character.
QChar capitalOfPair(unsigned char lead, unsigned char trail)
{
    if (lead == 0xD0) {
        if (trail >= 0x90 && trail <= 0xAF)  // А..Я
            return QChar(char16_t(u'А' + (trail - 0x90)));
        if (trail >= 0xB0 && trail <= 0xBF)  // а..п
            return QChar(char16_t(u'А' + (trail - 0xB0)));
        if (trail == 0x81)
            return QChar(u'Ё');
    } else if (lead == 0xD1) {
        if (trail >= 0x80 && trail <= 0x8F)  // р..я
            return QChar(char16_t(u'Р' + (trail - 0x80)));
        if (trail == 0x91)
            return QChar(u'Ё');
    }
    return {};
}

// A line of Russian letters alone, in either case: its capitals straight from the bytes; none
// for any other line. Nearly every line of a list is such, and decoding, composing and raising
// each one the general way costs several times the whole of this.
std::optional<QString> plainRussianCapitals(QByteArrayView line)
{
    if (line.isEmpty() || line.size() % 2 != 0)
        return std::nullopt;
    QString capitals(line.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < capitals.size(); ++i) {
        const QChar capital = capitalOfPair(static_cast<unsigned char>(line[2 * i]), static_cast<unsigned char>(line[2 * i + 1]));
        if (capital.isNull())
            return std::nullopt;
        capitals[i] = capital;
    }
    return capitals;
}

// Whether a line of Russian letters alone matches the pattern, found from its bytes without
// making a string of it; none for any other line.
std::optional<bool> plainLineMatches(QByteArrayView line, const Pattern &pattern)
{
    if (line.isEmpty() || line.size() % 2 != 0)
        return std::nullopt;
    bool matches = line.size() == 2 * pattern.length();
    for (qsizetype i = 0; i < line.size() / 2; ++i) {
        const QChar capital = capitalOfPair(static_cast<unsigned char>(line[2 * i]), static_cast<unsigned char>(line[2 * i + 1]));
        if (capital.isNull())
            return std::nullopt;
        matches = matches && (pattern.allowed(static_cast<int>(i)) & letterSetOf(capital)) != 0;
    }
    return matches;
}

enum class LineKind { Blank, Word, Banned, Score, Bad };

// The score of a `#= N` line, none for any other.
std::optional<int> scoreLine(QByteArrayView line)
{
    if (!line.startsWith("#="))
        return std::nullopt;
    bool ok = false;
    const int score = withoutAsciiBlanks(line.sliced(2)).toInt(&ok);
    return ok && score >= 0 && score <= 100 ? std::optional(score) : std::nullopt;
}

LineKind readWordLine(QByteArrayView line, QString &word, QString &text);

// What one line holds: the word (when it is one, or is banned) in `word`, the score of a score
// line in `score`, and for a bad line its text as far as it decodes in `text`.
LineKind readLine(QByteArrayView bytes, QString &word, int &score, QString &text)
{
    const QByteArrayView line = withoutAsciiBlanks(bytes);
    if (line.isEmpty())
        return LineKind::Blank;
    if (const std::optional<int> marked = scoreLine(line)) {
        score = *marked;
        return LineKind::Score;
    }
    if (line.startsWith('-')) {
        const LineKind kind = readWordLine(withoutAsciiBlanks(line.sliced(1)), word, text);
        if (kind == LineKind::Bad)
            text.prepend(u'-');
        return kind == LineKind::Word ? LineKind::Banned : LineKind::Bad;
    }
    return readWordLine(line, word, text);
}

// A line that should be one word, without its blanks.
LineKind readWordLine(QByteArrayView line, QString &word, QString &text)
{
    if (line.isEmpty())
        return LineKind::Bad;
    if (std::optional<QString> capitals = plainRussianCapitals(line);
        capitals && capitals->size() >= kShortestWord && capitals->size() <= kLongestWord) {
        word = std::move(*capitals);
        return LineKind::Word;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = QString(decoder(line)).trimmed();
    if (decoder.hasError())
        return LineKind::Bad;
    if (text.isEmpty() || text.startsWith(u'#'))
        return LineKind::Blank;
    std::optional<QString> found = gridWord(text);
    if (!found)
        return LineKind::Bad;
    word = std::move(*found);
    return LineKind::Word;
}

}  // namespace

ParsedWordList parseWordList(QByteArrayView bytes, const Pattern *only)
{
    ParsedWordList list;
    QSet<QString> seen;
    int number = 0;
    // A byte order mark some editors put first is no part of the first word.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QString word;
    QString text;
    int score = kUnscoredWordScore;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView lineBytes = bytes.sliced(start, end - start);
        start = end + 1;
        ++number;
        if (only && plainLineMatches(withoutAsciiBlanks(lineBytes), *only) == false)
            continue;

        switch (readLine(lineBytes, word, score, text)) {
        case LineKind::Blank:
        case LineKind::Score:
            break;
        case LineKind::Banned:
            list.banned.push_back(word);
            break;
        case LineKind::Bad:
            if (static_cast<int>(list.badLines.named.size()) < kNamedBadLines)
                list.badLines.named.push_back({number, text});
            ++list.badLines.count;
            break;
        case LineKind::Word:
            if (only && !only->matches(word))
                break;
            if (seen.contains(word))
                break;
            if (static_cast<int>(list.words.size()) == kMaxListWords) {
                list.cutShort = true;
                return list;
            }
            seen.insert(word);
            list.words.push_back(word);
            list.scores.push_back(score);
            break;
        }
    }
    return list;
}

Result<ParsedWordList> readWordListFile(const QString &path, bool optional, const Pattern *only)
{
    // Opened without waiting: a pipe planted under a list's name must not hold the window up.
    storage::ReadOnlyFile file(path);
    if (file.openError() == ENOENT) {
        if (optional)
            return ParsedWordList{};
        return Error{message::kMissingList.arg(path)};
    }
    if (file.openError() == 0 && !file.isRegular())
        return Error{message::kListIsNoFile.arg(path, file.otherKind())};
    if (file.size() > kMaxListBytes)
        return Error{message::kListTooBig.arg(path)};
    const std::optional<QByteArray> bytes = file.readUpTo(kMaxListBytes + 1);
    if (!bytes)
        return Error{message::kUnreadableList.arg(path)};
    if (bytes->size() > kMaxListBytes)
        return Error{message::kListTooBig.arg(path)};
    return parseWordList(*bytes, only);
}

QString cutShortMessage(const QString &path)
{
    return message::kListCutShort.arg(path, QLocale(QLocale::Russian).toString(kMaxListWords));
}

QString badLinesMessage(const QString &path, const BadLines &badLines)
{
    if (badLines.empty())
        return {};
    QStringList named;
    for (const BadLine &line : badLines.named)
        named.append(message::kBadLine.arg(line.number).arg(shownText(line.text)));
    return message::kBadLines.arg(path, namedAtMost(named, QStringLiteral(", "), badLines.count));
}

}  // namespace krossvord::words
