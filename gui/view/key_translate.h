#pragma once
// Qt key events as the model's keys: virtual key, shift state and the
// typed text.
#include <QKeyEvent>
#include <string>

#include "forms/keys.h"

namespace pp::gui {

struct TranslatedKey {
  Key key = keys::none;
  ShiftState shift;
  std::string text;  // what the key types (UTF-8), empty for keys that type nothing
};

TranslatedKey translateKey(const QKeyEvent& event);

}  // namespace pp::gui
