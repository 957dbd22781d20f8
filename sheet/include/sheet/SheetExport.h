// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SHEETEXPORT_H
#define KROSSVORD_SHEETEXPORT_H

#include "sheet/SheetPainter.h"

#include <QByteArray>

#include <vector>

QT_FORWARD_DECLARE_CLASS(QPagedPaintDevice)

namespace krossvord::sheet {

inline constexpr int kPictureDpi = 300;

// Paints every page of the sheet onto a printer or a PDF writer, on A4 portrait pages without
// margins of the device's own (the sheet keeps its own). A printer must print the full page.
void paintSheet(const PuzzleDocument &document, SheetKind kind, QPagedPaintDevice &device);

// The sheet as a PDF: vector drawing, real text with its fonts embedded.
QByteArray sheetPdf(const PuzzleDocument &document, SheetKind kind);

// The sheet as pictures at the resolution given, one PNG file in 8-bit grey a page.
std::vector<QByteArray> sheetPngs(const PuzzleDocument &document, SheetKind kind, int dpi = kPictureDpi);

}  // namespace krossvord::sheet

#endif
