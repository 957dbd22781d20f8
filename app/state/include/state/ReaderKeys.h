#ifndef KROSSVORD_READERKEYS_H
#define KROSSVORD_READERKEYS_H

#include "state/GridTyping.h"

#include <optional>

namespace krossvord {

// The keys that ask the screen reader to tell something, without a modifier: F2 repeats the
// cursor cell's whole text, F3 reads the clues of the typing direction, F4 how many cells are
// filled.
enum class ReaderKey { RepeatCell, ClueList, FillCount };

std::optional<ReaderKey> readerKey(const GridKey &key);

}  // namespace krossvord

#endif
