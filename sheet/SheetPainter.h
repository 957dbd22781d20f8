#ifndef KROSSVORD_SHEETPAINTER_H
#define KROSSVORD_SHEETPAINTER_H

#include "PuzzleDocument.h"

#include <QRectF>

#include <memory>

QT_FORWARD_DECLARE_CLASS(QPainter)

namespace krossvord::sheet {

// The blank sheet is for the solver; the answers sheet adds the letters and the answers.
enum class SheetKind { Blank, Answers };

// Page and grid geometry of the sheet, in millimetres on an A4 portrait page.
inline constexpr double kPageWidthMm = 210.0;
inline constexpr double kPageHeightMm = 297.0;
inline constexpr double kMarginMm = 15.0;
inline constexpr double kCellMm = (kPageWidthMm - 2 * kMarginMm) / kGridSide;  // 12 mm
inline constexpr double kGridTopMm = 32.0;

// The printed sheet of one puzzle: the title, the grid of the stored words' cells with their
// numbers, the clues in two lists and, on the answers sheet, the letters and the answers.
// One drawing for the printer, the PDF and the picture: every page is painted into a target
// rectangle that stands for the whole A4 page, in the painter's device pixels; the device's
// resolution sets the size of the text. The lists are laid out once, for pages of the size
// given on the painter's device, and painted on that device or another of its resolution.
class SheetPainter {
public:
    SheetPainter(const PuzzleDocument &document, SheetKind kind, QPainter &painter, const QSizeF &page);

    // One, unless the clues do not fit.
    int pageCount() const;

    void paintPage(QPainter &painter, const QRectF &page, int pageIndex) const;

private:
    struct Lists;

    const PuzzleDocument &document_;
    SheetKind kind_;
    std::shared_ptr<const Lists> lists_;
};

}  // namespace krossvord::sheet

#endif
