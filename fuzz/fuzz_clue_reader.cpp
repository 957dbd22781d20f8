// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the clue file, through the decoder and Open's rule for filling the clue boxes.

#include "FuzzCheck.h"
#include "solve/OpenTask.h"
#include "state/Dialogs.h"
#include "storage/ClueFile.h"
#include "storage/Cp1251.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

using namespace krossvord;

namespace {

// Decodes the input bytes with decodeClueFile and checks the lines against a separate count of
// line ends and against the bytes themselves, then hands the same raw bytes to fillClueBoxes. The
// two steps must agree: the decoded lines, or their absence, predict the text of each clue box and
// whether a message appears. CountingDialogs takes the place of the user in the second step,
// counting messages and aborting on a question or a password.
class CountingDialogs : public Dialogs {
public:
    void showMessage(const QString &text, const QString &) override
    {
        fuzzCheck(text == QStringLiteral("Системная ошибка"), "the clue reader has one message only");
        ++messages;
    }
    QString askPassword(const QString &, const QString &, const QString &) override
    {
        // The false condition aborts at once, so the return below only satisfies the signature.
        fuzzCheck(false, "the clue reader asks for no password");
        return {};
    }
    bool askYesNo(const QString &, const QString &) override
    {
        fuzzCheck(false, "the clue reader asks no question");
        return false;
    }
    int messages = 0;
};

QString untouchedText(std::size_t box)
{
    // The box number makes the texts differ, so a text that strayed into another box is noticed
    // too.
    return QStringLiteral("прежний текст %1").arg(box);
}

// CR LF, a lone CR and a lone LF each end one line; text after the last line end is one more line.
std::size_t expectedLineCount(const QByteArray &bytes)
{
    std::size_t count = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        // Steps from the CR to its LF so that the pair counts once: "a\r\nb" gives count 1, and
        // the text after it makes 2 lines.
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
            ++at;
        if (bytes[at] == '\r' || bytes[at] == '\n')
            ++count;
    }
    const bool textAfterLastLineEnd = !bytes.isEmpty() && !bytes.endsWith('\r') && !bytes.endsWith('\n');
    return count + (textAfterLastLineEnd ? 1 : 0);
}

// Decoding loses nothing but the line ends: the lines, encoded again, are the bytes without CR and LF.
void checkLines(const QByteArray &bytes, const std::vector<QString> &lines)
{
    fuzzCheck(lines.size() == expectedLineCount(bytes), "every line end ends one line");
    QByteArray withoutLineEnds = bytes;
    withoutLineEnds.replace('\r', QByteArray()).replace('\n', QByteArray());
    QByteArray reencoded;
    for (const QString &line : lines) {
        fuzzCheck(!line.contains(u'\r') && !line.contains(u'\n'), "a line holds no line end");
        const std::optional<QByteArray> lineBytes = storage::encodeCp1251(line);
        fuzzCheck(lineBytes.has_value(), "a decoded line encodes again");
        reencoded += *lineBytes;
    }
    fuzzCheck(reencoded == withoutLineEnds, "the lines hold every byte that is no line end");
}

void checkBoxes(const FormState &state, const std::optional<std::vector<QString>> &lines, int messages)
{
    // A file that does not decode counts as zero lines, so all boxes must keep their old text.
    const std::size_t lineCount = lines ? lines->size() : 0;
    for (std::size_t box = 0; box < std::size_t{kClueCount}; ++box) {
        const QString expected = box < lineCount ? (*lines)[box] : untouchedText(box);
        fuzzCheck(state.txt[box] == expected, "line i fills box i and the boxes after the last line keep their text");
    }
    // One empty line after the last box's line is accepted in silence; one extra line with text,
    // or two extra lines, must be reported.
    const bool closingLineOnly = lineCount == kClueCount + 1 && lines->back().isEmpty();
    const bool reported = !lines || (lineCount > kClueCount && !closingLineOnly);
    fuzzCheck(messages == (reported ? 1 : 0), "a damaged file or an extra clue line is reported once");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const std::optional<std::vector<QString>> lines = storage::decodeClueFile(bytes);
    if (lines)
        checkLines(bytes, *lines);

    FormState state;
    // The boxes must be filled before fillClueBoxes runs, or an untouched box could not be told
    // from one given an empty line.
    for (std::size_t box = 0; box < std::size_t{kClueCount}; ++box)
        state.txt[box] = untouchedText(box);
    CountingDialogs dialogs;
    solve::fillClueBoxes(state, dialogs, bytes);
    checkBoxes(state, lines, dialogs.messages);
    return 0;
}
