/*
 * Constructors clear each container's tab stop, and the panel's setters all go through the
 * inherited update() with prop::state instead of assigning their fields directly, as a new setter
 * should too.
 */
#include "forms/panels.h"

namespace pp {

Panel::Panel(Component* owner) : WinControl(owner) { setTabStop(false); }

void Panel::setAlignment(Alignment a) { update(alignment_, a, prop::state); }

void Panel::setBevelInner(Bevel b) { update(bevelInner_, b, prop::state); }

void Panel::setBevelOuter(Bevel b) { update(bevelOuter_, b, prop::state); }

void Panel::setBevelWidth(int w) { update(bevelWidth_, w, prop::state); }

GroupBox::GroupBox(Component* owner) : WinControl(owner) { setTabStop(false); }

ScrollBox::ScrollBox(Component* owner) : WinControl(owner) {
  setTabStop(false);
  setColor(colors::btnFace);
}

}  // namespace pp
