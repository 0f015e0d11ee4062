#pragma once
// A list of items with check marks. The user's click on a mark (or Space
// on the current item) toggles it and fires OnClickCheck; setChecked by
// program fires nothing.
#include <string>
#include <vector>

#include "forms/control.h"

namespace pp {

class CheckListBox : public WinControl {
 public:
  explicit CheckListBox(Component* owner = nullptr);
  std::string_view className() const override { return "TCheckListBox"; }

  const std::vector<std::string>& items() const { return items_; }
  // Clears every check mark.
  void setItems(std::vector<std::string> items);
  void addItem(const std::string& item, bool checked = false);
  void clearItems();
  int count() const { return int(items_.size()); }
  bool checked(int index) const;  // false out of range
  // Raises Error out of range.
  void setChecked(int index, bool on);
  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int index);
  // The height of one item in pixels, as the resource gives it.
  int itemHeight() const { return itemHeight_; }
  void setItemHeight(int h);

  // The user toggles an item: it becomes current, its mark flips,
  // OnClickCheck runs.
  void userToggle(int index);
  void applyKey(Key& key, ShiftState shift) override;
  void applyChar(char32_t& ch) override;
  bool focusOnClick() const override { return canFocus(); }

  Handler onClickCheck;

 private:
  std::vector<std::string> items_;
  std::vector<bool> checked_;
  int itemIndex_ = -1;
  int itemHeight_ = 16;
};

}  // namespace pp
