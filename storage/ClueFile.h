#ifndef KROSSVORD_CLUEFILE_H
#define KROSSVORD_CLUEFILE_H

#include "StorageError.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <array>
#include <memory>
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
MaybeError readClueFile(const QString &path, QByteArray &bytes);

// Replaces the clue file only whole: write() stages the new bytes beside it, commit() puts
// them in its place. Destroying an uncommitted writer leaves the old file as it was.
class ClueFileWriter {
public:
    explicit ClueFileWriter(QString path);
    ~ClueFileWriter();

    MaybeError write(const QByteArray &bytes);
    MaybeError commit();

private:
    QString path_;
    std::unique_ptr<QSaveFile> file_;
};

}  // namespace krossvord::storage

#endif
