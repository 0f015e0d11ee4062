#pragma once
// Colours as the screen stores them: 0x00BBGGRR (red in the low byte), or a
// system colour (high bit set, low byte the system colour index) that the
// front end resolves to the desktop's scheme.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pp {

using Color = std::int32_t;

constexpr Color rgb(int r, int g, int b) { return Color(r | (g << 8) | (b << 16)); }

namespace colors {
constexpr Color black = 0x000000;
constexpr Color maroon = 0x000080;
constexpr Color green = 0x008000;
constexpr Color olive = 0x008080;
constexpr Color navy = 0x800000;
constexpr Color purple = 0x800080;
constexpr Color teal = 0x808000;
constexpr Color gray = 0x808080;
constexpr Color silver = 0xC0C0C0;
constexpr Color red = 0x0000FF;
constexpr Color lime = 0x00FF00;
constexpr Color yellow = 0x00FFFF;
constexpr Color blue = 0xFF0000;
constexpr Color fuchsia = 0xFF00FF;
constexpr Color aqua = 0xFFFF00;
constexpr Color white = 0xFFFFFF;
// System colours.
constexpr Color systemBit = Color(0x80000000u);
constexpr Color menu = Color(0x80000004u);
constexpr Color window = Color(0x80000005u);
constexpr Color windowText = Color(0x80000008u);
constexpr Color btnFace = Color(0x8000000Fu);
constexpr Color highlight = Color(0x8000000Du);
constexpr Color highlightText = Color(0x8000000Eu);
constexpr Color btnText = Color(0x80000012u);
constexpr Color infoText = Color(0x80000017u);
constexpr Color infoBk = Color(0x80000018u);
constexpr Color none = Color(0x1FFFFFFF);
}  // namespace colors

inline bool isSystemColor(Color c) { return (c & colors::systemBit) != 0; }

// The RGB value of a colour: system colours map to the classic desktop
// scheme (button face 0xF0F0F0, info background 0xE1FFFF ...).
Color colorToRgb(Color c);

// "clBtnFace" <-> value, for form resources. colorFromName also accepts
// "$00BBGGRR" and decimal texts.
std::optional<Color> colorFromName(std::string_view name);
// The cl... name of a named colour, or "$00BBGGRR".
std::string colorName(Color c);

}  // namespace pp
