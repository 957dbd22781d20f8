// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WINDOWSNAPSHOT_H
#define KROSSVORD_WINDOWSNAPSHOT_H

#include "state/FormState.h"

#include <QStringList>

namespace krossvord::test {

// Everything of the window that the solving commands may change, one line per detail, so that a
// failing comparison shows where two windows differ.
QStringList windowSnapshot(const FormState &state);

// The cells that are shown, as a grid picture: '#' shown, '.' hidden.
QStringList shownCells(const FormState &state);

}  // namespace krossvord::test

#endif
