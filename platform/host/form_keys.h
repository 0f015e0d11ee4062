#pragma once
// Keyboard rule the host's base forms share: Enter moving to the next
// field. (Menu shortcuts are the form's own key pipeline.)
#include "forms/keys.h"

namespace pp {
class Form;
}

namespace pp::host {

// Enter without modifiers in a field moves the focus to the next field in
// tab order, as users of the suite expect; grids, memos and buttons keep
// their own Enter. Drops the key when it moved the focus.
bool enterAsTab(Form& form, Key& key, ShiftState shift);

}  // namespace pp::host
