/*
 * Manages tab sheets of which one at most is active, and moves between them by program, by user
 * choice or by keyboard. Sheets announce themselves when their parent changes or they are
 * destroyed, which keeps active_ pointing at a child. User actions pass through userSelect(),
 * which checks and asks before it hands over to setActivePage().
 */
#include "forms/pagecontrol.h"

#include "forms/form.h"

namespace pp {

// --------------------------------------------------------------- TabSheet

TabSheet::TabSheet(Component* owner) : WinControl(owner) { setTabStop(false); }

TabSheet::~TabSheet() {
  if (auto* pc = pageControl()) pc->sheetRemoved(this);
}

PageControl* TabSheet::pageControl() const { return dynamic_cast<PageControl*>(parent()); }

int TabSheet::pageIndex() const {
  PageControl* pc = pageControl();
  if (!pc) return -1;
  const auto list = pc->pages();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == this) return int(i);
  return -1;
}

void TabSheet::setTabVisible(bool on) {
  if (on == tabVisible_) return;
  // Hiding the tab does not deactivate the sheet, so the active sheet can be missing from
  // visibleTabs().
  tabVisible_ = on;
  changed(prop::visible);
  if (auto* pc = pageControl()) pc->changed(prop::children);
}

void TabSheet::parentChanged(WinControl* oldParent) {
  if (auto* old = dynamic_cast<PageControl*>(oldParent)) old->sheetRemoved(this);
  if (auto* pc = pageControl()) pc->adopt(this);
}

// ------------------------------------------------------------ PageControl

PageControl::PageControl(Component* owner) : WinControl(owner) {}

std::vector<TabSheet*> PageControl::pages() const {
  std::vector<TabSheet*> out;
  for (Control* c : controls())
    if (auto* s = dynamic_cast<TabSheet*>(c)) out.push_back(s);
  return out;
}

TabSheet* PageControl::page(int index) const {
  const auto list = pages();
  return index >= 0 && index < int(list.size()) ? list[std::size_t(index)] : nullptr;
}

std::vector<TabSheet*> PageControl::visibleTabs() const {
  std::vector<TabSheet*> out;
  for (TabSheet* s : pages())
    if (s->tabVisible()) out.push_back(s);
  return out;
}

void PageControl::adopt(TabSheet* s) {
  if (!active_) {
    active_ = s;
    s->setVisible(true);
    changed(prop::activePage);
  } else {
    s->setVisible(false);
  }
}

void PageControl::sheetRemoved(TabSheet* s) {
  if (active_ != s) return;
  // No other sheet takes over; the next one adopted or selected becomes active.
  active_ = nullptr;
  changed(prop::activePage);
}

void PageControl::setActivePage(TabSheet* sheet) {
  if (sheet == active_) return;
  // A sheet of another page control is ignored, but null is accepted and leaves no page active.
  if (sheet && sheet->pageControl() != this) return;
  // The focus leaves a page that is hidden: it goes to the page control.
  if (Form* f = form()) {
    WinControl* focus = f->activeControl();
    if (active_ && focus && focus->isWithin(active_)) {
      if (canFocus())
        f->setActiveControl(this);
      else
        f->forgetFocus(active_);
    }
  }
  TabSheet* old = active_;
  active_ = sheet;
  if (old) old->setVisible(false);
  if (sheet) sheet->setVisible(true);
  changed(prop::activePage);
}

int PageControl::activePageIndex() const { return active_ ? active_->pageIndex() : -1; }

// An index out of range becomes null in page() and so deactivates the current page.
void PageControl::setActivePageIndex(int index) { setActivePage(page(index)); }

bool PageControl::userSelect(TabSheet& sheet) {
  if (sheet.pageControl() != this) return false;
  if (&sheet == active_) return true;
  // These limits bind the user only; setActivePage() can show a sheet that is disabled or has no
  // visible tab.
  if (!sheet.tabVisible() || !sheet.enabled() || !effectiveEnabled()) return false;
  // Starts true, so a handler that leaves it alone permits the switch.
  bool allow = true;
  if (onChanging) onChanging(*this, allow);
  if (!allow) return false;
  setActivePage(&sheet);
  change();
  return true;
}

void PageControl::stepTab(bool forward) {
  const auto tabs = visibleTabs();
  const int n = int(tabs.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (tabs[std::size_t(i)] == active_) at = i;
  // When the active sheet has no visible tab, the start lies just outside the list, so the first
  // step lands on tab 0 going forward or n - 1 going back.
  const int base = at >= 0 ? at : (forward ? -1 : n);
  for (int step = 1; step <= n; ++step) {
    // The second modulo handles negative values: back from 0 with four tabs gives (-1 % 4 + 4) % 4
    // = 3.
    const int i = ((base + (forward ? step : -step)) % n + n) % n;
    TabSheet* s = tabs[std::size_t(i)];
    // Back at the start, so no other visible tab is enabled.
    if (s == active_) return;
    if (s->enabled()) {
      userSelect(*s);
      return;
    }
  }
}

void PageControl::applyKey(Key& key, ShiftState shift) {
  // Ctrl+Tab steps forward and adding Shift steps back, wherever the focus is; plain arrows count
  // only when the page control itself has it.
  if (key == keys::tab && shift.ctrl)
    stepTab(!shift.shift);
  else if ((key == keys::right || key == keys::left) && shift.none() && focused())
    stepTab(key == keys::right);
}

}  // namespace pp
