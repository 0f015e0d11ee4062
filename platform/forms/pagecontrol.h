#pragma once
// Page control with tab sheets. Setting ActivePage by program fires no
// events (handlers run their change handler themselves when they need it);
// a user's tab click (Input::selectTab) asks OnChanging, which may refuse
// through AllowChange or by raising, then changes the page and fires
// OnChange. A sheet that is not the active page is hidden, so its controls
// cannot take the focus; when the focus was inside the page that is left,
// it moves to the page control.
#include <functional>
#include <vector>

#include "forms/control.h"

namespace pp {

class PageControl;

class TabSheet : public WinControl {
 public:
  explicit TabSheet(Component* owner = nullptr);
  ~TabSheet() override;
  std::string_view className() const override { return "TTabSheet"; }

  PageControl* pageControl() const;
  // Position among the page control's sheets.
  int pageIndex() const;
  bool tabVisible() const { return tabVisible_; }
  void setTabVisible(bool on);
  int imageIndex() const { return imageIndex_; }
  void setImageIndex(int i) { imageIndex_ = i; }
  // Sheets take the focus only through their controls.
  bool canFocus() const override { return false; }

 protected:
  void parentChanged(WinControl* oldParent) override;

 private:
  bool tabVisible_ = true;
  int imageIndex_ = -1;
};

class PageControl : public WinControl {
 public:
  using ChangingHandler = std::function<void(Control& sender, bool& allowChange)>;

  explicit PageControl(Component* owner = nullptr);
  std::string_view className() const override { return "TPageControl"; }

  // Sheets in page order (children of class TabSheet).
  std::vector<TabSheet*> pages() const;
  int pageCount() const { return int(pages().size()); }
  TabSheet* page(int index) const;
  // Sheets whose tab is shown, in order.
  std::vector<TabSheet*> visibleTabs() const;
  TabSheet* activePage() const { return active_; }
  // No events (see above). Null shows no page.
  void setActivePage(TabSheet* sheet);
  int activePageIndex() const;
  void setActivePageIndex(int index);

  // The user's tab click: OnChanging, then the change and OnChange.
  // Returns false when refused (a hidden or disabled sheet, OnChanging).
  bool userSelect(TabSheet& sheet);
  // Ctrl+Tab / Ctrl+Shift+Tab move between tabs; the arrows too while the
  // page control has the focus.
  void applyKey(Key& key, ShiftState shift) override;
  bool focusOnClick() const override { return canFocus(); }

  ChangingHandler onChanging;
  // onChange (inherited) runs after a user's change.

 private:
  friend class TabSheet;
  void adopt(TabSheet* s);
  void sheetRemoved(TabSheet* s);
  void stepTab(bool forward);
  TabSheet* active_ = nullptr;
};

}  // namespace pp
