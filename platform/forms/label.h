/*
 * Holds the display settings of a text label and the control linked to it. Alignment, layout, word
 * wrap and transparency are set through update() in the source file, while the two inline setters
 * just store their value.
 */
#pragma once
// A static text. It never takes the focus; FocusControl names the control
// its accelerator would focus.
#include "forms/control.h"

namespace pp {

enum class TextLayout { Top, Center, Bottom };

class Label : public Control {
 public:
  explicit Label(Component* owner = nullptr);
  std::string_view className() const override { return "TLabel"; }

  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  TextLayout layout() const { return layout_; }
  void setLayout(TextLayout l);
  bool autoSize() const { return autoSize_; }
  // Stores the flag without a notification from here.
  void setAutoSize(bool on) { autoSize_ = on; }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  bool transparent() const { return transparent_; }
  void setTransparent(bool on);
  WinControl* focusControl() const { return focusControl_; }
  void setFocusControl(WinControl* c) { focusControl_ = c; }

 private:
  Alignment alignment_ = Alignment::LeftJustify;
  TextLayout layout_ = TextLayout::Top;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
  // Not owned: the label only keeps the pointer, and null means that no control is linked.
  WinControl* focusControl_ = nullptr;
};

}  // namespace pp
