// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetExport.h"

#include "GreyPng.h"
#include "SheetMessages.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

#include <sys/mman.h>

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

// The mapping's length stands in its first bytes, before the picture's own.
constexpr std::size_t kLengthSpace = 64;

void unmapPicture(void *bits)
{
    void *mapping = static_cast<uchar *>(bits) - kLengthSpace;
    munmap(mapping, *static_cast<const std::size_t *>(mapping));
}

// A page picture in memory the system hands out in large pages where it can: a 300-dpi page is
// 35 MB, and faulting it in by 4 KiB pages took longer than painting and compressing it.
QImage pagePicture(int dpi)
{
    const QSize size = pagePixels(dpi);
    const std::size_t bytesPerLine = static_cast<std::size_t>(size.width()) * 4;
    const std::size_t length = kLengthSpace + bytesPerLine * static_cast<std::size_t>(size.height());
    void *mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QImage picture;
    if (mapping == MAP_FAILED) {
        picture = QImage(size, QImage::Format_RGB32);
    } else {
        madvise(mapping, length, MADV_HUGEPAGE);
        *static_cast<std::size_t *>(mapping) = length;
        auto *bits = static_cast<uchar *>(mapping) + kLengthSpace;
        picture = QImage(bits, size.width(), size.height(), static_cast<qsizetype>(bytesPerLine), QImage::Format_RGB32,
                         unmapPicture, bits);
    }
    picture.setDotsPerMeterX(dotsPerMetre(dpi));
    picture.setDotsPerMeterY(dotsPerMetre(dpi));
    return picture;
}

}  // namespace

void paintSheet(const PuzzleDocument &document, SheetKind kind, QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());
    const SheetPainter sheet(document, kind);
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

std::vector<QByteArray> sheetPngs(const PuzzleDocument &document, SheetKind kind, int dpi)
{
    // One picture, painted white again for each page, so that its memory is taken once.
    QImage picture = pagePicture(dpi);
    std::vector<QByteArray> pngs;
    {
        QPainter painter(&picture);
        const QRectF page(QPointF(), picture.size());
        const SheetPainter sheet(document, kind);
        for (int index = 0; index < sheet.pageCount(); ++index) {
            painter.fillRect(page, Qt::white);
            sheet.paintPage(painter, page, index);
            pngs.push_back(greyPng(picture));
        }
    }
    return pngs;
}

}  // namespace krossvord::sheet
