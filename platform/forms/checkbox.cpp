/*
 * Both controls fire their click from the state setter, so program and user changes take one path.
 * User input first asks beginUserEdit and reports through userEdited afterwards.
 */
#include "forms/checkbox.h"

namespace pp {

// --------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Component* owner) : WinControl(owner) {}

void CheckBox::setState(CheckState s) {
  // Setting the same state again fires nothing.
  if (s == state_) return;
  state_ = s;
  changed(prop::checked);
  click();
}

void CheckBox::setAlignment(Alignment a) { update(alignment_, a, prop::state); }

CheckState CheckBox::nextState() const {
  switch (state_) {
    case CheckState::Unchecked:
      return CheckState::Checked;
    case CheckState::Checked:
      // With allowGrayed_ the cycle is unchecked, checked, grayed, unchecked; without it grayed is
      // left out.
      return allowGrayed_ ? CheckState::Grayed : CheckState::Unchecked;
    case CheckState::Grayed:
      return CheckState::Unchecked;
  }
  return CheckState::Unchecked;
}

void CheckBox::userClick() {
  if (!beginUserEdit()) return;
  setState(nextState());
  userEdited();
}

void CheckBox::applyChar(char32_t& ch) {
  if (ch == U' ') userClick();
}

// ------------------------------------------------------------ RadioButton

RadioButton::RadioButton(Component* owner) : WinControl(owner) {}

void RadioButton::setChecked(bool on) {
  if (on == checked_) return;
  checked_ = on;
  if (on && parent()) {
    for (Control* c : parent()->controls()) {
      auto* r = dynamic_cast<RadioButton*>(c);
      // Unchecking a sibling fires no click, so one choice gives a single OnClick, run when the
      // others are already clear.
      if (r && r != this) r->setChecked(false);
    }
  }
  changed(prop::checked);
  if (on) click();
}

void RadioButton::setAlignment(Alignment a) { update(alignment_, a, prop::state); }

void RadioButton::userClick() {
  // A checked button stays checked; the click still fires, but no edit is begun.
  if (checked_) {
    click();
    return;
  }
  if (!beginUserEdit()) return;
  setChecked(true);
  userEdited();
}

void RadioButton::applyChar(char32_t& ch) {
  if (ch == U' ') userClick();
}

}  // namespace pp
