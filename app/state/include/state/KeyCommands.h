// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_KEYCOMMANDS_H
#define KROSSVORD_KEYCOMMANDS_H

#include <QChar>
#include <QString>
#include <Qt>

#include <array>
#include <optional>

// The window's keys and what each stands for: the one table of them. The grid's keys reach the
// window through its key filter, while no clue box has the focus; the window's shortcuts are
// taken from any control.
namespace krossvord::inline state {

// A key as the window received it: Qt's key code, the modifiers held and the text it types.
struct GridKey {
    int key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

enum class KeyCommand {
    MoveLeft,            // ← → along the row, ↑ ↓ down the column: the cursor and the typing direction
    MoveRight,
    MoveUp,
    MoveDown,
    EraseBack,           // Backspace: empties the cursor's cell and steps back
    Erase,               // Delete: empties it and stays
    TypeLetter,          // a Cyrillic letter: its capital into the cursor's cell, then on
    Undo,                // Ctrl+Z (Я on a Russian layout)
    Redo,                // Ctrl+Shift+Z, Ctrl+Y (Н)
    Suggest,             // Ctrl+Space: the words for the cursor's slot
    SuggestClues,        // Ctrl+Space in a clue box: the clues of the word its number marks
    Print,               // Ctrl+P
    LayOutList,          // Ctrl+L
    FillFromDictionary,  // Ctrl+Shift+L
    RepeatCell,          // F2: the screen reader hears the cursor's cell again, with the direction
    ClueList,            // F3: the clues of the typing direction, in a message
    FillCount,           // F4: how many cells are filled and how many empty, in a message
};

// A key's command, with the capital it types for TypeLetter.
struct KeyPress {
    KeyCommand command;
    QChar letter;
};

// The command of a key the key filter sees; none for a key that keeps its own meaning (Tab,
// Space and Enter on a button, and every other key).
std::optional<KeyPress> gridKeyCommand(const GridKey &key);

// The command of a key pressed in a clue box; none for a key that is the box's own.
std::optional<KeyCommand> clueBoxKeyCommand(const GridKey &key);

// The window's shortcuts.
struct WindowShortcut {
    QKeyCombination keys;
    KeyCommand command;
};
inline constexpr std::array<WindowShortcut, 3> kWindowShortcuts{{
    {Qt::CTRL | Qt::Key_P, KeyCommand::Print},
    {Qt::CTRL | Qt::Key_L, KeyCommand::LayOutList},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_L, KeyCommand::FillFromDictionary},
}};

// Guess mode keeps the keys that type, move and undo, and Print (the blank sheet alone); the
// composer's tools do nothing there.
constexpr bool takenInGuessMode(KeyCommand command)
{
    return command != KeyCommand::Suggest && command != KeyCommand::SuggestClues && command != KeyCommand::LayOutList
        && command != KeyCommand::FillFromDictionary;
}

// An undo or redo step changes whatever cells and clues it changed; every other grid command
// changes only the cursor and the caption of the cell the cursor stood on.
constexpr bool isHistoryCommand(KeyCommand command)
{
    return command == KeyCommand::Undo || command == KeyCommand::Redo;
}

}  // namespace krossvord::state

#endif
