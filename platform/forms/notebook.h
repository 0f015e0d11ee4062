#pragma once
// A notebook: pages without tabs, one shown at a time, chosen by program by
// name or index.
#include <string>
#include <vector>

#include "forms/control.h"

namespace pp {

class NotebookPage : public WinControl {
 public:
  explicit NotebookPage(Component* owner = nullptr);
  std::string_view className() const override { return "TPage"; }
  ~NotebookPage() override;
  // Shown only as the notebook's active page.
  bool canFocus() const override { return false; }

 protected:
  void parentChanged(WinControl* oldParent) override;
};

class Notebook : public WinControl {
 public:
  explicit Notebook(Component* owner = nullptr);
  std::string_view className() const override { return "TNotebook"; }

  // Pages in order (children of class NotebookPage).
  std::vector<NotebookPage*> pages() const;
  // Creates a page with that caption (its name in the notebook).
  NotebookPage& addPage(const std::string& caption);
  int pageIndex() const;
  void setPageIndex(int index);
  // The caption of the active page.
  std::string activePage() const;
  // Raises Error when no page has that caption.
  void setActivePage(const std::string& caption);
  NotebookPage* activePageControl() const { return active_; }

 private:
  friend class NotebookPage;
  void adopt(NotebookPage* p);
  void pageRemoved(NotebookPage* p);
  void show(NotebookPage* p);
  NotebookPage* active_ = nullptr;
};

}  // namespace pp
