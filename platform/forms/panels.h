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

 private:
  Alignment alignment_ = Alignment::Center;
  Bevel bevelInner_ = Bevel::None;
  Bevel bevelOuter_ = Bevel::Raised;
  int bevelWidth_ = 1;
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
};

}  // namespace pp
