// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClueBox.h"

#include "puzzle/Alphabet.h"

#include <QKeyEvent>

namespace krossvord::gui {

ClueBox::ClueBox(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &ClueBox::composeEdit);
}

void ClueBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT gotFocus();
}

void ClueBox::keyPressEvent(QKeyEvent *event)
{
    if (keyHandler_ && keyHandler_({event->key(), event->modifiers(), event->text()})) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ClueBox::replaceByClue(const QString &clue)
{
    // An insertion, not setText(): the box's undo keeps its steps, and the edit is told as typing is.
    selectAll();
    insert(clue);
}

void ClueBox::composeEdit(const QString &text)
{
    const QString whole = composed(text);
    if (whole != text) {
        // The cursor stays after the same letters, fewer characters now.
        const int cursor = static_cast<int>(composed(text.left(cursorPosition())).size());
        setText(whole);
        setCursorPosition(cursor);
    }
    Q_EMIT clueEdited(whole);
}

}  // namespace krossvord::gui
