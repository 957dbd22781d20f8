#ifndef KROSSVORD_CLUEFILE_H
#define KROSSVORD_CLUEFILE_H

#include "StorageError.h"
#include "StorageResult.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace krossvord::storage {

inline constexpr int kClueBoxes = 35;
using ClueTexts = std::array<QString, kClueBoxes>;

// The bytes of the clue file for these box texts: Windows-1251, one line per box up to the
// last filled one (an empty box before it gives an empty line), each line ended by CR LF,
// then one more CR LF. Every text must be storable (see firstUnstorableClue); otherwise the
// result is empty.
QByteArray encodeClueFile(const ClueTexts &clues);

// The first box whose text the file cannot hold (a character outside Windows-1251, or a line
// break), or nothing when all can be stored.
std::optional<int> firstUnstorableClue(const ClueTexts &clues);

// The lines of a clue file. CR LF, a lone CR and a lone LF all end a line; a last line without
// a line end still counts; nothing follows the final line end. Empty when the bytes are no
// Windows-1251 text.
std::optional<std::vector<QString>> decodeClueFile(const QByteArray &bytes);

// The whole file.
Result<QByteArray> readClueFile(const QString &path);

// Where Save stages the new clue file until the words that belong to it are committed.
QString stagedClueFilePath(const QString &clueFilePath);

// Renames the staged file over the clue file, in one step.
MaybeError putStagedClueFileInPlace(const QString &clueFilePath);

// Replaces the clue file only whole: write() puts the new bytes, whole and on disk, into the
// staged file; commit() renames that over the clue file. A writer destroyed before commit()
// removes the staged file. After a failed commit() the staged file stays: the word table's
// clue checksum decides what becomes of it (settleClueFile).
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
    bool staged_ = false;  // a staged file of this writer's waits for commit()
};

}  // namespace krossvord::storage

#endif
