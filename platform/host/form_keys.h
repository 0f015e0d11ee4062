#pragma once
// Keyboard rules the host's base forms share: menu shortcuts and Enter
// moving to the next field.
#include <string>

#include "forms/keys.h"

namespace pp {
class Form;
class MainMenu;
}

namespace pp::host {

// The shortcut text of a key stroke as menu items write it ("F2",
// "Ctrl+F5", "Shift+Del", "Ctrl+L"); empty for keys without one.
std::string shortCutText(Key key, ShiftState shift);

// Clicks the usable item of `menu` whose shortcut is this key stroke and
// drops the key; false (key untouched) when no usable item has it.
bool dispatchShortCut(MainMenu& menu, Key& key, ShiftState shift);

// Enter without modifiers in a field moves the focus to the next field in
// tab order, as users of the suite expect; grids, memos and buttons keep
// their own Enter. Drops the key when it moved the focus.
bool enterAsTab(Form& form, Key& key, ShiftState shift);

}  // namespace pp::host
