#include "gui/GridCellLabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace krossvord::app {

namespace {

// A pale tint of the highlight inside a frame of the full highlight: plain to see, and the
// letter in the text colour still reads on it.
constexpr int kCursorFrameWidth = 3;
constexpr qreal kCursorTint = 0.3;

QColor tinted(const QColor &base, const QColor &tint, qreal share)
{
    return QColor::fromRgbF(static_cast<float>(base.redF() + (tint.redF() - base.redF()) * share),
                            static_cast<float>(base.greenF() + (tint.greenF() - base.greenF()) * share),
                            static_cast<float>(base.blueF() + (tint.blueF() - base.blueF()) * share));
}

}  // namespace

void GridCellLabel::setCursorShown(bool shown)
{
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
        const QRect inside = contentsRect();
        painter.fillRect(inside, highlight);
        painter.fillRect(inside.adjusted(kCursorFrameWidth, kCursorFrameWidth, -kCursorFrameWidth, -kCursorFrameWidth),
                         tinted(palette().color(QPalette::Base), highlight, kCursorTint));
    }
    QLabel::paintEvent(event);
}

}  // namespace krossvord::app
