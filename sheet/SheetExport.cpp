#include "SheetExport.h"

#include "SheetMessages.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace krossvord::sheet {

namespace {

int dotsPerMetre(int dpi)
{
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
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());
    const SheetPainter sheet(document, kind, painter, page.size());
    const int pages = sheet.pageCount();
    for (int index = 0; index < pages; ++index) {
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
        QPdfWriter writer(&buffer);
        writer.setTitle(message::kTitle);
        writer.setCreator(message::kTitle);
        paintSheet(document, kind, writer);
    }
    return bytes;
}

QImage sheetPicture(const PuzzleDocument &document, SheetKind kind, int dpi)
{
    const QSize pageSize = pagePixels(dpi);

    // The lists are laid out on a device of the same resolution as the picture, whose height
    // comes from their page count.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(dotsPerMetre(dpi));
    probe.setDotsPerMeterY(dotsPerMetre(dpi));
    QPainter probePainter(&probe);
    const SheetPainter sheet(document, kind, probePainter, pageSize);
    const int pages = sheet.pageCount();

    QImage picture(pageSize.width(), pageSize.height() * pages, QImage::Format_RGB32);
    picture.setDotsPerMeterX(dotsPerMetre(dpi));
    picture.setDotsPerMeterY(dotsPerMetre(dpi));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int index = 0; index < pages; ++index)
        sheet.paintPage(painter, QRectF(QPointF(0, pageSize.height() * index), pageSize), index);
    return picture;
}

}  // namespace krossvord::sheet
