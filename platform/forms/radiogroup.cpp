/*
 * Keeps one selected index over a list of items; arrow keys go through userSelect(), which ends in
 * the same setItemIndex() a program calls, so both paths fire click().
 */
#include "forms/radiogroup.h"

namespace pp {

RadioGroup::RadioGroup(Component* owner) : WinControl(owner) {}

void RadioGroup::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  changed(prop::items);
  // The new list is already in place, so when 3 items replace 5, index 4 becomes -1 and index 2
  // stays.
  if (itemIndex_ >= int(items_.size())) setItemIndex(-1);
}

void RadioGroup::setItemIndex(int index) {
  if (index < -1 || index >= int(items_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  changed(prop::itemIndex);
  click();
}

void RadioGroup::setColumns(int n) {
  if (n < 1) n = 1;
  if (n == columns_) return;
  columns_ = n;
  changed(prop::state);
}

void RadioGroup::userSelect(int index) {
  if (index < 0 || index >= int(items_.size())) return;
  if (index == itemIndex_) return;
  if (!beginUserEdit()) return;
  setItemIndex(index);
  userEdited();
}

// With nothing selected (-1) either direction picks item 0; at the ends the index stays and
// userSelect() returns early.
void RadioGroup::applyKey(Key& key, ShiftState /*shift*/) {
  if (items_.empty()) return;
  if (key == keys::down || key == keys::right)
    userSelect(itemIndex_ + 1 < int(items_.size()) ? itemIndex_ + 1 : itemIndex_);
  else if (key == keys::up || key == keys::left)
    userSelect(itemIndex_ > 0 ? itemIndex_ - 1 : 0);
}

}  // namespace pp
