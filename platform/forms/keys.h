#pragma once
// Virtual keys and modifier state of the key pipeline. The values are those
// of the desktop's virtual key codes, so handlers compare with the usual
// numbers ('A' for the A key, 0 for a dropped key).
#include <cstdint>
#include <string_view>

namespace pp {

using Key = std::uint16_t;

namespace keys {
constexpr Key none = 0;
constexpr Key backspace = 8;
constexpr Key tab = 9;
constexpr Key enter = 13;
constexpr Key shift = 16;
constexpr Key control = 17;
constexpr Key alt = 18;
constexpr Key escape = 27;
constexpr Key space = 32;
constexpr Key pageUp = 33;
constexpr Key pageDown = 34;
constexpr Key end = 35;
constexpr Key home = 36;
constexpr Key left = 37;
constexpr Key up = 38;
constexpr Key right = 39;
constexpr Key down = 40;
constexpr Key insert = 45;
constexpr Key del = 46;
// '0'..'9' and 'A'..'Z' are their ASCII codes.
constexpr Key f1 = 112;
constexpr Key f2 = 113;
constexpr Key f3 = 114;
constexpr Key f4 = 115;
constexpr Key f5 = 116;
constexpr Key f6 = 117;
constexpr Key f7 = 118;
constexpr Key f8 = 119;
constexpr Key f9 = 120;
constexpr Key f10 = 121;
constexpr Key f11 = 122;
constexpr Key f12 = 123;
// A character key without a key code of its own (accented letters,
// punctuation): its character still arrives in OnKeyPress.
constexpr Key oem = 0xE5;
}  // namespace keys

// Characters of OnKeyPress are code points; 0 drops the key.
namespace chars {
constexpr char32_t none = 0;
constexpr char32_t backspace = 8;
constexpr char32_t tab = 9;
constexpr char32_t lineFeed = 10;
constexpr char32_t enter = 13;
constexpr char32_t escape = 27;
}  // namespace chars

struct ShiftState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;

  bool none() const { return !shift && !ctrl && !alt; }
  bool ctrlOnly() const { return ctrl && !shift && !alt; }
  bool shiftOnly() const { return shift && !ctrl && !alt; }
  friend bool operator==(const ShiftState&, const ShiftState&) = default;

  static constexpr ShiftState withShift() { return {true, false, false}; }
  static constexpr ShiftState withCtrl() { return {false, true, false}; }
  static constexpr ShiftState withAlt() { return {false, false, true}; }
};

// A key with its modifiers; key none for no stroke.
struct KeyStroke {
  Key key = keys::none;
  ShiftState shift;
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Reads a shortcut as menu items write it: modifiers "Ctrl+", "Shift+",
// "Alt+" in any order, then a letter or digit, "F1".."F12", "Enter", "Esc",
// "Del", "Ins", "Space", "Tab", "Backspace", "Home", "End", "PgUp", "PgDn",
// "Up", "Down", "Left" or "Right" (any case; the usual long names too). An
// empty or unknown text gives no stroke.
KeyStroke parseShortCut(std::string_view text);

// The key that types `ch` ('a' -> 'A', '1' -> '1', ' ' -> space, Enter,
// Backspace ...); keys::oem for characters without a key of their own.
Key keyForChar(char32_t ch);
// The character a key produces when pressed with `shift`, or 0 when it
// produces none (arrows, Delete, F-keys, Ctrl/Alt chords other than Space
// and Enter).
char32_t charForKey(Key key, ShiftState shift);

}  // namespace pp
