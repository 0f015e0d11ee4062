/*
 * Paints the empty and the ticked box with QPainter, each once on first use, and hands out copies
 * of the kept image. The tick is drawn over the empty box, so the two pictures line up.
 */
#include "check_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace pp::gui {
namespace {

QImage emptyBox() {
  QImage image(checkPictureSize, checkPictureSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.setBrush(Qt::white);
  // The outline covers one pixel more than the given width: at size 16 it runs from pixel 1 to 14.
  p.drawRect(1, 1, checkPictureSize - 3, checkPictureSize - 3);
  return image;
}

}  // namespace

QImage uncheckedPicture() {
  static const QImage image = emptyBox();
  return image;
}

QImage checkedPicture() {
  static const QImage image = [] {
    QImage box = emptyBox();
    QPainter p(&box);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(QColor(0x00, 0x70, 0x20), 2.2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath tick;
    tick.moveTo(3.8, 8.2);
    tick.lineTo(6.6, 11.0);
    tick.lineTo(12.2, 4.6);
    p.drawPath(tick);
    return box;
  }();
  return image;
}

}  // namespace pp::gui
