// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_DATABASEURI_H
#define KROSSVORD_DATABASEURI_H

#include <QString>

namespace krossvord::storage {

// The SQLite URI of a database file with an open mode ("rw": the file must exist; "rwc": it may
// be created). Every character of the path that a URI would misread is escaped.
QString databaseUri(const QString &path, const QString &mode);

}  // namespace krossvord::storage

#endif
