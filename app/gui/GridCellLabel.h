#ifndef KROSSVORD_GRIDCELLLABEL_H
#define KROSSVORD_GRIDCELLLABEL_H

#include <QLabel>

namespace krossvord::app {

// A grid cell: a label that reports a mouse button going down on it.
class GridCellLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    // Emitted on the press, not on the release; a hidden cell gets no presses.
    void pressed(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

}  // namespace krossvord::app

#endif
