/*
 * An edit box for whole numbers whose text is the only store of the value. value() parses the text
 * on each read and falls back to the minimum when it is no number, so typing may pass through
 * invalid states until doExit tidies it.
 */
#include "forms/spinedit.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

namespace pp {

SpinEdit::SpinEdit(Component* owner) : Edit(owner) { setText("0"); }

int SpinEdit::clamp(int v) const {
  // Equal bounds mean no limit.
  if (maxValue_ == minValue_) return v;
  // std::clamp needs ordered bounds; sorting them allows a minimum above the maximum, as can occur
  // between the two setters.
  return std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

void SpinEdit::setMinValue(int v) { minValue_ = v; }
void SpinEdit::setMaxValue(int v) { maxValue_ = v; }

bool SpinEdit::parse(long& v) const {
  const std::string t = text();
  const char* begin = t.c_str();
  while (*begin == ' ') ++begin;
  char* end = nullptr;
  errno = 0;
  v = std::strtol(begin, &end, 10);
  while (end && *end == ' ') ++end;
  if (errno == ERANGE) v = v < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  // long may be wider than int, so the result is narrowed to int range before callers cast it.
  v = std::clamp<long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  // Needs at least one digit and nothing but spaces after it: " 12 " parses, "12a" and "-" do not.
  return end != begin && end && *end == '\0';
}

int SpinEdit::value() const {
  long v = 0;
  return parse(v) ? clamp(int(v)) : minValue_;
}

void SpinEdit::doExit() {
  long v = 0;
  const bool number = parse(v);
  // Rewrites out-of-range numbers and non-numbers; an empty box stays empty, though value() reads
  // it as the minimum.
  if ((number && clamp(int(v)) != v) || (!number && !text().empty())) setValue(value());
  Edit::doExit();
}

void SpinEdit::setValue(int v) { setText(std::to_string(clamp(v))); }

void SpinEdit::applyKey(Key& key, ShiftState shift) {
  if (key == keys::up || key == keys::down) {
    if (readOnly() || !beginUserEdit()) return;
    // Stepping stops at the limits: with a range of 1 to 10, up at 10 stays 10.
    const int v = clamp(value() + (key == keys::up ? increment_ : -increment_));
    setEditTextRaw(toU32(std::to_string(v)), true);
    selectAll();
    return;
  }
  Edit::applyKey(key, shift);
}

void SpinEdit::applyChar(char32_t& ch) {
  // Codes below 32 pass so that control characters such as backspace reach Edit.
  const bool allowed = isDigit(ch) || ch == U'-' || ch == U'+' || ch < 32;
  if (!allowed) return;
  Edit::applyChar(ch);
}

}  // namespace pp
