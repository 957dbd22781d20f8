// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_GRIDKEYFILTER_H
#define KROSSVORD_GRIDKEYFILTER_H

#include "state/GridTyping.h"

#include <QObject>

#include <functional>

class QWidget;

namespace krossvord::gui {

// The window's one key handler for the grid. It sees the key presses of the controls it
// watches before they do, so the grid takes its keys without any cell taking the focus and
// the Tab order stays as it is. Enter on a watched push button presses it. Any other key the
// handler does not take goes on to the control.
class GridKeyFilter : public QObject {
    Q_OBJECT

public:
    // Returns whether the grid took the key.
    using KeyHandler = std::function<bool(const GridKey &)>;

    GridKeyFilter(KeyHandler handler, QObject *parent);

    // The clue boxes are never watched: a focused clue box keeps its own typing.
    void watch(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyHandler handler_;
};

}  // namespace krossvord::gui

#endif
