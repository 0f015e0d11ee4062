/*
 * Shows a notebook's pages one at a time in a QStackedWidget, taking each page's widget from that
 * page's own adapter whenever the children, the active page or the item index change.
 */
#include <QStackedWidget>

#include "adapters.h"
#include "forms/notebook.h"
#include "view/form_view.h"

namespace pp::gui {

NotebookAdapter::NotebookAdapter(FormView& view, Notebook& book, QWidget* area)
    : Adapter(view, book), book_(book), stack_(new QStackedWidget(area)) {
  setWidget(stack_);
}

QWidget* NotebookAdapter::childArea() const { return nullptr; }

// Pages without an adapter or widget are passed over; the indexOf test keeps repeated calls from
// adding a page twice.
void NotebookAdapter::syncPages() {
  for (NotebookPage* page : book_.pages())
    if (Adapter* a = view().adapterFor(page); a && a->widget() && stack_->indexOf(a->widget()) < 0)
      stack_->addWidget(a->widget());
  if (NotebookPage* active = book_.activePageControl())
    if (Adapter* a = view().adapterFor(active); a && a->widget()) stack_->setCurrentWidget(a->widget());
}

void NotebookAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  if (property == prop::activePage || property == prop::children || property == prop::itemIndex) syncPages();
}

}  // namespace pp::gui
