#include "forms/keys.h"

namespace pp {

Key keyForChar(char32_t ch) {
  if (ch >= U'a' && ch <= U'z') return Key(ch - U'a' + U'A');
  if ((ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9')) return Key(ch);
  switch (ch) {
    case U' ': return keys::space;
    case U'\r':
    case U'\n': return keys::enter;
    case U'\t': return keys::tab;
    case U'\b': return keys::backspace;
    case 27: return keys::escape;
    default: return keys::oem;
  }
}

char32_t charForKey(Key key, ShiftState shift) {
  if (shift.alt) return 0;
  switch (key) {
    case keys::space: return U' ';
    case keys::enter: return shift.ctrl ? chars::lineFeed : chars::enter;
    case keys::backspace: return shift.ctrl ? 0 : chars::backspace;
    case keys::escape: return chars::escape;
    case keys::tab: return shift.ctrl ? 0 : chars::tab;
    default: break;
  }
  if (shift.ctrl) return 0;
  if (key >= 'A' && key <= 'Z') return shift.shift ? char32_t(key) : char32_t(key - 'A' + 'a');
  if (key >= '0' && key <= '9' && !shift.shift) return char32_t(key);
  return 0;
}

}  // namespace pp
