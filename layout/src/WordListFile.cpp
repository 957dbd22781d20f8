// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/WordListFile.h"

#include "layout/LayoutMessages.h"

#include "puzzle/Alphabet.h"
#include "puzzle/NamedItems.h"
#include "storage/ClueFile.h"
#include "storage/files/ReadOnlyFile.h"

#include <QDir>
#include <QHash>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace krossvord::layout {

namespace {

// Turns a word list, one entry a line, into list entries, or into one error that names the faulty
// lines. The file reader checks the kind and size of the file and hands its bytes on; these are
// split into lines, and each line is decoded, skipped if blank or a # comment, split into word and
// clue, and checked. A single fault refuses the whole list, but reading goes on so that the
// message can report the others as well.
struct Split {
    QString word;
    QString clue;
};

// The word and the clue either side of the first separator; the whole line is the word when
// there is none.
Split splitEntry(const QString &line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // A hyphen separates only with a space on both sides, so a hyphenated clue or word is not
        // cut; a tab or a dash separates anywhere. Later separators stay in the clue.
        const bool spacedHyphen = c == u'-' && i > 0 && i + 1 < line.size() && line[i - 1].isSpace() && line[i + 1].isSpace();
        if (c == u'\t' || c == u'—' || c == u'–' || spacedHyphen)
            return {line.first(i).trimmed(), line.sliced(i + 1).trimmed()};
    }
    return {line.trimmed(), {}};
}

// Takes one line without its '\n', and drops the '\r' of a Windows line ending.
std::optional<QString> decodedLine(QByteArray bytes)
{
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    // Stateless, so a character cut off at the line's end is an error rather than a wait for more
    // bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Asked only now, because the decoding happens when the result is turned into a QString.
    if (decoder.hasError())
        return std::nullopt;
    return composed(text);
}

bool skipped(const QString &line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(u'#');
}

}  // namespace

Result<std::vector<ListEntry>> readLayoutList(const QByteArray &bytes)
{
    std::vector<ListEntry> entries;
    // Only the faults the message names are kept; the others are counted.
    QStringList faults;
    qsizetype faultCount = 0;
    const auto fault = [&faults, &faultCount](const QString &text) {
        if (faults.size() < kNamedAtMost)
            faults << text;
        ++faultCount;
    };
    // Each word's first line, keyed by its grid form, so the same word in another case counts as
    // repeated.
    QHash<QString, int> firstLine;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int number = static_cast<int>(index + 1);
        std::optional<QString> line = decodedLine(lines[index]);
        if (!line) {
            fault(message::kNotUtf8.arg(number));
            continue;
        }
        // A byte order mark is not white space to trimmed(), so left in place it would become part
        // of the first word.
        if (index == 0 && line->startsWith(QChar(0xFEFF)))
            line->remove(0, 1);
        if (skipped(*line))
            continue;
        const Split split = splitEntry(*line);
        const std::optional<QString> word = gridWord(split.word);
        if (!word) {
            fault(message::kNotAWord.arg(number).arg(namedStart(split.word)).arg(kShortestWord).arg(kLongestWord));
            continue;
        }
        if (const auto first = firstLine.constFind(*word); first != firstLine.cend()) {
            fault(message::kRepeatedWord.arg(number).arg(*word).arg(*first));
            continue;
        }
        // Noted before the clue is checked, so a word whose first clue is refused still makes its
        // next appearance a repeat.
        firstLine.insert(*word, number);
        if (split.clue.size() > kLongestClue) {
            fault(message::kClueTooLong.arg(number).arg(split.clue.size()).arg(kLongestClue));
            continue;
        }
        if (!storage::isStorableClue(split.clue)) {
            fault(message::kUnstorableClue.arg(number));
            continue;
        }
        entries.push_back({*word, split.clue, number});
    }
    // The full count goes along with the kept texts: of 25 faults 20 are named and 5 counted.
    if (faultCount > 0)
        return Error{message::kListRefused.arg(namedAtMost(faults, QStringLiteral("\n"), faultCount))};
    if (entries.empty())
        return Error{message::kEmptyList};
    return entries;
}

Result<std::vector<ListEntry>> readLayoutListFile(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Opened without waiting: a pipe or a device given as the list must not hold the program up.
    storage::ReadOnlyFile file(path);
    if (file.openError() == 0 && !file.isRegular())
        return Error{message::kListIsNoFile.arg(shown, file.otherKind())};
    // One byte over the limit is enough to tell a file that is too large from one that just fits,
    // without reading the rest.
    const std::optional<QByteArray> bytes = file.readUpTo(kWordListLimit + 1);
    if (!bytes)
        return Error{message::kListNotRead.arg(shown)};
    if (bytes->size() > kWordListLimit)
        return Error{message::kListTooLarge.arg(shown).arg(kWordListLimit >> 20)};
    return readLayoutList(*bytes);
}

}  // namespace krossvord::layout
