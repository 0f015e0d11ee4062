#pragma once
// The frame of group boxes and radio groups as the resources were laid out
// for: the line runs through the middle of the title, so controls placed a
// little below the top sit inside the frame, not on it.
#include <QGroupBox>

namespace pp::gui {

class FrameBox : public QGroupBox {
 public:
  explicit FrameBox(QWidget* parent) : QGroupBox(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pp::gui
