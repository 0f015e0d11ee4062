#pragma once
// A picture (bytes as the form resource holds them, e.g. a bitmap); the
// check column pictures are images of this kind.
#include <string>

#include "forms/control.h"

namespace pp {

class Image : public Control {
 public:
  explicit Image(Component* owner = nullptr);
  std::string_view className() const override { return "TImage"; }

  const std::string& picture() const { return picture_; }
  void setPicture(std::string bytes);
  bool stretch() const { return stretch_; }
  void setStretch(bool on);
  bool center() const { return center_; }
  void setCenter(bool on);
  bool transparent() const { return transparent_; }
  void setTransparent(bool on);

 private:
  std::string picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
};

}  // namespace pp
