// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GridPicture.h"

namespace krossvord::test {

// Converts between the form's cells and lines of text. Every cell is written, so letters from an
// earlier grid do not survive where the picture is short.
void setGrid(FormState &state, const QStringList &rows)
{
    for (int i = 0; i < kCellCount; ++i) {
        const int row = cellRow(i);
        const int column = cellColumn(i);
        // With the single row "AB", row 0 column 1 gets B, while column 2 and all of row 1 become
        // empty.
        const QChar letter = row < rows.size() && column < rows[row].size() ? rows[row][column] : QChar(u'.');
        state.Label1[i].caption = letter == u'.' || letter == u' ' ? QString() : QString(letter);
    }
}

QStringList gridPicture(const FormState &state)
{
    QStringList rows;
    for (int row = 0; row < kGridSide; ++row) {
        QString line;
        for (int column = 0; column < kGridSide; ++column) {
            const QString &caption = state.Label1[cellIndex(row, column)].caption;
            line += caption.isEmpty() ? QStringLiteral(".") : caption;
        }
        rows.append(line);
    }
    return rows;
}

QStringList completedPicture(QStringList rows, QChar filler)
{
    // Cuts surplus rows and adds empty ones, which the loop then pads: "AB" becomes AB and 13
    // fillers.
    rows.resize(kGridSide);
    for (QString &row : rows)
        row = row.leftJustified(kGridSide, filler);
    return rows;
}

}  // namespace krossvord::test
