/*
 * Adds multi-line behaviour to Edit. The text stays one string, which is split or joined at line
 * breaks on request, and Enter and Tab become text according to two settings.
 */
#include "forms/memo.h"

namespace pp {

Memo::Memo(Component* owner) : Edit(owner) { setAutoSelect(false); }

std::vector<std::string> Memo::lines() const {
  std::vector<std::string> out;
  const std::string t = text();
  if (t.empty()) return out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '\n') continue;
    std::size_t end = i > start && t[i - 1] == '\r' ? i - 1 : i;
    out.push_back(t.substr(start, end - start));
    start = i + 1;
  }
  // A final break adds no empty line: "a\r\n" gives one line, "a\r\n\r\n" gives "a" and "".
  if (start < t.size()) out.push_back(t.substr(start));
  return out;
}

void Memo::setLines(const std::vector<std::string>& lines) {
  std::string t;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) t += "\r\n";
    t += lines[i];
  }
  setText(t);
}

void Memo::setScrollBars(ScrollBars s) { update(scrollBars_, s, prop::state); }

void Memo::setWordWrap(bool on) { update(wordWrap_, on, prop::state); }

bool Memo::wantsKey(Key key, ShiftState shift) const {
  if (key == keys::enter) return wantReturns_ || shift.ctrl;
  if (key == keys::tab) return wantTabs_ && !shift.ctrl;
  return false;
}

void Memo::applyChar(char32_t& ch) {
  if (ch == chars::enter || ch == chars::lineFeed) {
    // A line feed breaks the line even with wantReturns_ off, as wantsKey() likewise accepts Enter
    // with Ctrl.
    if (wantReturns_ || ch == chars::lineFeed) userInsert("\r\n");
    return;
  }
  if (ch == chars::tab) {
    if (wantTabs_) userInsert("\t");
    return;
  }
  Edit::applyChar(ch);
}

}  // namespace pp
