#pragma once
// Check box and radio button. Changing the check mark fires OnClick, by
// program as by the user (handlers that must not react to the program's
// own changes keep a flag). A user's click or Space toggles through the
// beginUserEdit/userEdited hooks.
#include "forms/control.h"

namespace pp {

enum class CheckState { Unchecked, Checked, Grayed };

class CheckBox : public WinControl {
 public:
  explicit CheckBox(Component* owner = nullptr);
  std::string_view className() const override { return "TCheckBox"; }

  bool checked() const { return state_ == CheckState::Checked; }
  void setChecked(bool on) { setState(on ? CheckState::Checked : CheckState::Unchecked); }
  CheckState state() const { return state_; }
  void setState(CheckState s);
  bool allowGrayed() const { return allowGrayed_; }
  void setAllowGrayed(bool on) { allowGrayed_ = on; }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);

  // The user toggles the box (click or Space).
  void userClick() override;
  bool focusOnClick() const override { return canFocus(); }
  void applyChar(char32_t& ch) override;

 protected:
  // The state the user's toggle leads to.
  CheckState nextState() const;

 private:
  CheckState state_ = CheckState::Unchecked;
  bool allowGrayed_ = false;
  Alignment alignment_ = Alignment::RightJustify;
};

// Checking a radio button unchecks the radio buttons sharing its parent.
class RadioButton : public WinControl {
 public:
  explicit RadioButton(Component* owner = nullptr);
  std::string_view className() const override { return "TRadioButton"; }

  bool checked() const { return checked_; }
  // Fires OnClick when the button becomes checked.
  void setChecked(bool on);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);

  void userClick() override;
  bool focusOnClick() const override { return canFocus(); }
  void applyChar(char32_t& ch) override;

 private:
  bool checked_ = false;
  Alignment alignment_ = Alignment::RightJustify;
};

}  // namespace pp
