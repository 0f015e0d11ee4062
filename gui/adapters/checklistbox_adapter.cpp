#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "adapters.h"
#include "forms/checklistbox.h"
#include "forms/input.h"

namespace pp::gui {

CheckListBoxAdapter::CheckListBoxAdapter(FormView& view, CheckListBox& list, QWidget* area)
    : Adapter(view, list), list_(list), qlist_(new QListWidget(area)) {
  setWidget(qlist_);
  addPart(qlist_->viewport());
}

void CheckListBoxAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  const QSignalBlocker block(qlist_);
  if (property == prop::items) {
    qlist_->clear();
    for (const std::string& text : list_.items()) {
      auto* item = new QListWidgetItem(QString::fromStdString(text), qlist_);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
  }
  if (property == prop::items || property == prop::checked || property == prop::itemIndex) {
    for (int i = 0; i < qlist_->count(); ++i)
      qlist_->item(i)->setCheckState(list_.checked(i) ? Qt::Checked : Qt::Unchecked);
    qlist_->setCurrentRow(list_.itemIndex());
  }
}

bool CheckListBoxAdapter::mousePress(QMouseEvent& event, QWidget*) {
  if (event.button() != Qt::LeftButton) return true;
  const QPoint pos = event.position().toPoint();
  QListWidgetItem* item = qlist_->itemAt(pos);
  if (!item) {
    Input::focus(list_);
    return true;
  }
  const int index = qlist_->row(item);
  // A click on the check mark toggles it; elsewhere it selects the item.
  const QRect rect = qlist_->visualItemRect(item);
  const int box = qlist_->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
  if (pos.x() - rect.left() <= box) {
    Input::toggleCheck(list_, index);
  } else {
    Input::pickItem(list_, index);
  }
  return true;
}

}  // namespace pp::gui
