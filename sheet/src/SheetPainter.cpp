// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetPainter.h"

#include "SheetContent.h"
#include "SheetLayout.h"
#include "SheetMessages.h"
#include "puzzle/Grid.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTextLayout>

namespace krossvord::sheet {

namespace {

// Draws the sheet from a layout computed once. The constructor has layOutSheet choose the sizes
// and place the lines, and paintPage only turns those millimetres into pixels of the painter's
// device, so pages can be painted in any order and more than once. The title and the grid go on
// page 0, and each run of list lines goes on the page it names. Grid cells are placed relative to
// the layout's frame, so the unused rows and columns before it take no room.
constexpr double kBorderMm = 0.3;
constexpr double kNumberInsetMm = 0.8;

// The numbers of the words that start in the cell, side by side in its top-left corner.
void drawCellNumbers(QPainter &painter, const PageScale &scale, const QRectF &cellMm, const std::vector<int> &numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    painter.setFont(scale.font(TextRole::CellNumber));
    // The box is twice as wide as the cell, so two numbers such as "12 13" have room even where
    // together they are wider than the cell. The inset from the top is half the one from the left.
    painter.drawText(scale.rect(QRectF(cellMm.left() + kNumberInsetMm, cellMm.top() + kNumberInsetMm / 2,
                                       cellMm.width() * 2, cellMm.height() / 2)),
                     Qt::AlignLeft | Qt::AlignTop, texts.join(u' '));
}

// Every letter on one baseline, placed so that the tallest and the deepest of them (Й's breve,
// Ё's dots, Щ's tail) stay inside the cell below the band of the numbers. The same in every cell
// of a page, so it is measured once.
struct LetterPlacement {
    // Must stay declared before `metrics`, which is initialised from it: members are initialised
    // in the order of their declaration.
    QFont font;
    QFontMetricsF metrics;
    // Half the inset plus the ascent of the number font, which is measured in device pixels and so
    // is converted back to millimetres.
    double numberBandMm;
    double outlineCentre;  // of the tallest and deepest letters, from the baseline

    explicit LetterPlacement(const PageScale &scale)
        : font(scale.font(TextRole::Letter)),
          metrics(font, scale.device()),
          numberBandMm(kNumberInsetMm / 2 +
                       scale.millimetres(QFontMetricsF(scale.font(TextRole::CellNumber), scale.device()).ascent())),
          outlineCentre(metrics.tightBoundingRect(QStringLiteral("ЙЁЩ")).center().y())
    {
    }
};

void drawLetter(QPainter &painter, const PageScale &scale, const LetterPlacement &placement, const QRectF &cellMm,
                const QString &letter)
{
    const QRectF below = scale.rect(QRectF(cellMm.left(), cellMm.top() + placement.numberBandMm, cellMm.width(),
                                           cellMm.height() - placement.numberBandMm));
    // Set for every letter, because drawCellNumbers changes the painter's font between cells.
    painter.setFont(placement.font);
    // Heights above the baseline are negative. If the outline runs from -30 to 10, its centre is
    // -10, so the baseline goes 10 pixels below the middle of the area and the outline reaches 20
    // pixels either way.
    const double baseline = below.center().y() - placement.outlineCentre;
    painter.drawText(QPointF(below.center().x() - placement.metrics.horizontalAdvance(letter) / 2, baseline), letter);
}

// Holds references only, so the scale and the layout must outlive it; paintPage uses it as a
// temporary.
class GridDrawing {
public:
    GridDrawing(const PageScale &scale, const SheetLayout &layout) : scale_(scale), layout_(layout) {}

    QRectF cellMm(int cell) const
    {
        // With 7 mm cells and a frame that begins at column 3, a cell of column 5 starts 14 mm
        // right of the grid's left edge.
        const double size = layout_.sizes.cellMm;
        return {layout_.gridTopLeftMm.x() + (cellColumn(cell) - layout_.frame.firstColumn) * size,
                layout_.gridTopLeftMm.y() + (cellRow(cell) - layout_.frame.firstRow) * size, size, size};
    }

    void draw(QPainter &painter, const PuzzleDocument &document, SheetKind kind) const
    {
        // The holes are filled before any border is drawn: a border is centred on the cell's edge,
        // so half of it lies inside the neighbouring hole and a later fill would cover it.
        for (int cell = 0; cell < kCellCount; ++cell)
            if (isFramedHole(document, cell))
                painter.fillRect(scale_.rect(cellMm(cell)), QColor(200, 200, 200));
        painter.setPen(QPen(Qt::black, scale_.pixels(kBorderMm)));
        // drawRect also fills with the current brush, which would paint over the holes' grey along
        // the edges.
        painter.setBrush(Qt::NoBrush);
        const LetterPlacement letters(scale_);
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (document.letters[cell].isEmpty())
                continue;
            const QRectF mm = cellMm(cell);
            painter.drawRect(scale_.rect(mm));
            if (kind == SheetKind::Answers)
                drawLetter(painter, scale_, letters, mm, document.letters[cell]);
            const std::vector<int> numbers = document.numbersAt(cell);
            if (!numbers.empty())
                drawCellNumbers(painter, scale_, mm, numbers);
        }
    }

private:
    const PageScale &scale_;
    const SheetLayout &layout_;
};

// Only the lines placed on the page are drawn, however long their paragraph. They were laid out
// at kLayoutDpi and are drawn scaled to the device.
void drawLines(QPainter &painter, const PageScale &scale, const PlacedLines &placed)
{
    painter.save();
    // Moved before scaling, because the point is already in device pixels.
    painter.translate(scale.point(placed.topLeftMm));
    // A layout pixel is 25.4 / 1200 mm, so at 600 pixels to the inch the factor is 0.5.
    const double toDevice = scale.pixels(25.4 / kLayoutDpi);
    painter.scale(toDevice, toDevice);
    // Shifts the paragraph up so that its first placed line starts at the translated point: if
    // that line's top is 450, the origin is -450.
    const QPointF origin(0, -placed.paragraph->top(placed.firstLine));
    for (int line = placed.firstLine; line < placed.endLine; ++line)
        placed.paragraph->draw(painter, line, origin);
    painter.restore();
}

}  // namespace

SheetPainter::SheetPainter(const PuzzleDocument &document, SheetKind kind)
    : document_(document), kind_(kind), layout_(std::make_shared<const SheetLayout>(layOutSheet(document, kind)))
{
}

int SheetPainter::pageCount() const
{
    return layout_->pageCount;
}

const SheetSizes &SheetPainter::sizes() const
{
    return layout_->sizes;
}

void SheetPainter::paintPage(QPainter &painter, const QRectF &page, int pageIndex) const
{
    const PageScale scale(painter.device(), page, layout_->sizes);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    if (pageIndex == 0) {
        painter.setFont(scale.font(TextRole::Title));
        painter.drawText(scale.rect(QRectF(kMarginMm, kMarginMm, kPageWidthMm - 2 * kMarginMm, kGridTopMm - kMarginMm)),
                         Qt::AlignHCenter | Qt::AlignTop, message::kTitle);
        GridDrawing(scale, *layout_).draw(painter, document_, kind_);
    }
    // Drawing the grid leaves its border pen set.
    painter.setPen(Qt::black);
    for (const PlacedLines &placed : layout_->lines)
        if (placed.page == pageIndex)
            drawLines(painter, scale, placed);
    painter.restore();
}

}  // namespace krossvord::sheet
