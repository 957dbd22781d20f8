/*
 * Turns a mouse press into a signal and accepts the event, so it does not go on to the parent
 * widget.
 */
#include "GridCellLabel.h"

#include <QMouseEvent>

namespace krossvord::app {

void GridCellLabel::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT pressed(event->button());
    event->accept();
}

}  // namespace krossvord::app
