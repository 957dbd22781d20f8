// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/KeyCommands.h"

#include "puzzle/Alphabet.h"

namespace krossvord::inline state {

namespace {

// Translates raw key presses into commands without touching the form state. For the grid, tests
// run from most to least specific: Ctrl+Space, other Ctrl combinations, remaining modified keys,
// fixed keys, then typed letters. An empty result means the press stands for no command here.
bool isKey(const GridKey &key, Qt::Key latin, char16_t cyrillic)
{
    // On a Russian layout the same key reports its Cyrillic letter.
    return key.key == latin || key.key == cyrillic;
}

Qt::KeyboardModifiers commandModifiers(const GridKey &key)
{
    // Shift is left out of the mask, so Ctrl+Shift+Z still equals plain Ctrl in the caller's test
    // and reaches historyCommand, which then reads Shift to choose Redo.
    return key.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

std::optional<KeyPress> historyCommand(const GridKey &key)
{
    if (isKey(key, Qt::Key_Z, u'Я'))
        return KeyPress{key.modifiers & Qt::ShiftModifier ? KeyCommand::Redo : KeyCommand::Undo, {}};
    if (isKey(key, Qt::Key_Y, u'Н'))
        return KeyPress{KeyCommand::Redo, {}};
    return std::nullopt;
}

}  // namespace

std::optional<KeyPress> gridKeyCommand(const GridKey &key)
{
    // Ctrl+Space is never a press of the focused button, in either mode.
    if (key.key == Qt::Key_Space && (key.modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier
                                                     | Qt::MetaModifier)) == Qt::ControlModifier)
        return KeyPress{KeyCommand::Suggest, {}};
    // Ctrl presses end here even when historyCommand finds nothing, so Ctrl+Left gives no command
    // instead of moving the cursor. Ctrl+Alt fails this exact comparison and is dropped by the
    // next test.
    if (commandModifiers(key) == Qt::ControlModifier)
        return historyCommand(key);
    if (commandModifiers(key))
        return std::nullopt;

    switch (key.key) {
    // The screen reader's keys alone: Shift with them is left free, Alt+F4 closes windows.
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
        if (key.modifiers & Qt::ShiftModifier)
            return std::nullopt;
        return KeyPress{key.key == Qt::Key_F2 ? KeyCommand::RepeatCell
                        : key.key == Qt::Key_F3 ? KeyCommand::ClueList
                                                : KeyCommand::FillCount,
                        {}};
    case Qt::Key_Left:
        return KeyPress{KeyCommand::MoveLeft, {}};
    case Qt::Key_Right:
        return KeyPress{KeyCommand::MoveRight, {}};
    case Qt::Key_Up:
        return KeyPress{KeyCommand::MoveUp, {}};
    case Qt::Key_Down:
        return KeyPress{KeyCommand::MoveDown, {}};
    case Qt::Key_Backspace:
        return KeyPress{KeyCommand::EraseBack, {}};
    case Qt::Key_Delete:
        return KeyPress{KeyCommand::Erase, {}};
    default:
        break;
    }
    // The letter comes from the key's text, not its code, so it must follow the modifier tests
    // above.
    if (const std::optional<QChar> capital = russianCapital(key.text))
        return KeyPress{KeyCommand::TypeLetter, *capital};
    return std::nullopt;
}

std::optional<KeyCommand> clueBoxKeyCommand(const GridKey &key)
{
    // All modifiers are compared, so Ctrl+Shift+Space gives no command.
    if (key.key == Qt::Key_Space && key.modifiers == Qt::ControlModifier)
        return KeyCommand::SuggestClues;
    return std::nullopt;
}

}  // namespace krossvord::state
