/*
 * Turns a plain Enter into a move to the next control of the form.
 */
#include "host/form_keys.h"

#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/memo.h"

namespace pp::host {

bool enterAsTab(Form& form, Key& key, ShiftState shift) {
  if (key != keys::enter || !shift.none()) return false;
  WinControl* active = form.activeControl();
  // Grids are matched by exact class name, memos and buttons by type, derived classes included.
  if (!active || active->className() == "TDBGrid" || dynamic_cast<Memo*>(active) || dynamic_cast<Button*>(active))
    return false;
  key = keys::none;
  form.selectNext(active, true, true);
  return true;
}

}  // namespace pp::host
