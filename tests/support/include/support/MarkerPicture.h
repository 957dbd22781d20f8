// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_MARKERPICTURE_H
#define KROSSVORD_MARKERPICTURE_H

#include "state/FormState.h"

#include <QStringList>

namespace krossvord::test {

// Every marker's caption, position and visibility, one line per marker, so that a failing
// comparison shows which marker differs.
QStringList markerPicture(const FormState &state);

}  // namespace krossvord::test

#endif
