// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MarkerPicture.h"

namespace krossvord::test {

// Writes each marker as one line of text, in index order and hidden ones included, so that two
// states can be compared as string lists.
QStringList markerPicture(const FormState &state)
{
    QStringList lines;
    for (int k = 0; k < kMarkerCount; ++k) {
        const MarkerState &marker = state.lblNum[k];
        // Marker 3 with caption 7 at left 40, top 56 gives: 3 "7" 40,56 shown.
        lines.append(QStringLiteral("%1 \"%2\" %3,%4 %5")
                         .arg(k)
                         .arg(marker.caption)
                         .arg(marker.left)
                         .arg(marker.top)
                         .arg(marker.visible ? QStringLiteral("shown") : QStringLiteral("hidden")));
    }
    return lines;
}

}  // namespace krossvord::test
