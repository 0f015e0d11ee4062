/*
 * Shows one page of a notebook at a time. The pages are looked up among the child controls, so
 * active_ is the one piece of state to keep in step: pages report their arrival and departure, and
 * the notebook then picks, hides or replaces the active one.
 */
#include "forms/notebook.h"

#include "core/errors.h"
#include "forms/form.h"

namespace pp {

NotebookPage::NotebookPage(Component* owner) : WinControl(owner) { setTabStop(false); }

NotebookPage::~NotebookPage() {
  if (auto* nb = dynamic_cast<Notebook*>(parent())) nb->pageRemoved(this);
}

void NotebookPage::parentChanged(WinControl* oldParent) {
  if (auto* old = dynamic_cast<Notebook*>(oldParent)) old->pageRemoved(this);
  if (auto* nb = dynamic_cast<Notebook*>(parent())) nb->adopt(this);
}

Notebook::Notebook(Component* owner) : WinControl(owner) { setTabStop(false); }

std::vector<NotebookPage*> Notebook::pages() const {
  std::vector<NotebookPage*> out;
  for (Control* c : controls())
    if (auto* p = dynamic_cast<NotebookPage*>(c)) out.push_back(p);
  return out;
}

void Notebook::adopt(NotebookPage* p) {
  // The first page to arrive becomes active; later ones start hidden.
  if (!active_) {
    active_ = p;
    p->setVisible(true);
  } else {
    p->setVisible(false);
  }
}

void Notebook::pageRemoved(NotebookPage* p) {
  if (active_ != p) return;
  // Cleared before show() so that the departing page is not touched again. The loop skips p
  // because a page being destroyed may still be among the children.
  active_ = nullptr;
  for (NotebookPage* other : pages())
    if (other != p) {
      show(other);
      break;
    }
}

NotebookPage& Notebook::addPage(const std::string& caption) {
  // The page belongs to the notebook's own owner, or to the notebook when it has none, so owner
  // and parent can differ.
  auto* p = new NotebookPage(owner() ? owner() : this);
  p->setCaption(caption);
  p->setParent(this);
  return *p;
}

int Notebook::pageIndex() const {
  const auto list = pages();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == active_) return int(i);
  return -1;
}

void Notebook::show(NotebookPage* p) {
  if (p == active_) return;
  NotebookPage* old = active_;
  active_ = p;
  if (old) old->setVisible(false);  // drops a focus inside it
  if (p) p->setVisible(true);
  changed(prop::activePage);
}

void Notebook::setPageIndex(int index) {
  const auto list = pages();
  // An index out of range is ignored, whereas an unknown caption raises an error in
  // setActivePage().
  if (index < 0 || index >= int(list.size())) return;
  show(list[std::size_t(index)]);
}

std::string Notebook::activePage() const { return active_ ? active_->caption() : std::string(); }

void Notebook::setActivePage(const std::string& caption) {
  for (NotebookPage* p : pages())
    if (p->caption() == caption) {
      show(p);
      return;
    }
  throw Error("Página \"" + caption + "\" não existe em " + name() + ".");
}

}  // namespace pp
