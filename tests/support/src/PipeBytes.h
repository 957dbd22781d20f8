// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_PIPEBYTES_H
#define KROSSVORD_PIPEBYTES_H

#include <QByteArray>

namespace krossvord::test {

// Writes all of `bytes` to the file descriptor; false when a write fails on the way.
bool writeAll(int fd, const QByteArray &bytes);

// Reads the file descriptor until its end; a pipe ends once every writer has closed it.
QByteArray readToEnd(int fd);

}  // namespace krossvord::test

#endif
