/*
 * Maps unmodified F2, F3 and F4 to screen reader requests; another key, or Shift, Ctrl, Alt or
 * Meta held down, gives none.
 */
#include "state/ReaderKeys.h"

namespace krossvord {

std::optional<ReaderKey> readerKey(const GridKey &key)
{
    if (key.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (key.key) {
    case Qt::Key_F2:
        return ReaderKey::RepeatCell;
    case Qt::Key_F3:
        return ReaderKey::ClueList;
    case Qt::Key_F4:
        return ReaderKey::FillCount;
    default:
        return std::nullopt;
    }
}

}  // namespace krossvord
