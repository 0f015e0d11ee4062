#include "forms/panels.h"

namespace pp {

Panel::Panel(Component* owner) : WinControl(owner) { setTabStop(false); }

void Panel::setAlignment(Alignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  changed(prop::state);
}

void Panel::setBevelInner(Bevel b) {
  if (b == bevelInner_) return;
  bevelInner_ = b;
  changed(prop::state);
}

void Panel::setBevelOuter(Bevel b) {
  if (b == bevelOuter_) return;
  bevelOuter_ = b;
  changed(prop::state);
}

void Panel::setBevelWidth(int w) {
  if (w == bevelWidth_) return;
  bevelWidth_ = w;
  changed(prop::state);
}

void Panel::setParentColor(bool on) {
  if (on == parentColor_) return;
  parentColor_ = on;
  changed(prop::color);
}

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
