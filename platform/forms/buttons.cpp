/*
 * Turns clicks into modal results for push buttons and into group state for speed buttons. The
 * default and cancel roles live in the form, so setting them does nothing while a button has no
 * form.
 */
#include "forms/buttons.h"

namespace pp {

// ----------------------------------------------------------------- Button

Button::Button(Component* owner) : WinControl(owner) {}

void Button::setDefault(bool on) {
  if (Form* f = form()) {
    if (on)
      f->setDefaultButton(this);
    else if (f->defaultButton() == this)
      f->setDefaultButton(nullptr);
  }
}

void Button::setCancel(bool on) {
  if (Form* f = form()) {
    if (on)
      f->setCancelButton(this);
    else if (f->cancelButton() == this)
      f->setCancelButton(nullptr);
  }
}

void Button::click() {
  // An error in the handler keeps a dialog open.
  Control::click();
  Form* f = form();
  if (f && modalResult_ != ModalResult::None) f->setModalResult(modalResult_);
}

void Button::applyChar(char32_t& ch) {
  if (ch == U' ') click();
}

// ------------------------------------------------------------ SpeedButton

SpeedButton::SpeedButton(Component* owner) : Control(owner) {}

void SpeedButton::setFlat(bool on) { update(flat_, on, prop::state); }

void SpeedButton::setGlyph(std::string bytes) {
  glyph_ = std::move(bytes);
  changed(prop::picture);
}

void SpeedButton::setDown(bool on) {
  if (on == down_) return;
  // Set before the siblings are released; their setDown(false) skips the loop, so the recursion
  // stops one level down.
  down_ = on;
  if (on && groupIndex_ != 0 && parent()) {
    for (Control* c : parent()->controls()) {
      auto* b = dynamic_cast<SpeedButton*>(c);
      if (b && b != this && b->groupIndex_ == groupIndex_) b->setDown(false);
    }
  }
  changed(prop::checked);
}

void SpeedButton::userClick() {
  // With allowAllUp_ a click on a pressed button raises it; without, it stays down and only the
  // click runs.
  if (groupIndex_ != 0) setDown(allowAllUp_ ? !down_ : true);
  click();
}

}  // namespace pp
