#include "host/form_keys.h"

#include <cctype>

#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/memo.h"
#include "forms/menu.h"

namespace pp::host {
namespace {

std::string keyName(Key key) {
  if (key >= keys::f1 && key <= keys::f12) return "F" + std::to_string(key - keys::f1 + 1);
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

bool sameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Searches the menu's items, and the items its components own (a resource
// may attach an item to its menu by ownership only).
MenuItem* itemWithShortCut(const std::vector<MenuItem*>& items, const std::string& text);

MenuItem* ownedWithShortCut(const Component& owner, const std::string& text) {
  for (Component* c : owner.components())
    if (auto* item = dynamic_cast<MenuItem*>(c)) {
      if (!item->shortCut().empty() && sameText(item->shortCut(), text)) return item;
      if (MenuItem* sub = ownedWithShortCut(*item, text)) return sub;
    }
  return nullptr;
}

MenuItem* itemWithShortCut(const std::vector<MenuItem*>& items, const std::string& text) {
  for (MenuItem* item : items) {
    if (!item->shortCut().empty() && sameText(item->shortCut(), text)) return item;
    if (MenuItem* sub = itemWithShortCut(item->items(), text)) return sub;
  }
  return nullptr;
}

}  // namespace

std::string shortCutText(Key key, ShiftState shift) {
  const std::string name = keyName(key);
  if (name.empty()) return {};
  std::string text;
  if (shift.ctrl) text += "Ctrl+";
  if (shift.shift) text += "Shift+";
  if (shift.alt) text += "Alt+";
  return text + name;
}

bool dispatchShortCut(MainMenu& menu, Key& key, ShiftState shift) {
  const std::string text = shortCutText(key, shift);
  if (text.empty()) return false;
  MenuItem* item = itemWithShortCut(menu.items(), text);
  if (!item) item = ownedWithShortCut(menu, text);
  if (!item || !item->usable()) return false;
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
