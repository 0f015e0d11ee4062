#pragma once
// The 16 by 16 pictures of the check columns: a ticked and an empty box,
// drawn here because the pictures of the original resources do not exist.
// The background is transparent, so a cell's colour shows around the box.
#include <QImage>

namespace pp::gui {

constexpr int checkPictureSize = 16;

QImage checkedPicture();
QImage uncheckedPicture();
// The picture of a flag: checked for true.
inline QImage checkPicture(bool checked) { return checked ? checkedPicture() : uncheckedPicture(); }

}  // namespace pp::gui
