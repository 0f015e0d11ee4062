#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include "adapters.h"
#include "forms/input.h"
#include "forms/pagecontrol.h"
#include "view/form_view.h"

namespace pp::gui {

PageControlAdapter::PageControlAdapter(FormView& view, PageControl& pages, QWidget* area)
    : Adapter(view, pages), pages_(pages), tabs_(new QTabWidget(area)) {
  setWidget(tabs_);
  addPart(tabs_->tabBar());
}

TabSheet* PageControlAdapter::sheetOf(const QWidget* page) const {
  for (TabSheet* sheet : pages_.pages())
    if (Adapter* a = view().adapterFor(sheet); a && a->widget() == page) return sheet;
  return nullptr;
}

QWidget* PageControlAdapter::childArea() const { return nullptr; }

void PageControlAdapter::syncTabs() {
  // The tab bar's own signals must flow: the tab widget switches its pages
  // by them.
  // Each sheet's widget, in the model's order; hidden tabs are left out.
  std::vector<QWidget*> wanted;
  for (TabSheet* sheet : pages_.pages())
    if (Adapter* a = view().adapterFor(sheet); a && a->widget() && sheet->tabVisible()) wanted.push_back(a->widget());
  for (int i = tabs_->count() - 1; i >= 0; --i)
    if (std::find(wanted.begin(), wanted.end(), tabs_->widget(i)) == wanted.end()) tabs_->removeTab(i);
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (tabs_->indexOf(wanted[i]) != int(i)) {
      if (int at = tabs_->indexOf(wanted[i]); at >= 0) tabs_->removeTab(at);
      tabs_->insertTab(int(i), wanted[i], QString());
    }
  }
  for (TabSheet* sheet : pages_.pages()) {
    Adapter* a = view().adapterFor(sheet);
    if (!a || !a->widget()) continue;
    const int index = tabs_->indexOf(a->widget());
    if (index < 0) continue;
    tabs_->setTabText(index, displayCaption(sheet->caption()));
    tabs_->setTabEnabled(index, sheet->enabled());
  }
  QWidget* current = nullptr;
  if (TabSheet* active = pages_.activePage())
    if (Adapter* a = view().adapterFor(active); a && a->widget()) current = a->widget();
  if (current) tabs_->setCurrentWidget(current);
  // The model's active sheet is the one shown, whatever the tab widget's
  // own page switching made of it.
  for (int i = 0; i < tabs_->count(); ++i) tabs_->widget(i)->setVisible(tabs_->widget(i) == current);
}

void PageControlAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  if (property == prop::activePage || property == prop::children || property == prop::items) syncTabs();
}

bool PageControlAdapter::mousePress(QMouseEvent& event, QWidget* part) {
  if (event.button() != Qt::LeftButton) return true;
  if (part != tabs_->tabBar()) {
    Input::click(pages_);
    return true;
  }
  const int index = tabs_->tabBar()->tabAt(event.position().toPoint());
  if (index < 0) return true;
  if (TabSheet* sheet = sheetOf(tabs_->widget(index))) Input::selectTab(pages_, *sheet);
  syncTabs();  // a refused change leaves the tab where the model keeps it
  return true;
}

TabSheetAdapter::TabSheetAdapter(FormView& view, TabSheet& sheet, QWidget* area)
    : ContainerAdapter(view, sheet, area) {}

void TabSheetAdapter::sync(std::string_view property) {
  ContainerAdapter::sync(property);
  // The tab widget shows the sheet's caption, state and visibility.
  if (property != prop::color && property != prop::font && property != prop::hint) {
    auto* sheet = static_cast<TabSheet*>(&control());
    if (PageControl* pc = sheet->pageControl())
      if (auto* a = dynamic_cast<PageControlAdapter*>(view().adapterFor(pc))) a->syncTabs();
  }
}

}  // namespace pp::gui
