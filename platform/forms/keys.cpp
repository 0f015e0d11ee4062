/*
 * Converts between shortcut texts, key codes and characters. parseShortCut() strips the modifiers
 * and leaves the last part to namedKey(), while keyForChar() and charForKey() map typed characters
 * to keys and back. That mapping loses information: 'a' and 'A' share a key, and characters
 * without a key become keys::oem, for which charForKey() gives 0.
 */
#include "forms/keys.h"

#include "forms/component.h"  // sameName

namespace pp {
namespace {

// Needs a non-empty name, since it reads the first character; parseShortCut() makes sure of that.
Key namedKey(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    if (c >= 'a' && c <= 'z') return Key(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return Key(c);
    return keys::none;
  }
  // F-keys are computed, not listed: "F12" gives 112 + 12 - 1 = 123, which is keys::f12. "F0" and
  // "F13" give none.
  if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return keys::none;
      n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 12 ? Key(keys::f1 + n - 1) : keys::none;
  }
  static const struct {
    const char* name;
    Key key;
  } names[] = {
      {"Enter", keys::enter},
      {"Return", keys::enter},
      {"Esc", keys::escape},
      {"Escape", keys::escape},
      {"Del", keys::del},
      {"Delete", keys::del},
      {"Ins", keys::insert},
      {"Insert", keys::insert},
      {"Space", keys::space},
      {"Tab", keys::tab},
      {"Backspace", keys::backspace},
      {"BkSp", keys::backspace},
      {"Home", keys::home},
      {"End", keys::end},
      {"PgUp", keys::pageUp},
      {"PageUp", keys::pageUp},
      {"PgDn", keys::pageDown},
      {"PageDown", keys::pageDown},
      {"Up", keys::up},
      {"Down", keys::down},
      {"Left", keys::left},
      {"Right", keys::right},
  };
  for (const auto& n : names)
    if (sameName(name, n.name)) return n.key;
  return keys::none;
}

}  // namespace

KeyStroke parseShortCut(std::string_view text) {
  KeyStroke stroke;
  // Each round removes one modifier: "Ctrl+Shift+F5" becomes "Shift+F5", then "F5". Searching from
  // position 1 keeps a leading '+' from counting as a separator after an empty modifier.
  for (std::size_t plus; (plus = text.find('+', 1)) != std::string_view::npos; text.remove_prefix(plus + 1)) {
    const std::string_view modifier = text.substr(0, plus);
    if (sameName(modifier, "Ctrl") || sameName(modifier, "Control"))
      stroke.shift.ctrl = true;
    else if (sameName(modifier, "Shift"))
      stroke.shift.shift = true;
    else if (sameName(modifier, "Alt"))
      stroke.shift.alt = true;
    else
      return {};
  }
  // Catches both an empty text and one that ends after a modifier, such as "Ctrl+".
  if (text.empty()) return {};
  stroke.key = namedKey(text);
  return stroke.key == keys::none ? KeyStroke{} : stroke;
}

Key keyForChar(char32_t ch) {
  if (ch >= U'a' && ch <= U'z') return Key(ch - U'a' + U'A');
  if ((ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9')) return Key(ch);
  switch (ch) {
    case U' ':
      return keys::space;
    case U'\r':
    case U'\n':
      return keys::enter;
    case U'\t':
      return keys::tab;
    case U'\b':
      return keys::backspace;
    case 27:
      return keys::escape;
    default:
      return keys::oem;
  }
}

char32_t charForKey(Key key, ShiftState shift) {
  if (shift.alt) return 0;
  switch (key) {
    case keys::space:
      return U' ';
    case keys::enter:
      // Ctrl+Enter gives character 10 where plain Enter gives 13.
      return shift.ctrl ? chars::lineFeed : chars::enter;
    case keys::backspace:
      return shift.ctrl ? 0 : chars::backspace;
    case keys::escape:
      return chars::escape;
    case keys::tab:
      return shift.ctrl ? 0 : chars::tab;
    default:
      break;
  }
  // Comes after the switch so that Space, Enter and Escape keep their characters with Ctrl, while
  // letters and digits lose theirs.
  if (shift.ctrl) return 0;
  if (key >= 'A' && key <= 'Z') return shift.shift ? char32_t(key) : char32_t(key - 'A' + 'a');
  if (key >= '0' && key <= '9' && !shift.shift) return char32_t(key);
  return 0;
}

}  // namespace pp
