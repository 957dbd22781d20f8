// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_GREYPNG_H
#define KROSSVORD_GREYPNG_H

#include <QByteArray>

QT_FORWARD_DECLARE_CLASS(QImage)

namespace krossvord::sheet {

// The picture as a PNG file in 8-bit grey, with its resolution. Made for pages drawn in black,
// white and greys: runs of one shade compress fast and small.
QByteArray greyPng(const QImage &picture);

}  // namespace krossvord::sheet

#endif
