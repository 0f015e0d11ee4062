/*
 * Label setters that pass field, new value and tag to update(): transparency goes under
 * prop::color, the others under prop::state.
 */
#include "forms/label.h"

namespace pp {

Label::Label(Component* owner) : Control(owner) {}

void Label::setAlignment(Alignment a) { update(alignment_, a, prop::state); }

void Label::setLayout(TextLayout l) { update(layout_, l, prop::state); }

void Label::setWordWrap(bool on) { update(wordWrap_, on, prop::state); }

void Label::setTransparent(bool on) { update(transparent_, on, prop::color); }

}  // namespace pp
