#pragma once
// Push button (takes the focus, may end a modal form with its
// ModalResult) and speed button (a tool-bar button that never takes the
// focus; flat look, glyph, optional down state within a group).
#include <string>

#include "forms/control.h"
#include "forms/form.h"

namespace pp {

class Button : public WinControl {
 public:
  explicit Button(Component* owner = nullptr);
  std::string_view className() const override { return "TButton"; }

  ModalResult modalResult() const { return modalResult_; }
  void setModalResult(ModalResult r) { modalResult_ = r; }
  // Enter / Escape on the form click it (the form remembers it).
  void setDefault(bool on);
  void setCancel(bool on);

  // OnClick, then (unless it raised) the form's ModalResult when the
  // button has one.
  void click() override;
  bool focusOnClick() const override { return canFocus(); }
  void applyChar(char32_t& ch) override;  // Space clicks

 private:
  ModalResult modalResult_ = ModalResult::None;
};

class SpeedButton : public Control {
 public:
  explicit SpeedButton(Component* owner = nullptr);
  std::string_view className() const override { return "TSpeedButton"; }

  bool flat() const { return flat_; }
  void setFlat(bool on);
  // Picture bytes as the form resource holds them.
  const std::string& glyph() const { return glyph_; }
  void setGlyph(std::string bytes);
  int numGlyphs() const { return numGlyphs_; }
  void setNumGlyphs(int n) { numGlyphs_ = n; }
  int groupIndex() const { return groupIndex_; }
  void setGroupIndex(int g) { groupIndex_ = g; }
  bool down() const { return down_; }
  void setDown(bool on);
  void setAllowAllUp(bool on) { allowAllUp_ = on; }

  void userClick() override;  // a grouped button goes down first

 private:
  bool flat_ = false;
  std::string glyph_;
  int numGlyphs_ = 1;
  int groupIndex_ = 0;
  bool down_ = false;
  bool allowAllUp_ = false;
};

}  // namespace pp
