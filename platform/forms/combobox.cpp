/*
 * Keeps three things of a combo box in step: the list, the selected index and the shown text.
 * Program calls enter through setItems, setItemIndex and setText, which tell observers but fire no
 * handlers. User input enters through applyKey and applyChar and ends in userSelect, userInsert or
 * userBackspace; these ask beginUserEdit first, reuse the program setters, then call userEdited
 * before the events.
 */
#include "forms/combobox.h"

#include <algorithm>

#include "forms/mask.h"

namespace pp {

ComboBox::ComboBox(Component* owner) : WinControl(owner) { setColor(colors::window); }

void ComboBox::setStyle(ComboStyle s) {
  if (s == style_) return;
  style_ = s;
  changed(prop::state);
  if (s == ComboStyle::DropDownList && itemIndex_ < 0) Control::setText("");
}

void ComboBox::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (sorted_) std::sort(items_.begin(), items_.end());
  changed(prop::items);
  // The selection follows the text, not the position: with "b" selected at 0 in {b, a}, sorting
  // moves it to index 1. Among equal items the first one gets the index.
  const int index = indexOf(text());
  if (index != itemIndex_) {
    itemIndex_ = index;
    changed(prop::itemIndex);
  }
  if (index < 0 && style_ == ComboStyle::DropDownList) Control::setText("");
}

void ComboBox::addItem(const std::string& item) {
  auto items = items_;
  items.push_back(item);
  setItems(std::move(items));
}

void ComboBox::clearItems() { setItems({}); }

int ComboBox::indexOf(const std::string& item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : int(it - items_.begin());
}

void ComboBox::setItemIndex(int index) {
  // An index out of range means no selection; nothing is thrown.
  if (index < -1 || index >= int(items_.size())) index = -1;
  if (index != itemIndex_) {
    itemIndex_ = index;
    changed(prop::itemIndex);
  }
  // The base version is called on purpose: in a drop-down list the override would come back here
  // and recurse without end.
  Control::setText(index >= 0 ? items_[std::size_t(index)] : std::string());
}

void ComboBox::setText(const std::string& s) {
  const int index = indexOf(s);
  if (style_ == ComboStyle::DropDownList) {
    setItemIndex(index);
    return;
  }
  if (index != itemIndex_) {
    itemIndex_ = index;
    changed(prop::itemIndex);
  }
  Control::setText(s);
}

void ComboBox::setSorted(bool on) {
  sorted_ = on;
  if (on) setItems(items_);
}

void ComboBox::selectAll() {
  allSelected_ = true;
  changed(prop::selection);
}

void ComboBox::userSelect(int index) {
  if (index < 0 || index >= int(items_.size())) return;
  if (!beginUserEdit()) return;
  allSelected_ = false;
  // Picking an item with the same text still fires OnClick, but not OnChange.
  const std::string before = text();
  setItemIndex(index);
  userEdited();
  click();
  if (text() != before) change();
}

bool ComboBox::userInsert(const std::string& utf8) {
  if (style_ == ComboStyle::DropDownList) return false;
  if (!beginUserEdit()) return false;
  std::u32string t = allSelected_ ? std::u32string() : toU32(text());
  allSelected_ = false;
  std::u32string ins = toU32(utf8);
  if (maxLength_ > 0) {
    // Lengths count code points, not UTF-8 bytes: with a limit of 5 and "abc" present, "wxyz" is
    // cut to "wx". A text already over the limit leaves room 0 instead of wrapping the unsigned
    // subtraction.
    const std::size_t room = std::size_t(maxLength_) > t.size() ? std::size_t(maxLength_) - t.size() : 0;
    if (ins.size() > room) ins.resize(room);
  }
  if (ins.empty()) return false;
  setText(toUtf8(t + ins));
  userEdited();
  change();
  return true;
}

bool ComboBox::userBackspace() {
  if (style_ == ComboStyle::DropDownList) return false;
  std::u32string t = toU32(text());
  if (t.empty()) return false;
  if (!beginUserEdit()) return false;
  if (allSelected_)
    t.clear();
  else
    t.pop_back();
  allSelected_ = false;
  setText(toUtf8(t));
  userEdited();
  change();
  return true;
}

void ComboBox::applyKey(Key& key, ShiftState shift) {
  if (shift.alt || items_.empty()) return;
  // From no selection (-1), Down and Up both pick item 0. At either end the same item is picked
  // again.
  if (key == keys::down)
    userSelect(std::min(itemIndex_ + 1, int(items_.size()) - 1));
  else if (key == keys::up)
    userSelect(itemIndex_ > 0 ? itemIndex_ - 1 : 0);
  else if (key == keys::home && style_ == ComboStyle::DropDownList)
    userSelect(0);
  else if (key == keys::end && style_ == ComboStyle::DropDownList)
    userSelect(int(items_.size()) - 1);
}

void ComboBox::applyChar(char32_t& ch) {
  if (style_ != ComboStyle::DropDownList) {
    if (ch == chars::backspace)
      userBackspace();
    else if (ch >= 32)
      userInsert(toUtf8(ch));
    return;
  }
  if (ch < 32) return;
  // A drop-down list jumps to the next item starting with the letter.
  const char32_t wanted = toUpper(ch);
  const int n = int(items_.size());
  // Starts after the current item and wraps, so the current item is tried last: with 3 items and
  // index 2, the order is 0, 1, 2.
  for (int step = 1; step <= n; ++step) {
    const int i = (itemIndex_ + step + n) % n;
    const std::u32string item = toU32(items_[std::size_t(i)]);
    if (!item.empty() && toUpper(item[0]) == wanted) {
      userSelect(i);
      return;
    }
  }
}

}  // namespace pp
