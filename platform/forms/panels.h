#pragma once
// Containers: panel (a caption and a colour, also used as a colour sample),
// group box (a captioned frame) and scroll box.
#include "forms/control.h"

namespace pp {

enum class Bevel { None, Lowered, Raised };

class Panel : public WinControl {
 public:
  explicit Panel(Component* owner = nullptr);
  std::string_view className() const override { return "TPanel"; }

  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  Bevel bevelInner() const { return bevelInner_; }
  void setBevelInner(Bevel b);
  Bevel bevelOuter() const { return bevelOuter_; }
  void setBevelOuter(Bevel b);
  int bevelWidth() const { return bevelWidth_; }
  void setBevelWidth(int w);
  bool parentColor() const { return parentColor_; }
  void setParentColor(bool on);

 private:
  Alignment alignment_ = Alignment::Center;
  Bevel bevelInner_ = Bevel::None;
  Bevel bevelOuter_ = Bevel::Raised;
  int bevelWidth_ = 1;
  bool parentColor_ = false;
};

class GroupBox : public WinControl {
 public:
  explicit GroupBox(Component* owner = nullptr);
  std::string_view className() const override { return "TGroupBox"; }
};

class ScrollBox : public WinControl {
 public:
  explicit ScrollBox(Component* owner = nullptr);
  std::string_view className() const override { return "TScrollBox"; }
  bool autoScroll() const { return autoScroll_; }
  void setAutoScroll(bool on) { autoScroll_ = on; }
  int scrollX() const { return scrollX_; }
  int scrollY() const { return scrollY_; }
  void scrollTo(int x, int y);

 private:
  bool autoScroll_ = true;
  int scrollX_ = 0, scrollY_ = 0;
};

}  // namespace pp
