/*
 * Maintains the tree of menu items and finds the item that a key stroke triggers. An item's parent
 * pointer and its parent's list describe the same link, so setParent() changes them together. The
 * tree does not own its items: destructors unlink children instead of deleting them. Shortcut
 * search goes through the menu tree first and then through the separate tree of component
 * ownership.
 */
#include "forms/menu.h"

#include <algorithm>
#include <stdexcept>

#include "forms/form.h"

namespace pp {
namespace {

std::vector<MenuItem*>* childList(Component* parent);

}  // namespace

MenuItem::MenuItem(Component* owner) : Component(owner) {}

MenuItem::~MenuItem() {
  // Clears the pointers directly, because setParent() would erase from items_ during this loop.
  for (MenuItem* m : items_) m->parent_ = nullptr;
  items_.clear();
  setParent(nullptr);
}

void MenuItem::setParent(Component* parent) {
  if (parent == parent_) return;
  if (parent && !dynamic_cast<MenuItem*>(parent) && !dynamic_cast<MainMenu*>(parent))
    throw std::logic_error("a menu item hangs under a menu or another item");
  // Climbs from the new parent to the root. A cycle would make usable() and the tree searches run
  // forever. Both checks come before any change, so a throw leaves the tree as it was.
  for (MenuItem* p = dynamic_cast<MenuItem*>(parent); p; p = p->parentItem())
    if (p == this) throw std::logic_error("a menu item cannot hang under itself");
  if (auto* list = childList(parent_)) list->erase(std::remove(list->begin(), list->end(), this), list->end());
  Component* old = parent_;
  parent_ = parent;
  if (auto* list = childList(parent_)) list->push_back(this);
  // Both parents are notified after the lists and the pointer agree again.
  if (old) old->changed(prop::children);
  if (parent_) parent_->changed(prop::children);
}

std::vector<MenuItem*> MenuItem::siblings() const {
  std::vector<MenuItem*> out;
  if (auto* list = childList(parent_))
    for (MenuItem* m : *list)
      if (m != this) out.push_back(m);
  return out;
}

void MenuItem::setCaption(const std::string& c) { update(caption_, c, prop::text); }

void MenuItem::setChecked(bool on) {
  if (on == checked_) return;
  checked_ = on;
  // checked_ is already set here, and the nested calls pass false, so they do not enter this
  // branch again. Unchecking a radio item checks no other.
  if (on && radioItem_)
    for (MenuItem* m : siblings())
      if (m->radioItem_ && m->groupIndex_ == groupIndex_) m->setChecked(false);
  changed(prop::checked);
}

void MenuItem::setEnabled(bool on) { update(enabled_, on, prop::enabled); }

void MenuItem::setVisible(bool on) { update(visible_, on, prop::visible); }

void MenuItem::setShortCut(const std::string& s) {
  shortCut_ = s;
  stroke_ = parseShortCut(s);
  changed(prop::state);
}

bool MenuItem::usable() const {
  for (const MenuItem* m = this; m; m = m->parentItem())
    if (!m->enabled_ || !m->visible_) return false;
  return true;
}

void MenuItem::click() {
  if (onClick) onClick(*this);
}

MainMenu::MainMenu(Component* owner) : Component(owner) {}

MainMenu::~MainMenu() {
  for (MenuItem* m : items_) m->parent_ = nullptr;
  items_.clear();
}

MenuItem* MainMenu::findItem(std::string_view name) const {
  // Children are pushed in reverse so that the stack yields them in menu order, each item before
  // its sub-items; with duplicate names the first in that order wins.
  std::vector<MenuItem*> pending(items_.rbegin(), items_.rend());
  while (!pending.empty()) {
    MenuItem* m = pending.back();
    pending.pop_back();
    if (sameName(m->name(), name)) return m;
    for (auto it = m->items().rbegin(); it != m->items().rend(); ++it) pending.push_back(*it);
  }
  return nullptr;
}

namespace {

bool firesOn(const MenuItem& item, KeyStroke stroke) {
  return item.shortCutStroke() == stroke && !item.isSeparator() && item.usable();
}

MenuItem* inTree(const std::vector<MenuItem*>& items, KeyStroke stroke) {
  for (MenuItem* item : items) {
    if (firesOn(*item, stroke)) return item;
    if (MenuItem* found = inTree(item->items(), stroke)) return found;
  }
  return nullptr;
}

MenuItem* amongOwned(const Component& owner, KeyStroke stroke) {
  for (Component* c : owner.components()) {
    if (MenuItem* item = c->asMenuItem(); item && firesOn(*item, stroke)) return item;
    // An owned component may itself own items, so the search descends into it, but it stops at
    // forms.
    if (c->components().empty() || c->asForm()) continue;  // another form's items are its own
    if (MenuItem* found = amongOwned(*c, stroke)) return found;
  }
  return nullptr;
}

}  // namespace

MenuItem* findShortCutItem(const MainMenu* menu, const Component& owner, KeyStroke stroke) {
  // Items without a shortcut have no key in their stroke and would otherwise match.
  if (stroke.key == keys::none) return nullptr;
  if (menu)
    if (MenuItem* item = inTree(menu->items(), stroke)) return item;
  return amongOwned(owner, stroke);
}

namespace {

// The cast is valid because the parent is not const. A null parent gives null, which setParent()
// and siblings() rely on for detached items.
std::vector<MenuItem*>* childList(Component* parent) {
  if (auto* m = dynamic_cast<MenuItem*>(parent)) return const_cast<std::vector<MenuItem*>*>(&m->items());
  if (auto* mm = dynamic_cast<MainMenu*>(parent)) return const_cast<std::vector<MenuItem*>*>(&mm->items());
  return nullptr;
}

}  // namespace

}  // namespace pp
