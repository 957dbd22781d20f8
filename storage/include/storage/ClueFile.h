// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CLUEFILE_H
#define KROSSVORD_CLUEFILE_H

#include "puzzle/Numbering.h"
#include "puzzle/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cerrno>
#include <optional>
#include <vector>

namespace krossvord::storage {

using krossvord::ClueTexts;

// The bytes of the clue file for these box texts: Windows-1251, one line per box up to the
// last filled one (an empty box before it gives an empty line), each line ended by CR LF,
// then one more CR LF. Every text must be storable (see firstUnstorableClue); otherwise the
// result is empty.
QByteArray encodeClueFile(const ClueTexts &clues);

// Whether the file can hold this text as one clue: no line break, every character in
// Windows-1251, no more than kLongestClue characters.
bool isStorableClue(const QString &text);

// The first box whose text the file cannot hold (a character outside Windows-1251, or a line
// break), or nothing when all can be stored.
std::optional<int> firstUnstorableClue(const ClueTexts &clues);

// The lines of a clue file. CR LF, a lone CR and a lone LF all end a line; a last line without
// a line end still counts; nothing follows the final line end. Empty when the bytes are no
// Windows-1251 text.
std::optional<std::vector<QString>> decodeClueFile(const QByteArray &bytes);

// A clue file larger than this is no puzzle's: 35 clues of any real length take a few kilobytes.
inline constexpr qint64 kClueFileLimit = qint64{1} << 20;

// The whole file; one larger than kClueFileLimit is refused unread, one with a line longer than
// a clue may be (kLongestClue) is refused too, and their error carries kClueFileTooLargeError,
// so that every reader can refuse them as Open does.
Result<QByteArray> readClueFile(const QString &path);
inline constexpr int kClueFileTooLargeError = EFBIG;

// The clue file as Open finds it: its bytes, or none when it is not read; and what the user is
// told about it, in the order told. A file refused for its size is told why; one that cannot be
// read at all comes with no warning, and Open tells its own general error.
struct OpenedClues {
    std::optional<QByteArray> bytes;
    QStringList warnings;
};

OpenedClues readClues(const QString &path);

// The file that Save replaces: the clue file itself, or, where the user made the clue file a
// link, the file it points to, so that the link stays and its target gets the new clues, as the
// database engine writes the database through a link too. A link that leads nowhere is refused.
Result<QString> clueFileTarget(const QString &clueFilePath);

// Where Save stages the new clue file until the words that belong to it are committed: beside
// the file it replaces (see clueFileTarget).
QString stagedClueFilePath(const QString &targetPath);

// Renames the staged file over the file it replaces (clueFileTarget), in one step.
MaybeError putStagedClueFileInPlace(const QString &targetPath);

// Replaces the clue file only whole: write() puts the new bytes, whole and on disk, into the
// staged file, which it creates new (whatever was under the staged name before is removed, or
// reported when it is a folder; nothing is ever written through a link there) with the clue
// file's permission bits; commit() renames that over the clue file. A writer destroyed before
// commit() removes the staged file. After a failed commit() the staged file stays: the word
// table's clue checksum decides what becomes of it (settleClueFile).
class ClueFileWriter {
public:
    explicit ClueFileWriter(QString path);
    ~ClueFileWriter();
    ClueFileWriter(const ClueFileWriter &) = delete;
    ClueFileWriter &operator=(const ClueFileWriter &) = delete;

    MaybeError write(const QByteArray &bytes);
    MaybeError commit();

private:
    QString path_;
    QString target_;       // what the clue file stands for, once write() has found it
    bool staged_ = false;  // a staged file of this writer's waits for commit()
};

}  // namespace krossvord::storage

#endif
