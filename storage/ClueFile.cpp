#include "ClueFile.h"

namespace krossvord::storage {

QByteArray encodeClueFile(const ClueTexts &) { return {}; }
std::optional<int> firstUnstorableClue(const ClueTexts &) { return {}; }
std::optional<std::vector<QString>> decodeClueFile(const QByteArray &) { return {}; }
MaybeError readClueFile(const QString &, QByteArray &) { return {}; }
ClueFileWriter::ClueFileWriter(QString path) : path_(std::move(path)) {}
ClueFileWriter::~ClueFileWriter() = default;
MaybeError ClueFileWriter::write(const QByteArray &) { return {}; }
MaybeError ClueFileWriter::commit() { return {}; }

}  // namespace krossvord::storage
