#include "frame_box.h"

#include <QPainter>

#include "view/widget_font.h"

namespace pp::gui {

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics m(font());
  // The title's line keeps room above it for the accents of capitals.
  const int lift = accentOverhang(font(), devicePixelRatioF());
  const int middle = lift + m.height() / 2;
  const QRect frame = rect().adjusted(0, middle, -1, -1);
  p.setPen(palette().color(QPalette::Dark));
  p.drawRect(frame.adjusted(0, 0, -1, -1));
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(frame.adjusted(1, 1, 0, 0));
  if (title().isEmpty()) return;
  const QRect text(8, lift, m.horizontalAdvance(title()) + 4, m.height());
  p.fillRect(text, palette().color(QPalette::Window));
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  // Drawn from its baseline: a text rectangle would clip the accents.
  p.drawText(QPointF(text.left() + 2, lift + m.ascent()), title());
}

}  // namespace pp::gui
