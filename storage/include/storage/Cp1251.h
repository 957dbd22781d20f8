// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_CP1251_H
#define KROSSVORD_CP1251_H

#include <QByteArray>
#include <QString>

#include <optional>

namespace krossvord::storage {

// The text in Windows-1251, one byte per character; empty when a character has no place in
// the code page. A NUL character is no text and is refused as well.
std::optional<QByteArray> encodeCp1251(const QString &text);

// The text of Windows-1251 bytes; empty when a byte has no character there (0x98) or is NUL.
std::optional<QString> decodeCp1251(const QByteArray &bytes);

}  // namespace krossvord::storage

#endif
