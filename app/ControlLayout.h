#ifndef KROSSVORD_CONTROLLAYOUT_H
#define KROSSVORD_CONTROLLAYOUT_H

// Geometry in twips of the window's controls other than the grid and the palette (see Layout.h).
namespace krossvord::layout {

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

}  // namespace krossvord::layout

#endif
