/*
 * Splits model colours into red, green and blue from the lowest byte up: a resolved 0x00FF8000
 * becomes red 0, green 128, blue 255.
 */
#include "qt_color.h"

namespace pp::gui {

QColor toQColor(Color c) {
  const Color v = colorToRgb(c);
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

Color fromQColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

void setTextColor(QPalette& palette, QPalette::ColorRole role, Color c) {
  const QColor color = toQColor(c);
  palette.setColor(QPalette::Active, role, color);
  palette.setColor(QPalette::Inactive, role, color);
}

}  // namespace pp::gui
