/*
 * Each call appends one operation in call order; fills and texts copy the brush or font colour set
 * at that moment, so later colour changes leave them alone.
 */
#include "forms/grid/grid_canvas.h"

namespace pp {

void GridCanvas::fillRect(const Rect& r) {
  DrawOp op;
  op.kind = DrawOp::Kind::FillRect;
  op.rect = r;
  op.color = brushColor;
  ops_.push_back(op);
}

void GridCanvas::drawImage(const Rect& dest, const Image& image, Color transparent) {
  DrawOp op;
  op.kind = DrawOp::Kind::DrawImage;
  op.rect = dest;
  // Only the address is kept, so the image must outlive the recorded operation.
  op.image = &image;
  op.transparent = transparent;
  ops_.push_back(op);
}

void GridCanvas::textRect(const Rect& r, const std::string& text) {
  DrawOp op;
  op.kind = DrawOp::Kind::Text;
  op.rect = r;
  op.color = fontColor;
  op.text = text;
  ops_.push_back(op);
}

}  // namespace pp
