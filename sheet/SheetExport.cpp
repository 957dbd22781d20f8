/*
 * Sends the pages of a sheet to a paged device, to PDF bytes or to one PNG per page. Each path
 * creates a SheetPainter with the painter it will draw with, so the text is measured for the same
 * device, and then paints page by page. sheetPdf() only wraps paintSheet() around a memory buffer.
 */
#include "SheetExport.h"

#include "GreyPng.h"
#include "SheetMessages.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace krossvord::sheet {

namespace {

int dotsPerMetre(int dpi)
{
    // An inch is 0.0254 m, so 300 dpi gives 11811 dots per metre.
    return static_cast<int>(std::lround(dpi / 0.0254));
}

QSize pagePixels(int dpi)
{
    return {static_cast<int>(std::lround(kPageWidthMm / 25.4 * dpi)),
            static_cast<int>(std::lround(kPageHeightMm / 25.4 * dpi))};
}

}  // namespace

void paintSheet(const PuzzleDocument &document, SheetKind kind, QPagedPaintDevice &device)
{
    // The layout is set before the painter starts and before the device's size is read, since both
    // depend on it.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());
    const SheetPainter sheet(document, kind, painter, page.size());
    const int pages = sheet.pageCount();
    for (int index = 0; index < pages; ++index) {
        // The device already begins on its first page, so a new one is asked for only between
        // pages.
        if (index > 0)
            device.newPage();
        sheet.paintPage(painter, page, index);
    }
}

QByteArray sheetPdf(const PuzzleDocument &document, SheetKind kind)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer's scope ends before the bytes are returned, because the PDF is completed only
        // when the writer is done.
        QPdfWriter writer(&buffer);
        writer.setTitle(message::kTitle);
        writer.setCreator(message::kTitle);
        paintSheet(document, kind, writer);
    }
    return bytes;
}

std::vector<QByteArray> sheetPngs(const PuzzleDocument &document, SheetKind kind, int dpi)
{
    // One picture, painted white again for each page, so that its memory is taken once.
    QImage picture(pagePixels(dpi), QImage::Format_RGB32);
    // The resolution must be set before the painter is made: font sizes are worked out from the
    // device's dpi.
    picture.setDotsPerMeterX(dotsPerMetre(dpi));
    picture.setDotsPerMeterY(dotsPerMetre(dpi));
    std::vector<QByteArray> pngs;
    {
        QPainter painter(&picture);
        const QRectF page(QPointF(), picture.size());
        const SheetPainter sheet(document, kind, painter, page.size());
        for (int index = 0; index < sheet.pageCount(); ++index) {
            painter.fillRect(page, Qt::white);
            sheet.paintPage(painter, page, index);
            pngs.push_back(greyPng(picture));
        }
    }
    return pngs;
}

}  // namespace krossvord::sheet
