// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_MOUSEPRESSFILTER_H
#define KROSSVORD_MOUSEPRESSFILTER_H

#include <QObject>

#include <functional>

class QWidget;

namespace krossvord::gui {

// Tells of every mouse button going down on the watched controls, before the control sees the
// press; the press itself goes on unchanged.
class MousePressFilter : public QObject {
    Q_OBJECT

public:
    MousePressFilter(std::function<void()> pressed, QObject *parent);

    void watch(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> pressed_;
};

}  // namespace krossvord::gui

#endif
