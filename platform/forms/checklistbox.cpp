/*
 * Keeps the item texts and their marks in two parallel vectors that must stay the same length.
 * Keys and clicks move the current item, and marks flipped by the user go through userToggle, the
 * one place that fires onClickCheck.
 */
#include "forms/checklistbox.h"

#include <algorithm>

#include "core/errors.h"

namespace pp {

CheckListBox::CheckListBox(Component* owner) : WinControl(owner) { setColor(colors::window); }

void CheckListBox::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  checked_.assign(items_.size(), false);
  // The current index survives a new list if it still fits: index 4 becomes -1 with three items,
  // index 2 stays.
  if (itemIndex_ >= int(items_.size())) itemIndex_ = -1;
  changed(prop::items);
}

void CheckListBox::addItem(const std::string& item, bool checked) {
  items_.push_back(item);
  checked_.push_back(checked);
  changed(prop::items);
}

void CheckListBox::clearItems() { setItems({}); }

bool CheckListBox::checked(int index) const {
  return index >= 0 && index < int(checked_.size()) && checked_[std::size_t(index)];
}

void CheckListBox::setChecked(int index, bool on) {
  if (index < 0 || index >= int(checked_.size()))
    throw Error("Índice de item fora da lista: " + std::to_string(index) + ".");
  if (checked_[std::size_t(index)] == on) return;
  checked_[std::size_t(index)] = on;
  changed(prop::checked);
}

void CheckListBox::setItemIndex(int index) {
  // Out of range means no current item here, whereas setChecked throws.
  if (index < -1 || index >= int(items_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  changed(prop::itemIndex);
}

void CheckListBox::userToggle(int index) {
  if (index < 0 || index >= int(items_.size())) return;
  // Comes before the edit check, so the item becomes current even when beginUserEdit refuses the
  // toggle.
  setItemIndex(index);
  if (!beginUserEdit()) return;
  setChecked(index, !checked(index));
  userEdited();
  if (onClickCheck) onClickCheck(*this);
}

void CheckListBox::applyKey(Key& key, ShiftState /*shift*/) {
  if (items_.empty()) return;
  if (key == keys::down)
    setItemIndex(itemIndex_ + 1 < count() ? itemIndex_ + 1 : itemIndex_);
  else if (key == keys::up)
    setItemIndex(itemIndex_ > 0 ? itemIndex_ - 1 : 0);
}

void CheckListBox::applyChar(char32_t& ch) {
  if (ch == U' ' && itemIndex_ >= 0) userToggle(itemIndex_);
}

void CheckListBox::setItemHeight(int h) { update(itemHeight_, std::max(h, 1), prop::items); }

}  // namespace pp
