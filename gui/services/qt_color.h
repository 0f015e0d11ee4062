#pragma once
// Colour values of the model (0x00BBGGRR or a system colour) as Qt colours.
#include <QColor>
#include <QPalette>

#include "forms/color.h"

namespace pp::gui {

QColor toQColor(Color c);
Color fromQColor(const QColor& c);
// A text colour of the model, for the enabled widget only: disabled, it
// shows the style's grey whatever its colour.
void setTextColor(QPalette& palette, QPalette::ColorRole role, Color c);

}  // namespace pp::gui
