#pragma once
// Main menu and menu items. Like controls, items are owned by the form (so
// the form finds them by name) and hang under a parent: the main menu or
// another item.
#include <functional>
#include <string>
#include <vector>

#include "forms/component.h"
#include "forms/keys.h"

namespace pp {

class MenuItem : public Component {
 public:
  using Handler = std::function<void(MenuItem& sender)>;

  explicit MenuItem(Component* owner = nullptr);
  ~MenuItem() override;
  std::string_view className() const override { return "TMenuItem"; }
  MenuItem* asMenuItem() override { return this; }

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  bool checked() const { return checked_; }
  void setChecked(bool on);
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool visible() const { return visible_; }
  void setVisible(bool on);
  void setRadioItem(bool on) { radioItem_ = on; }
  int groupIndex() const { return groupIndex_; }
  void setGroupIndex(int g) { groupIndex_ = g; }
  const std::string& shortCut() const { return shortCut_; }  // "Ctrl+S" ...
  void setShortCut(const std::string& s);
  // The key stroke the shortcut names (none when it names none).
  KeyStroke shortCutStroke() const { return stroke_; }
  int imageIndex() const { return imageIndex_; }
  void setImageIndex(int i) { imageIndex_ = i; }
  // A separator item has the caption "-".
  bool isSeparator() const { return caption_ == "-"; }

  // Sub-items in order.
  const std::vector<MenuItem*>& items() const { return items_; }
  // The parent: a MainMenu or a MenuItem (null detaches).
  Component* parent() const { return parent_; }
  void setParent(Component* parent);
  MenuItem* parentItem() const { return dynamic_cast<MenuItem*>(parent_); }
  // The sibling items (those of the same parent).
  std::vector<MenuItem*> siblings() const;
  // Enabled and visible, and so is every parent item.
  bool usable() const;
  // Fires OnClick.
  void click();

  Handler onClick;

 private:
  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool radioItem_ = false;
  int groupIndex_ = 0;
  std::string shortCut_;
  KeyStroke stroke_;
  int imageIndex_ = -1;
  Component* parent_ = nullptr;
  std::vector<MenuItem*> items_;
  friend class MainMenu;
};

class MainMenu : public Component {
 public:
  explicit MainMenu(Component* owner = nullptr);
  ~MainMenu() override;
  std::string_view className() const override { return "TMainMenu"; }
  // Top-level items.
  const std::vector<MenuItem*>& items() const { return items_; }
  // An item anywhere in the menu by name, or null.
  MenuItem* findItem(std::string_view name) const;

 private:
  friend class MenuItem;
  std::vector<MenuItem*> items_;
};

// The first usable item (enabled and visible, its parents too; no
// separator) whose shortcut is `stroke`: in the tree of `menu` (may be
// null), then among the items `owner` owns, at any depth of ownership.
// Null when there is none.
MenuItem* findShortCutItem(const MainMenu* menu, const Component& owner, KeyStroke stroke);

}  // namespace pp
