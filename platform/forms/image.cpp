/*
 * Setters of a picture control: new bytes and changed display flags are all passed on under the
 * same tag, prop::picture.
 */
#include "forms/image.h"

namespace pp {

Image::Image(Component* owner) : Control(owner) {}

// Notifies on each call, without comparing the bytes.
void Image::setPicture(std::string bytes) {
  picture_ = std::move(bytes);
  changed(prop::picture);
}

void Image::setStretch(bool on) { update(stretch_, on, prop::picture); }

void Image::setCenter(bool on) { update(center_, on, prop::picture); }

void Image::setTransparent(bool on) { update(transparent_, on, prop::picture); }

}  // namespace pp
