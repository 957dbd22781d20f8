// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SHEETPAINTER_H
#define KROSSVORD_SHEETPAINTER_H

#include "sheet/PuzzleDocument.h"

#include <QRectF>

#include <memory>

QT_FORWARD_DECLARE_CLASS(QPainter)

namespace krossvord::sheet {

// The blank sheet is for the solver; the answers sheet adds the letters and the answers.
enum class SheetKind { Blank, Answers };

// Page geometry of the sheet, in millimetres on an A4 portrait page.
inline constexpr double kPageWidthMm = 210.0;
inline constexpr double kPageHeightMm = 297.0;
inline constexpr double kMarginMm = 15.0;
inline constexpr double kGridTopMm = 32.0;

// The sizes tried, largest first, for the sheet to fit one page: cells from 12 to 10 mm, the
// lists' text from 11 to 9 pt, both in steps of half a unit, each in two columns, then in three.
inline constexpr double kLargestCellMm = 12.0;
inline constexpr double kSmallestCellMm = 10.0;
inline constexpr double kLargestTextPoints = 11.0;
inline constexpr double kSmallestTextPoints = 9.0;

struct SheetSizes {
    double cellMm = kLargestCellMm;
    double textPoints = kLargestTextPoints;
    int columns = 2;
};

struct SheetLayout;

// The printed sheet of one puzzle: the title, the grid of the stored words' cells with their
// numbers, centred and cut to the rows and columns that hold them, and the clue lists in
// columns below it; on the answers sheet also the letters and the answers. One drawing for the
// printer, the PDF and the pictures: every page is painted into a target rectangle that stands
// for the whole A4 page, in the painter's device pixels. The sheet is laid out once, whatever
// it is painted on, so that every device shows the same sizes, columns and lines.
class SheetPainter {
public:
    SheetPainter(const PuzzleDocument &document, SheetKind kind);

    // One, unless the lists do not fit even at the smallest sizes.
    int pageCount() const;

    // The sizes the sheet is laid out in.
    const SheetSizes &sizes() const;

    void paintPage(QPainter &painter, const QRectF &page, int pageIndex) const;

private:
    const PuzzleDocument &document_;
    SheetKind kind_;
    std::shared_ptr<const SheetLayout> layout_;
};

}  // namespace krossvord::sheet

#endif
