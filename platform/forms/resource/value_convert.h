#pragma once
// Conversions of resource values into the model's types, shared by the
// property setters of every registered class.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/color.h"
#include "forms/control.h"
#include "forms/resource/resource_value.h"

namespace pp::resource {

// An identifier from a fixed list: enumValue(v, {{"alTop", Align::Top}, ...}).
template <class E>
E enumValue(const Value& v, std::initializer_list<std::pair<const char*, E>> names) {
  const std::string& id = v.asIdentifier();
  for (const auto& [name, value] : names)
    if (id == name) return value;
  throw std::invalid_argument("valor desconhecido '" + id + "'");
}

// True when the set holds `name`; every member must be one of `known`.
bool setHas(const Value& v, const char* name, std::initializer_list<const char*> known);

// clBtnFace, $00BBGGRR or a decimal value.
Color colorValue(const Value& v);
Align alignValue(const Value& v);
Alignment alignmentValue(const Value& v);
// Font.Style = [fsBold, fsItalic, fsUnderline, fsStrikeOut]
void applyFontStyle(Font& font, const Value& v);
// Anchors = [akLeft, akTop, akRight, akBottom]
Anchors anchorsValue(const Value& v);
// Font.Height is negative pixels at 96 dpi; the model keeps points.
int fontSizeFromHeight(const Value& v);
// The bytes of a `{ hex }` value.
const std::string& binaryOf(const Value& v);
// A text or a list of texts written as one value (Lines.Strings, Items.Strings).
std::string joinedLines(const Value& v);

// --- the same values read back as text, for the getters.
std::string boolText(bool on);  // "True" / "False"
// "[fsBold, fsItalic]", "[]" for none.
std::string fontStyleText(const Font& font);
// One item a line.
std::string linesText(const std::vector<std::string>& lines);

}  // namespace pp::resource
