// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSnapshot.h"

#include "support/GridPicture.h"
#include "support/MarkerPicture.h"

namespace krossvord::test {

// Turns a window's state into lines of text for tests to compare: letters, shown cells, markers,
// clues, then mode and Start button. Both functions only read the state. A field that is missing
// here can change without a snapshot comparison noticing.
QStringList windowSnapshot(const FormState &state)
{
    QStringList lines = gridPicture(state);
    lines += shownCells(state);
    lines += markerPicture(state);
    for (int i = 0; i < kClueCount; ++i)
        lines.append(QStringLiteral("clue %1: %2").arg(i).arg(state.txt[i]));
    lines.append(QStringLiteral("chb %1, blnComposer %2, cmdStart %3")
                     .arg(state.chb)
                     .arg(state.blnComposer)
                     .arg(state.cmdStartVisible ? QStringLiteral("shown") : QStringLiteral("hidden")));
    return lines;
}

QStringList shownCells(const FormState &state)
{
    QStringList rows;
    for (int row = 0; row < kGridSide; ++row) {
        QString line;
        // A hidden cell gives '.' even if it still holds a letter.
        for (int column = 0; column < kGridSide; ++column)
            line += state.Label1[cellIndex(row, column)].visible ? u'#' : u'.';
        rows.append(line);
    }
    return rows;
}

}  // namespace krossvord::test
