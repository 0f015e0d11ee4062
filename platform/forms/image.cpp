#include "forms/image.h"

namespace pp {

Image::Image(Component* owner) : Control(owner) {}

void Image::setPicture(std::string bytes) {
  picture_ = std::move(bytes);
  changed(prop::picture);
}

void Image::setStretch(bool on) {
  if (on == stretch_) return;
  stretch_ = on;
  changed(prop::picture);
}

void Image::setCenter(bool on) {
  if (on == center_) return;
  center_ = on;
  changed(prop::picture);
}

void Image::setTransparent(bool on) {
  if (on == transparent_) return;
  transparent_ = on;
  changed(prop::picture);
}

}  // namespace pp
