#ifndef KROSSVORD_SHEETEXPORT_H
#define KROSSVORD_SHEETEXPORT_H

#include "SheetPainter.h"

#include <QByteArray>
#include <QImage>

QT_FORWARD_DECLARE_CLASS(QPagedPaintDevice)

namespace krossvord::sheet {

inline constexpr int kPictureDpi = 300;

// Paints every page of the sheet onto a printer or a PDF writer, on A4 portrait pages without
// margins of the device's own (the sheet keeps its own). A printer must print the full page.
void paintSheet(const PuzzleDocument &document, SheetKind kind, QPagedPaintDevice &device);

// The sheet as a PDF: vector drawing, real text with its fonts embedded.
QByteArray sheetPdf(const PuzzleDocument &document, SheetKind kind);

// The sheet as a white picture at the resolution given, its pages one under another.
QImage sheetPicture(const PuzzleDocument &document, SheetKind kind, int dpi = kPictureDpi);

}  // namespace krossvord::sheet

#endif
