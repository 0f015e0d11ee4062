#include "host/form_keys.h"

#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/memo.h"
#include "forms/menu.h"

namespace pp::host {
namespace {

std::string keyName(Key key) {
  if (key >= keys::f1 && key <= keys::f12) {
    std::string name(1, 'F');
    name += std::to_string(key - keys::f1 + 1);
    return name;
  }
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  switch (key) {
    case keys::enter: return "Enter";
    case keys::escape: return "Esc";
    case keys::del: return "Del";
    case keys::insert: return "Ins";
    case keys::space: return "Space";
  }
  return {};
}

}  // namespace

std::string shortCutText(Key key, ShiftState shift) {
  const std::string name = keyName(key);
  if (name.empty()) return {};
  std::string text;
  if (shift.ctrl) text += "Ctrl+";
  if (shift.shift) text += "Shift+";
  if (shift.alt) text += "Alt+";
  text += name;
  return text;
}

bool dispatchShortCut(MainMenu& menu, Key& key, ShiftState shift) {
  MenuItem* item = findShortCutItem(&menu, menu, {key, shift});
  if (!item) return false;
  key = keys::none;
  item->click();
  return true;
}

bool enterAsTab(Form& form, Key& key, ShiftState shift) {
  if (key != keys::enter || !shift.none()) return false;
  WinControl* active = form.activeControl();
  if (!active || active->className() == "TDBGrid" || dynamic_cast<Memo*>(active) || dynamic_cast<Button*>(active))
    return false;
  key = keys::none;
  form.selectNext(active, true, true);
  return true;
}

}  // namespace pp::host
