#pragma once
// The small canvas a grid hands to its cell-drawing handler. It records
// what is drawn, so that the Qt view paints it and tests read it.
#include <string>
#include <vector>

#include "forms/color.h"

namespace pp {

class Image;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct DrawOp {
  enum class Kind { FillRect, DrawImage, Text };
  Kind kind = Kind::FillRect;
  Rect rect;                         // filled area, image destination, text box
  Color color = colors::white;       // fill colour, text colour
  const Image* image = nullptr;      // DrawImage
  Color transparent = colors::none;  // DrawImage: pixels of this colour are not copied
  std::string text;                  // Text
};

class GridCanvas {
 public:
  // The brush for fillRect; the grid sets it to the cell's background.
  Color brushColor = colors::window;
  Color fontColor = colors::windowText;

  void fillRect(const Rect& r);
  // Copies the picture of `image` into `dest` (scaled to it), leaving out
  // the pixels of colour `transparent`.
  void drawImage(const Rect& dest, const Image& image, Color transparent = colors::none);
  void textRect(const Rect& r, const std::string& text);

  const std::vector<DrawOp>& ops() const { return ops_; }
  void clear() { ops_.clear(); }

 private:
  std::vector<DrawOp> ops_;
};

}  // namespace pp
