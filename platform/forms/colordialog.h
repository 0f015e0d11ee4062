#pragma once
// The colour dialog component: Execute asks the installed colour picker;
// Color keeps the chosen colour, or the initial one when cancelled. OnShow
// and OnClose run around the dialog.
#include <functional>

#include "forms/color.h"
#include "forms/component.h"

namespace pp {

class ColorDialog : public Component {
 public:
  using Handler = std::function<void(ColorDialog& sender)>;

  explicit ColorDialog(Component* owner = nullptr) : Component(owner) {}
  std::string_view className() const override { return "TColorDialog"; }

  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  // True when the user accepted a colour.
  bool execute();

  Handler onShow;
  Handler onClose;

 private:
  Color color_ = colors::black;
};

// The select-directory dialog: true with the chosen directory when
// accepted; `directory` unchanged otherwise.
bool selectDirectory(const std::string& caption, std::string& directory, bool allowNew);

}  // namespace pp
