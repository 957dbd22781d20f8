// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/NumberMarkers.h"

#include "puzzle/Numbering.h"
#include "state/WindowGeometry.h"

#include <array>

namespace krossvord::compose {

// Puts the numbered markers on the cells where words start. markWords hides and parks them all,
// sets their captions and then calls SetNum for the words in ascending order. The order matters,
// because SetNum looks for a marker already in the cell's corner among those up to its own number.
void NumberMarkers(FormState &state)
{
    // Every Save and Open numbers all the markers: their captions are made once and shared.
    static const std::array<QString, kMarkerCount> captions = [] {
        std::array<QString, kMarkerCount> made;
        for (int k = 0; k < kMarkerCount; ++k)
            made[k] = QString::number(k + 1);
        return made;
    }();
    for (int k = 0; k < kMarkerCount; ++k)
        state.lblNum[k].caption = captions[k];
}

void RightNum(FormState &state)
{
    for (MarkerState &marker : state.lblNum) {
        marker.visible = false;
        marker.left = kParkedLeft;
    }
}

void SetNum(FormState &state, qint16 intCount, qint16 intLocate)
{
    if (intCount < 0 || intCount >= kMarkerCount || !isCellIndex(intLocate))
        return;

    const float cellLeft = geometry::cellLeft(intLocate);
    const float cellTop = geometry::cellTop(intLocate);
    const float cornerLeft = cellLeft + geometry::kMarkerInset;
    const float cornerTop = cellTop + geometry::kMarkerInset;

    // Only markers up to the one being placed are looked at, visible or not.
    const MarkerState *occupant = nullptr;
    // The exact float comparison holds because placed markers got their position from the same
    // sums. The marker being placed is looked at too, so one left in this corner would count as
    // its own occupant; RightNum has to run first.
    for (int i = 0; i <= intCount; ++i) {
        const MarkerState &marker = state.lblNum[i];
        if (marker.top == cornerTop && marker.left == cornerLeft) {
            occupant = &marker;
            break;
        }
    }

    MarkerState &placed = state.lblNum[intCount];
    // The second word of a cell gets its marker to the right of the first one, by that marker's
    // width.
    placed.left = occupant ? cellLeft + 100.0f + occupant->width() : cornerLeft;
    placed.top = cornerTop;
    placed.visible = true;
}

void markWords(FormState &state, const std::vector<PlacedWord> &words)
{
    RightNum(state);
    NumberMarkers(state);
    // Stops at the first word that wordNumber gives no number; the words after it stay without a
    // marker.
    for (std::size_t k = 0; k < words.size() && wordNumber(k); ++k)
        SetNum(state, static_cast<qint16>(k), static_cast<qint16>(cellIndex(words[k].row, words[k].column)));
}

}  // namespace krossvord::compose
