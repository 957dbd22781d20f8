// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDTABLESCHEMA_H
#define KROSSVORD_WORDTABLESCHEMA_H

#include "puzzle/Result.h"

#include <QString>

namespace krossvord::storage {

// Creates a new database file holding the empty word table. A file already at the path is
// never touched: that is an error.
MaybeError createWordTable(const QString &databasePath);

}  // namespace krossvord::storage

#endif
