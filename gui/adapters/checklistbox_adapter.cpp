#include <algorithm>

#include <QListWidget>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "adapters.h"
#include "forms/checklistbox.h"
#include "forms/input.h"

namespace pp::gui {

// The application's style with check marks no higher than the rows, so
// marks in rows as low as the resources give them stay apart.
class CheckListBoxAdapter::MarkStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) return std::min(size, maxMark);
    return size;
  }
  int maxMark = 64;
};

CheckListBoxAdapter::CheckListBoxAdapter(FormView& view, CheckListBox& list, QWidget* area)
    : Adapter(view, list), list_(list), qlist_(new QListWidget(area)), marks_(new MarkStyle) {
  marks_->setParent(qlist_);
  qlist_->setStyle(marks_);
  setWidget(qlist_);
  addPart(qlist_->viewport());
}

void CheckListBoxAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  const QSignalBlocker block(qlist_);
  if (property == prop::items || property == prop::font) {
    qlist_->clear();
    // Rows as high as the resource's ItemHeight, unless the font needs
    // more; rows that do not fit scroll.
    const int rowHeight = std::max(list_.itemHeight(), qlist_->fontMetrics().height());
    marks_->maxMark = std::max(rowHeight - 2, 8);
    for (const std::string& text : list_.items()) {
      auto* item = new QListWidgetItem(QString::fromStdString(text), qlist_);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setSizeHint(QSize(qlist_->fontMetrics().horizontalAdvance(item->text()) + rowHeight + 8, rowHeight));
    }
  }
  if (property == prop::items || property == prop::font || property == prop::checked || property == prop::itemIndex) {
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
