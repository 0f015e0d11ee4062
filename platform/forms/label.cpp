#include "forms/label.h"

namespace pp {

Label::Label(Component* owner) : Control(owner) {}

void Label::setAlignment(Alignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  changed(prop::state);
}

void Label::setLayout(TextLayout l) {
  if (l == layout_) return;
  layout_ = l;
  changed(prop::state);
}

void Label::setWordWrap(bool on) {
  if (on == wordWrap_) return;
  wordWrap_ = on;
  changed(prop::state);
}

void Label::setTransparent(bool on) {
  if (on == transparent_) return;
  transparent_ = on;
  changed(prop::color);
}

}  // namespace pp
