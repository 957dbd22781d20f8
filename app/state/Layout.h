#ifndef KROSSVORD_LAYOUT_H
#define KROSSVORD_LAYOUT_H

#include "FormState.h"

#include <QString>

// Geometry in twips (1/1440 inch), in the window's client area, origin top-left.
namespace krossvord::layout {

inline constexpr float kClientWidth = 11880.0f;
inline constexpr float kClientHeight = 9000.0f;

inline constexpr float kGridOrigin = 120.0f;
inline constexpr float kCellPitch = 480.0f;
inline constexpr float kCellSize = 495.0f;

// Cell index = row * 15 + column; callers pass an index in 0..224.
constexpr int cellRow(int index) { return index / kGridSide; }
constexpr int cellColumn(int index) { return index % kGridSide; }
constexpr float cellLeft(int index) { return kGridOrigin + kCellPitch * static_cast<float>(cellColumn(index)); }
constexpr float cellTop(int index) { return kGridOrigin + kCellPitch * static_cast<float>(cellRow(index)); }

struct PaletteButton {
    char16_t letter;
    float left;
    float top;
};

inline constexpr float kPaletteButtonSize = 255.0f;

// The letter palette. Index 20 is a second "А" that lies almost wholly left of the window.
// There is no Й and no Ё.
inline constexpr PaletteButton kPalette[kPaletteSize] = {
    {u'А', 120, 7560},  {u'Б', 480, 7560},  {u'В', 840, 7560},  {u'Г', 1200, 7560},
    {u'Д', 1560, 7560}, {u'Е', 1920, 7560}, {u'Ж', 2280, 7560}, {u'З', 2640, 7560},
    {u'И', 3000, 7560}, {u'К', 3360, 7560}, {u'Л', 3720, 7560}, {u'М', 4080, 7560},
    {u'Н', 4440, 7560}, {u'О', 4800, 7560}, {u'П', 5160, 7560}, {u'Р', 5520, 7560},
    {u'С', 5880, 7560}, {u'Т', 6240, 7560}, {u'У', 6600, 7560}, {u'Ф', 6960, 7560},
    {u'А', -240, 7800}, {u'Х', 120, 7920},  {u'Ц', 480, 7920},  {u'Ч', 840, 7920},
    {u'Ш', 1200, 7920}, {u'Щ', 1560, 7920}, {u'Ъ', 1920, 7920}, {u'Ы', 2280, 7920},
    {u'Ь', 2640, 7920}, {u'Э', 3000, 7920}, {u'Ю', 3360, 7920}, {u'Я', 3720, 7920},
};

inline QString paletteCaption(int index) { return QString(QChar(kPalette[index].letter)); }

}  // namespace krossvord::layout

#endif
