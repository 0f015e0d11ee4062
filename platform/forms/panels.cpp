#include "forms/panels.h"

namespace pp {

Panel::Panel(Component* owner) : WinControl(owner) { setTabStop(false); }

void Panel::setAlignment(Alignment a) { update(alignment_, a, prop::state); }

void Panel::setBevelInner(Bevel b) { update(bevelInner_, b, prop::state); }

void Panel::setBevelOuter(Bevel b) { update(bevelOuter_, b, prop::state); }

void Panel::setBevelWidth(int w) { update(bevelWidth_, w, prop::state); }

void Panel::setParentColor(bool on) { update(parentColor_, on, prop::color); }

GroupBox::GroupBox(Component* owner) : WinControl(owner) { setTabStop(false); }

ScrollBox::ScrollBox(Component* owner) : WinControl(owner) {
  setTabStop(false);
  setColor(colors::btnFace);
}

void ScrollBox::scrollTo(int x, int y) {
  if (x == scrollX_ && y == scrollY_) return;
  scrollX_ = x;
  scrollY_ = y;
  changed(prop::bounds);
}

}  // namespace pp
