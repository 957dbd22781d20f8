/*
 * Offers the key presses of the watched controls to a single handler before the controls see them.
 */
#include "GridKeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace krossvord::app {

GridKeyFilter::GridKeyFilter(KeyHandler handler, QObject *parent) : QObject(parent), handler_(std::move(handler)) {}

void GridKeyFilter::watch(QWidget *control)
{
    control->installEventFilter(this);
}

bool GridKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The handler's answer is the filter's result: true ends the event here, false lets the
    // control have it.
    return handler_({key->key(), key->modifiers(), key->text()});
}

}  // namespace krossvord::app
