/*
 * Converts colours between stored values, RGB and the texts used in form resources. One table
 * serves both directions, and values outside it are written as hexadecimal that colorFromName
 * reads back.
 */
#include "forms/color.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "forms/component.h"

namespace pp {
namespace {

struct NamedColor {
  const char* name;
  Color value;
};

constexpr NamedColor kNamed[] = {
    {"clBlack", colors::black},
    {"clMaroon", colors::maroon},
    {"clGreen", colors::green},
    {"clOlive", colors::olive},
    {"clNavy", colors::navy},
    {"clPurple", colors::purple},
    {"clTeal", colors::teal},
    {"clGray", colors::gray},
    {"clSilver", colors::silver},
    {"clRed", colors::red},
    {"clLime", colors::lime},
    {"clYellow", colors::yellow},
    {"clBlue", colors::blue},
    {"clFuchsia", colors::fuchsia},
    {"clAqua", colors::aqua},
    {"clWhite", colors::white},
    {"clMenu", colors::menu},
    {"clWindow", colors::window},
    {"clWindowText", colors::windowText},
    {"clBtnFace", colors::btnFace},
    {"clHighlight", colors::highlight},
    {"clHighlightText", colors::highlightText},
    {"clBtnText", colors::btnText},
    {"clInfoText", colors::infoText},
    {"clInfoBk", colors::infoBk},
    {"clNone", colors::none},
};

// The classic desktop scheme for the system colours we name.
Color systemRgb(Color c) {
  // Results are in BBGGRR order: 0xD77800 is blue D7, green 78, red 00.
  switch (c) {
    case colors::menu:
      return 0xF0F0F0;
    case colors::window:
      return 0xFFFFFF;
    case colors::windowText:
      return 0x000000;
    case colors::btnFace:
      return 0xF0F0F0;
    case colors::highlight:
      return 0xD77800;
    case colors::highlightText:
      return 0xFFFFFF;
    case colors::btnText:
      return 0x000000;
    case colors::infoText:
      return 0x000000;
    case colors::infoBk:
      return 0xE1FFFF;
    default:
      return 0x000000;
  }
}

}  // namespace

Color colorToRgb(Color c) {
  if (isSystemColor(c)) return systemRgb(c);
  // Drops the top byte; colors::none lacks the system bit, so it comes out as 0xFFFFFF.
  return c & 0x00FFFFFF;
}

std::optional<Color> colorFromName(std::string_view name) {
  for (const auto& n : kNamed)
    if (sameName(n.name, name)) return n.value;
  // Needed because strtoll on an empty text stops at its terminator, which would pass the end test
  // below as 0; a lone "$" is refused for the same reason.
  if (name.empty()) return std::nullopt;
  std::string s(name);
  char* end = nullptr;
  long long v = 0;
  if (s[0] == '$') {
    if (s.size() < 2) return std::nullopt;
    // Read as 64 bits since "$8000000F" exceeds a signed 32-bit value; the casts below then give
    // the negative Color of btnFace, which decimal "-2147483633" gives too.
    v = std::strtoll(s.c_str() + 1, &end, 16);
  } else {
    v = std::strtoll(s.c_str(), &end, 10);
  }
  if (end == nullptr || *end != '\0') return std::nullopt;
  return static_cast<Color>(static_cast<std::uint32_t>(v));
}

std::string colorName(Color c) {
  // Compares stored values, not RGB: menu and btnFace look alike yet keep their own names.
  for (const auto& n : kNamed)
    if (n.value == c) return n.name;
  char buf[16];
  // Eight digits keep the top byte, so 0x123456 gives "$00123456".
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(c));
  return buf;
}

}  // namespace pp
