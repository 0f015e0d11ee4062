#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "adapters.h"
#include "forms/combobox.h"
#include "forms/input.h"
#include "services/qt_color.h"
#include "view/form_view.h"

namespace pp::gui {

ComboBoxAdapter::ComboBoxAdapter(FormView& view, ComboBox& combo, QWidget* area)
    : Adapter(view, combo), combo_(combo), qcombo_(new QComboBox(area)) {
  setWidget(qcombo_);
  qcombo_->setEditable(combo.style() != ComboStyle::DropDownList);
  if (QLineEdit* line = qcombo_->lineEdit()) addPart(line);
  // A pick in the open list goes to the model; the box then shows what the
  // model made of it.
  QObject::connect(qcombo_, &QComboBox::activated, qcombo_, [this](int index) {
    if (syncing_) return;
    Input::pickItem(combo_, index);
    sync(prop::itemIndex);
    this->view().afterAction();
  });
}

void ComboBoxAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  syncing_ = true;
  const QSignalBlocker block(qcombo_);
  if (property == prop::items) {
    qcombo_->clear();
    for (const std::string& item : combo_.items()) qcombo_->addItem(QString::fromStdString(item));
    qcombo_->setMaxVisibleItems(std::max(combo_.dropDownCount(), 1));
  }
  if (property == prop::items || property == prop::itemIndex || property == prop::text || property == prop::selection) {
    qcombo_->setCurrentIndex(combo_.itemIndex());
    if (QLineEdit* line = qcombo_->lineEdit()) {
      const QString shown = QString::fromStdString(combo_.text());
      if (line->text() != shown) line->setText(shown);
    }
  }
  if (property == prop::color) {
    // A drop-down list has no edit part: its box is drawn as a button.
    QPalette pal = qcombo_->palette();
    pal.setColor(QPalette::Base, toQColor(combo_.color()));
    if (combo_.style() == ComboStyle::DropDownList) pal.setColor(QPalette::Button, toQColor(combo_.color()));
    qcombo_->setPalette(pal);
  }
  syncing_ = false;
}

bool ComboBoxAdapter::passMouseToWidget(QWidget* part) const { return part == qcombo_ && combo_.focused(); }

bool ComboBoxAdapter::mousePress(QMouseEvent& event, QWidget* part) {
  if (event.button() != Qt::LeftButton) return true;
  // The list opens only once the model gave the box the focus.
  if (!Input::focus(combo_) || !combo_.focused()) return true;
  if (part != qcombo_) return true;  // a click in the edit part
  qcombo_->showPopup();
  return true;
}

}  // namespace pp::gui
