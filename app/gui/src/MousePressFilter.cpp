// SPDX-License-Identifier: GPL-3.0-or-later
#include "MousePressFilter.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace krossvord::gui {

MousePressFilter::MousePressFilter(std::function<void()> pressed, QObject *parent)
    : QObject(parent), pressed_(std::move(pressed))
{
}

void MousePressFilter::watch(QWidget *control)
{
    control->installEventFilter(this);
}

bool MousePressFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The second press of a double click comes as a double-click event.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        pressed_();
    return QObject::eventFilter(watched, event);
}

}  // namespace krossvord::gui
