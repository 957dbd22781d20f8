// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SHEETLAYOUT_H
#define KROSSVORD_SHEETLAYOUT_H

#include "SheetContent.h"
#include "sheet/PuzzleDocument.h"
#include "sheet/SheetPainter.h"

#include <QFont>
#include <QRectF>
#include <QTextLayout>

#include <memory>
#include <vector>

QT_FORWARD_DECLARE_CLASS(QPaintDevice)
QT_FORWARD_DECLARE_CLASS(QPainter)

// Where everything of the sheet goes: the sizes chosen for the page, the grid's frame and the
// lines of the lists, column by column. Private to the sheet's painter.
namespace krossvord::sheet {

enum class TextRole { Title, Heading, Line, CellNumber, Letter };

// Millimetres on the page to a device's pixels, and the fonts in the sizes the sheet asks for,
// whatever the device's resolution.
class PageScale {
public:
    PageScale(QPaintDevice *device, const QRectF &page, const SheetSizes &sizes);

    QRectF rect(const QRectF &mm) const;
    QPointF point(const QPointF &mm) const;
    double pixels(double mm) const { return mm * pixelsPerMm_; }
    double millimetres(double pixels) const { return pixels / pixelsPerMm_; }
    QFont font(TextRole role) const;
    QPaintDevice *device() const { return device_; }

private:
    QPaintDevice *device_;
    QRectF page_;
    double pixelsPerMm_;
    SheetSizes sizes_;
};

// A paragraph of the lists in its lines, in pixels of kLayoutDpi from its top left. A paragraph
// cut at a column's foot keeps the lines of its text before the cut and ends in a line of its
// own, with the ellipsis, so that the text before the cut is shaped once.
class SetParagraph {
public:
    SetParagraph(std::shared_ptr<const QTextLayout> text, int textLines, std::shared_ptr<const QTextLayout> lastLine = {},
                 QPointF lastLineAt = {});

    int lineCount() const { return textLines_ + (lastLine_ ? 1 : 0); }
    double top(int line) const;
    double bottom(int line) const;
    void draw(QPainter &painter, int line, const QPointF &origin) const;

private:
    QTextLine lineAt(int line) const;
    QPointF offsetOf(int line) const { return line < textLines_ ? QPointF() : lastLineAt_; }

    std::shared_ptr<const QTextLayout> text_;
    int textLines_;
    std::shared_ptr<const QTextLayout> lastLine_;
    QPointF lastLineAt_;
};

// Lines [firstLine, endLine) of one paragraph, the first of them at `topLeftMm` on the page.
struct PlacedLines {
    int page = 0;
    QPointF topLeftMm;
    std::shared_ptr<const SetParagraph> paragraph;
    int firstLine = 0;
    int endLine = 0;
};

struct SheetLayout {
    SheetSizes sizes;
    GridFrame frame;
    QPointF gridTopLeftMm;
    std::vector<PlacedLines> lines;  // their paragraphs in pixels of kLayoutDpi
    int pageCount = 1;
};

// The lists are laid out at this resolution, whatever device the sheet is painted on, so that
// the printer, the PDF and the pictures get the same sizes, columns and lines.
inline constexpr int kLayoutDpi = 1200;

// The largest sizes that put the sheet on one page, or the smallest and as many pages as the
// lists need. The answers sheet's cells are never larger than the blank sheet's, in which the
// solver writes.
SheetLayout layOutSheet(const PuzzleDocument &document, SheetKind kind);

}  // namespace krossvord::sheet

#endif
