// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WEBPAGE_H
#define KROSSVORD_WEBPAGE_H

#include "sheet/SheetPainter.h"

#include <QByteArray>

namespace krossvord::sheet {

// The stored puzzle as one web page in UTF-8 that a browser solves offline: its style and script
// inline, nothing fetched, and a Content-Security-Policy that lets only those run. The grid is
// numbered and cut as the printed sheet's, and prints as that sheet. The blank page holds no
// answer as text: the whole grid and each numbered word only as SHA-256 hashes, salted with
// random bytes drawn for each page, which the script checks the solver's letters against. The
// answers page shows the letters and the answers' lists and runs no script. Every text of the
// puzzle is escaped.
QByteArray webPageOf(const PuzzleDocument &document, SheetKind kind);

}  // namespace krossvord::sheet

#endif
