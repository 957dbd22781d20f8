// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WINDOWGEOMETRY_H
#define KROSSVORD_WINDOWGEOMETRY_H

#include "state/FormState.h"

#include <QString>

// The window's geometry: every control's place and size in twips (1/1440 inch), in the client area,
// origin top-left.
namespace krossvord::inline state::geometry {

inline constexpr float kClientWidth = 11880.0f;
inline constexpr float kClientHeight = 9000.0f;

inline constexpr float kGridOrigin = 120.0f;
inline constexpr float kCellPitch = 480.0f;
inline constexpr float kCellSize = 495.0f;

// Callers pass a cell index in 0..224.
constexpr float cellLeft(int index) { return kGridOrigin + kCellPitch * static_cast<float>(cellColumn(index)); }
constexpr float cellTop(int index) { return kGridOrigin + kCellPitch * static_cast<float>(cellRow(index)); }

// A number marker stands this far right of and below its cell's corner.
inline constexpr float kMarkerInset = 10.0f;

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

struct Geometry {
    float left;
    float top;
    float width;
    float height;
};

// A control that exists once: its name, place and caption.
struct SingleControl {
    const char16_t *name;
    Geometry geometry;
    const char16_t *caption;
};

inline constexpr SingleControl kFrame1{u"Frame1", {0, 7320, 7335, 975}, u""};
inline constexpr SingleControl kCmdStart{u"cmdStart", {4080, 7920, 855, 255}, u"Чистка"};
inline constexpr SingleControl kCommand1{u"Command1", {5040, 7920, 975, 255}, u"Записать"};
inline constexpr SingleControl kCmdOpenDB{u"cmdOpenDB", {6120, 7920, 975, 255}, u"Открыть"};
inline constexpr SingleControl kChb{u"chb", {120, 8400, 1935, 255}, u"Режим отгадывания"};
inline constexpr SingleControl kCmdTest{u"cmdTest", {4920, 8400, 1095, 255}, u"Проверить"};
inline constexpr SingleControl kCmdExit{u"cmdExit", {6120, 8400, 975, 255}, u"Выход"};

// Clue numbers and clue boxes: one row per clue, 240 apart; a box overlaps the next by 45.
inline constexpr float kClueTop = 120.0f;
inline constexpr float kCluePitch = 240.0f;
inline constexpr float kClueNumberLeft = 7440.0f;
inline constexpr float kClueBoxLeft = 7800.0f;
inline constexpr float kClueBoxWidth = 4000.0f;
inline constexpr float kClueBoxHeight = 285.0f;

// Clue index 0..34.
constexpr float clueTop(int index) { return kClueTop + kCluePitch * static_cast<float>(index); }

}  // namespace krossvord::state::geometry

#endif
