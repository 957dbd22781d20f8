// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_GRIDCELLLABEL_H
#define KROSSVORD_GRIDCELLLABEL_H

#include <QLabel>

namespace krossvord::gui {

// A grid cell: a label that reports a mouse button going down on it, and that can show the
// keyboard cursor.
class GridCellLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Cell `index` (0..224) of the grid on `parent`: at its place, in the cell font, framed, on
    // the base colour, without a letter.
    static GridCellLabel *atCell(int index, QWidget *parent);

    // Emits nothing; repaints when the value changes. The cursor is drawn under the letter,
    // which stays readable.
    void setCursorShown(bool shown);
    bool isCursorShown() const { return cursorShown_; }

Q_SIGNALS:
    // Emitted on the press, not on the release; a hidden cell gets no presses.
    void pressed(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool cursorShown_ = false;
};

}  // namespace krossvord::gui

#endif
