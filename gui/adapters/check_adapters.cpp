/*
 * Shows the model's check boxes and radio buttons in Qt. The state flows from model to widget in
 * sync, with Qt's signals blocked meanwhile.
 */
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "adapters.h"
#include "forms/checkbox.h"

namespace pp::gui {

CheckBoxAdapter::CheckBoxAdapter(FormView& view, CheckBox& box, QWidget* area) : Adapter(view, box), box_(box) {
  auto* w = new QCheckBox(area);
  w->setTristate(true);
  setWidget(w);
}

void CheckBoxAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  auto* w = static_cast<QCheckBox*>(widget());
  if (!w) return;
  if (property == prop::text) w->setText(displayCaption(box_.caption()));
  if (property == prop::checked || property == prop::text) {
    // Without the block, this change would emit Qt's state signals as if the user had clicked.
    const QSignalBlocker block(w);
    w->setCheckState(box_.state() == CheckState::Checked  ? Qt::Checked
                     : box_.state() == CheckState::Grayed ? Qt::PartiallyChecked
                                                          : Qt::Unchecked);
    // Right-to-left layout puts the box to the right of its caption, which is how a left-justified
    // caption looks.
    w->setLayoutDirection(box_.alignment() == Alignment::LeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
  }
}

RadioButtonAdapter::RadioButtonAdapter(FormView& view, RadioButton& button, QWidget* area)
    : Adapter(view, button), button_(button) {
  auto* w = new QRadioButton(area);
  w->setAutoExclusive(false);  // the model unchecks the siblings
  setWidget(w);
}

void RadioButtonAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  auto* w = static_cast<QRadioButton*>(widget());
  if (!w) return;
  if (property == prop::text) w->setText(displayCaption(button_.caption()));
  if (property == prop::checked || property == prop::text) {
    // Blocked for the same reason as in the check box; the blocker ends with this scope.
    const QSignalBlocker block(w);
    w->setChecked(button_.checked());
  }
}

}  // namespace pp::gui
