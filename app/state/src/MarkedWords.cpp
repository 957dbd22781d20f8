// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/MarkedWords.h"

#include "state/WindowGeometry.h"

#include <cmath>

namespace krossvord::inline state {

std::optional<int> markedCell(const MarkerState &marker)
{
    if (!marker.visible)
        return std::nullopt;
    // A marker stands at its cell's corner, or further right beside the one already there, but
    // always within the cell and at the corner's height.
    const float row = (marker.top - geometry::kMarkerInset - geometry::kGridOrigin) / geometry::kCellPitch;
    const float column = std::floor((marker.left - geometry::kMarkerInset - geometry::kGridOrigin) / geometry::kCellPitch);
    const auto side = static_cast<float>(kGridSide);
    if (!(row >= 0.0f && row < side && column >= 0.0f && column < side) || row != std::floor(row))
        return std::nullopt;
    return cellIndex(static_cast<int>(row), static_cast<int>(column));
}

std::vector<MarkedWord> wordsMarkedOn(const FormState &state, int cell)
{
    std::vector<MarkedWord> words;
    for (const MarkerState &marker : state.lblNum) {
        if (markedCell(marker) != cell)
            continue;
        const std::optional<int> box = clueBox(marker.caption.toInt());
        words.push_back({marker.caption, box ? state.txt[*box] : QString()});
    }
    return words;
}

}  // namespace krossvord::state
