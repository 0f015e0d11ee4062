/*
 * Turns parsed resource values into colours, alignments, font styles, anchors and texts, and turns
 * some of them back into text for getters. Names are matched exactly, and an unknown one raises
 * std::invalid_argument instead of falling back to a default. Font styles and anchors both go
 * through setHas, which checks the whole set on each call.
 */
#include "forms/resource/value_convert.h"

#include <cstdlib>

namespace pp::resource {

bool setHas(const Value& v, const char* name, std::initializer_list<const char*> known) {
  bool has = false;
  for (const std::string& member : v.asSet()) {
    bool ok = false;
    // The loop runs on after a match, so an unknown member is refused wherever it stands in the
    // set.
    for (const char* k : known) ok = ok || member == k;
    if (!ok) throw std::invalid_argument("elemento desconhecido '" + member + "'");
    has = has || member == name;
  }
  return has;
}

Color colorValue(const Value& v) {
  if (v.kind == Value::Kind::Integer) {
    const std::int64_t n = v.asInt();
    // Both signed and unsigned spellings of a 32-bit colour are accepted and fold to the same
    // bits: -2147483633 and 2147483663 both become 0x8000000F.
    if (n < INT32_MIN || n > UINT32_MAX) throw std::invalid_argument("cor fora do intervalo");
    return static_cast<Color>(static_cast<std::uint32_t>(n));
  }
  const std::optional<Color> c = colorFromName(v.asIdentifier());
  if (!c) throw std::invalid_argument("cor desconhecida '" + v.text + "'");
  return *c;
}

Align alignValue(const Value& v) {
  return enumValue<Align>(v, {{"alNone", Align::None},
                              {"alTop", Align::Top},
                              {"alBottom", Align::Bottom},
                              {"alLeft", Align::Left},
                              {"alRight", Align::Right},
                              {"alClient", Align::Client}});
}

Alignment alignmentValue(const Value& v) {
  return enumValue<Alignment>(v, {{"taLeftJustify", Alignment::LeftJustify},
                                  {"taRightJustify", Alignment::RightJustify},
                                  {"taCenter", Alignment::Center}});
}

// Every flag is assigned, so a style absent from the set is switched off. The first setHas call
// already rejects unknown members, before font is changed.
void applyFontStyle(Font& font, const Value& v) {
  static const std::initializer_list<const char*> known = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
  font.bold = setHas(v, "fsBold", known);
  font.italic = setHas(v, "fsItalic", known);
  font.underline = setHas(v, "fsUnderline", known);
}

Anchors anchorsValue(const Value& v) {
  static const std::initializer_list<const char*> known = {"akLeft", "akTop", "akRight", "akBottom"};
  Anchors a;
  a.left = setHas(v, "akLeft", known);
  a.top = setHas(v, "akTop", known);
  a.right = setHas(v, "akRight", known);
  a.bottom = setHas(v, "akBottom", known);
  return a;
}

int fontSizeFromHeight(const Value& v) {
  const int h = v.asInt32();
  // Zero and positive values pass through unconverted.
  if (h >= 0) return h;
  // Points are pixels * 72 / 96, and the added 48 rounds to the nearest: -13 gives (936 + 48) / 96
  // = 10.
  return static_cast<int>((-static_cast<long>(h) * 72 + 48) / 96);
}

// The reference points into v, so it must not outlive that value.
const std::string& binaryOf(const Value& v) {
  if (v.kind != Value::Kind::Binary) throw std::invalid_argument("esperado dados binários { ... }");
  return v.text;
}

// Lines are joined with CR LF here, while linesText uses a bare LF.
std::string joinedLines(const Value& v) {
  if (v.kind == Value::Kind::String) return v.text;
  std::string out;
  for (const std::string& line : v.asStrings()) {
    if (!out.empty()) out += "\r\n";
    out += line;
  }
  return out;
}

std::string boolText(bool on) { return on ? "True" : "False"; }

// The order is fixed by this list, not by the order the styles were read in.
std::string fontStyleText(const Font& font) {
  std::string set;
  for (const auto& [on, name] :
       {std::pair{font.bold, "fsBold"}, {font.italic, "fsItalic"}, {font.underline, "fsUnderline"}})
    if (on) set += (set.empty() ? "" : ", ") + std::string(name);
  return "[" + set + "]";
}

std::string linesText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
  return text;
}

}  // namespace pp::resource
