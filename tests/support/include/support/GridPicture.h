// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_GRIDPICTURE_H
#define KROSSVORD_GRIDPICTURE_H

#include "state/FormState.h"

#include <QStringList>

namespace krossvord::test {

// Fills the grid from up to 15 lines of up to 15 characters; '.' or a blank is an empty cell.
void setGrid(FormState &state, const QStringList &rows);

// The grid as 15 lines of 15 characters, '.' for an empty cell.
QStringList gridPicture(const FormState &state);

// Up to 15 lines of up to 15 characters made whole: what is not given is `filler`.
QStringList completedPicture(QStringList rows, QChar filler);

}  // namespace krossvord::test

#endif
