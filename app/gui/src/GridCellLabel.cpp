// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/GridCellLabel.h"

#include "gui/Fonts.h"
#include "gui/Pixels.h"
#include "state/WindowGeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace krossvord::gui {

namespace {

// A pale tint of the highlight inside a frame of the full highlight: plain to see, and the
// letter in the text colour still reads on it.
constexpr int kCursorFrameWidth = 3;
// Share of the highlight mixed into the base colour, from 0 (base alone) to 1 (highlight alone).
constexpr qreal kCursorTint = 0.3;

QColor tinted(const QColor &base, const QColor &tint, qreal share)
{
    // Moves each channel from base towards tint: base 1.0, tint 0.0 and share 0.3 give 0.7. Alpha
    // is not carried over, so the result is opaque.
    return QColor::fromRgbF(static_cast<float>(base.redF() + (tint.redF() - base.redF()) * share),
                            static_cast<float>(base.greenF() + (tint.greenF() - base.greenF()) * share),
                            static_cast<float>(base.blueF() + (tint.blueF() - base.blueF()) * share));
}

}  // namespace

GridCellLabel *GridCellLabel::atCell(int index, QWidget *parent)
{
    auto *cell = new GridCellLabel(parent);
    cell->setGeometry(pixelRect(geometry::cellLeft(index), geometry::cellTop(index), geometry::kCellSize, geometry::kCellSize));
    cell->setFont(cellFont());
    cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // From the inner top edge: with a frame Qt would indent the text by half an x, and the tails
    // of Д, Ц and Щ would run into the bottom line.
    cell->setIndent(0);
    cell->setFrameStyle(QFrame::Box | QFrame::Plain);
    cell->setLineWidth(1);
    cell->setBackgroundRole(QPalette::Base);
    cell->setForegroundRole(QPalette::Text);
    cell->setAutoFillBackground(true);
    return cell;
}

void GridCellLabel::setCursorShown(bool shown)
{
    // Skips the repaint when nothing changes, so callers may set the flag freely.
    if (cursorShown_ == shown)
        return;
    cursorShown_ = shown;
    update();
}

void GridCellLabel::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT pressed(event->button());
    event->accept();
}

void GridCellLabel::paintEvent(QPaintEvent *event)
{
    if (cursorShown_) {
        QPainter painter(this);
        const QColor highlight = palette().color(QPalette::Highlight);
        // Leaves out the label's one-pixel frame, so the highlight does not cover it.
        const QRect inside = contentsRect();
        painter.fillRect(inside, highlight);
        // Shrinks the area by 3 pixels on each side, so a 30-pixel-wide area gets a 24-pixel tint
        // inside the full highlight.
        painter.fillRect(inside.adjusted(kCursorFrameWidth, kCursorFrameWidth, -kCursorFrameWidth, -kCursorFrameWidth),
                         tinted(palette().color(QPalette::Base), highlight, kCursorTint));
    }
    // Has to come last, or the fills would cover the letter. The painter above is already closed,
    // as QLabel opens its own on the same widget.
    QLabel::paintEvent(event);
}

}  // namespace krossvord::gui
