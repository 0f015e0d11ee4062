#pragma once
// Colour values of the model (0x00BBGGRR or a system colour) as Qt colours.
#include <QColor>

#include "forms/color.h"

namespace pp::gui {

QColor toQColor(Color c);
Color fromQColor(const QColor& c);

}  // namespace pp::gui
