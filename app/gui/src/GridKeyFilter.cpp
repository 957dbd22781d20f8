// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridKeyFilter.h"

#include <QKeyEvent>
#include <QPushButton>

#include <utility>

namespace krossvord::gui {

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
    if (handler_({key->key(), key->modifiers(), key->text()}))
        return true;
    // Enter and the keypad's Enter press a focused push button as Space does. Qt's auto-default
    // buttons would do the same but be drawn as default buttons; the check box takes no Enter.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (auto *button = qobject_cast<QPushButton *>(watched)) {
            button->click();
            return true;
        }
    }
    return false;
}

}  // namespace krossvord::gui
