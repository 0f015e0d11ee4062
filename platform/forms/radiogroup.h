#pragma once
// A group of exclusive choices, one per item. Changing ItemIndex fires
// OnClick, by program as by the user.
#include <string>
#include <vector>

#include "forms/control.h"

namespace pp {

class RadioGroup : public WinControl {
 public:
  explicit RadioGroup(Component* owner = nullptr);
  std::string_view className() const override { return "TRadioGroup"; }

  const std::vector<std::string>& items() const { return items_; }
  // Keeps ItemIndex when it is still in range, else none.
  void setItems(std::vector<std::string> items);
  int itemIndex() const { return itemIndex_; }  // -1: none
  void setItemIndex(int index);
  int columns() const { return columns_; }
  void setColumns(int n);

  // The user picks an item (click on it, or the arrow keys).
  void userSelect(int index);
  void applyKey(Key& key, ShiftState shift) override;

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

}  // namespace pp
