/*
 * Lets QLineEdit finish its own focus handling before the signal goes out, so a handler finds the
 * box ready.
 */
#include "ClueBox.h"

namespace krossvord::app {

void ClueBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT gotFocus();
}

}  // namespace krossvord::app
