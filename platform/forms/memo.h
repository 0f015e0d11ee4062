#pragma once
// Multi-line text: Enter breaks the line (stored as CR LF, as typed on the
// desktop); the maximum length counts every character, breaks included.
#include <string>
#include <vector>

#include "forms/edit.h"

namespace pp {

enum class ScrollBars { None, Horizontal, Vertical, Both };

class Memo : public Edit {
 public:
  explicit Memo(Component* owner = nullptr);
  std::string_view className() const override { return "TMemo"; }

  // The text split at line breaks (CR LF or LF).
  std::vector<std::string> lines() const;
  void setLines(const std::vector<std::string>& lines);
  ScrollBars scrollBars() const { return scrollBars_; }
  void setScrollBars(ScrollBars s);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  void setWantReturns(bool on) { wantReturns_ = on; }
  void setWantTabs(bool on) { wantTabs_ = on; }

  bool wantsKey(Key key, ShiftState shift) const override;
  void applyChar(char32_t& ch) override;

 protected:
  bool multiLine() const override { return true; }

 private:
  ScrollBars scrollBars_ = ScrollBars::None;
  bool wordWrap_ = true;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
};

}  // namespace pp
