/*
 * Turns a list file into unique words and numbered bad lines, and composes the message that names
 * those lines. readWordList rules out a missing, irregular or oversized file before it hands the
 * bytes to parseWordList, which goes on past a bad line; a caller passes the collected ones to
 * badLinesMessage.
 */
#include "words/WordList.h"

#include "WordsMessages.h"
#include "puzzle/Numbering.h"
#include "storage/files/ReadOnlyFile.h"

#include <QSet>
#include <QStringDecoder>

#include <cerrno>

namespace krossvord::words {

namespace {

// A bad line is named by its start only, with anything that would not print made visible.
constexpr qsizetype kShownLineLength = 40;
constexpr std::size_t kNamedBadLines = 10;

QString shownText(const QString &text)
{
    QString shown = text.left(kShownLineLength);
    for (QChar &c : shown) {
        if (!c.isPrint())
            c = QChar::ReplacementCharacter;
    }
    return text.size() > kShownLineLength ? shown + QStringLiteral("…") : shown;
}

}  // namespace

ParsedWordList parseWordList(QByteArrayView bytes)
{
    ParsedWordList list;
    QSet<QString> seen;
    int number = 0;
    // A byte order mark some editors put first is no part of the first word.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView lineBytes = bytes.sliced(start, end - start);
        // Steps over the line feed; after a last line without one it lands past the end and stops
        // the loop.
        start = end + 1;
        ++number;

        // A fresh decoder for each line keeps one line's broken bytes from marking the next.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // QString(...) runs the decoding at once, so hasError has its answer below; trimmed also
        // takes the CR of a CR LF.
        const QString line = QString(decoder(lineBytes)).trimmed();
        // Broken bytes make a line bad even after a '#'.
        if (!decoder.hasError() && (line.isEmpty() || line.startsWith(u'#')))
            continue;
        const std::optional<QString> word = decoder.hasError() ? std::nullopt : gridWord(line);
        if (!word) {
            list.badLines.push_back({number, line});
            continue;
        }
        // A repeat is dropped silently, not counted as a bad line.
        if (!seen.contains(*word)) {
            seen.insert(*word);
            list.words.push_back(*word);
        }
    }
    return list;
}

storage::Result<ParsedWordList> readWordList(const QString &path, bool optional)
{
    // Opened without waiting: a pipe planted under a list's name must not hold the window up.
    storage::ReadOnlyFile file(path);
    if (file.openError() == ENOENT) {
        if (optional)
            return ParsedWordList{};
        return storage::StorageError{message::kMissingList.arg(path)};
    }
    if (file.openError() == 0 && !file.isRegular())
        return storage::StorageError{message::kListIsNoFile.arg(path, file.otherKind())};
    if (file.size() > kMaxListBytes)
        return storage::StorageError{message::kListTooBig.arg(path)};
    // One byte over the limit is asked for, so a file that grew since the size check is refused,
    // not cut short.
    const std::optional<QByteArray> bytes = file.readUpTo(kMaxListBytes + 1);
    if (!bytes)
        return storage::StorageError{message::kUnreadableList.arg(path)};
    if (bytes->size() > kMaxListBytes)
        return storage::StorageError{message::kListTooBig.arg(path)};
    return parseWordList(*bytes);
}

QString badLinesMessage(const QString &path, const std::vector<BadLine> &badLines)
{
    if (badLines.empty())
        return {};
    QStringList named;
    for (std::size_t i = 0; i < badLines.size() && i < kNamedBadLines; ++i)
        named.append(message::kBadLine.arg(badLines[i].number).arg(shownText(badLines[i].text)));
    QString lines = named.join(QStringLiteral(", "));
    if (badLines.size() > kNamedBadLines)
        lines += message::kMoreBadLines.arg(badLines.size() - kNamedBadLines);
    // One call fills both places, so a '%2' in the path stays plain text.
    return message::kBadLines.arg(path, lines);
}

}  // namespace krossvord::words
