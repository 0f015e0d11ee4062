#pragma once
// Combo box: an edit with a list (DropDown) or a list only (DropDownList).
// A user's pick fires OnClick and OnChange; setting ItemIndex by program
// fires nothing.
#include <string>
#include <vector>

#include "forms/control.h"

namespace pp {

enum class ComboStyle { DropDown, DropDownList, Simple };

class ComboBox : public WinControl {
 public:
  explicit ComboBox(Component* owner = nullptr);
  std::string_view className() const override { return "TComboBox"; }

  ComboStyle style() const { return style_; }
  void setStyle(ComboStyle s);
  const std::vector<std::string>& items() const { return items_; }
  // Keeps the text; ItemIndex becomes the item equal to it, or none.
  void setItems(std::vector<std::string> items);
  void addItem(const std::string& item);
  void clearItems();
  int indexOf(const std::string& item) const;   // exact match; -1 when absent
  int itemIndex() const { return itemIndex_; }  // -1: none
  // Selects an item (its text becomes the text) or none (-1, empty text).
  void setItemIndex(int index);
  // The shown text. In a drop-down list it selects the equal item or none.
  std::string text() const override { return Control::text(); }
  void setText(const std::string& s) override;
  int maxLength() const { return maxLength_; }
  void setMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }
  int dropDownCount() const { return dropDownCount_; }
  void setDropDownCount(int n) { dropDownCount_ = n; }
  bool sorted() const { return sorted_; }
  void setSorted(bool on);

  // Selects the whole text of the edit part: the next typed character
  // replaces it.
  void selectAll();

  // The user picks an item from the list (OnClick, then OnChange when the
  // text changed).
  void userSelect(int index);
  // The user types into the edit part (DropDown only; OnChange).
  bool userInsert(const std::string& utf8);
  bool userBackspace();

  bool focusOnClick() const override { return canFocus(); }
  void applyKey(Key& key, ShiftState shift) override;
  void applyChar(char32_t& ch) override;

 private:
  ComboStyle style_ = ComboStyle::DropDown;
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  int maxLength_ = 0;
  int dropDownCount_ = 8;
  bool sorted_ = false;
  bool allSelected_ = false;
};

}  // namespace pp
