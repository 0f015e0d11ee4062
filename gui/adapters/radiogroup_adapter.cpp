/*
 * Shows a radio group as a titled box of radio buttons in columns. A left press on a button hands
 * its index to the model, and sync sets the check marks from the model's item index. A button's
 * position in buttons_ is its item's index.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>

#include "adapters.h"
#include "forms/input.h"
#include "forms/radiogroup.h"
#include "frame_box.h"

namespace pp::gui {

RadioGroupAdapter::RadioGroupAdapter(FormView& view, RadioGroup& group, QWidget* area)
    : Adapter(view, group), group_(group), box_(new FrameBox(area)) {
  // The items share the box evenly, as tight as the resources' heights
  // were drawn for (a style's roomy margins would clip them).
  auto* grid = new QGridLayout(box_);
  grid->setContentsMargins(6, 0, 6, 2);
  grid->setSpacing(0);
  setWidget(box_);
}

void RadioGroupAdapter::rebuild() {
  for (QAbstractButton* b : buttons_) delete b;
  buttons_.clear();
  auto* grid = static_cast<QGridLayout*>(box_->layout());
  const int columns = std::max(group_.columns(), 1);
  const int count = int(group_.items().size());
  // Rounds up: 5 items in 2 columns give 3 rows. The grid fills column by column, so item 3 lands
  // at row 0, column 1.
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    auto* b = new QRadioButton(displayCaption(group_.items()[std::size_t(i)]), box_);
    // The model's single item index keeps the choice exclusive; under auto exclusivity Qt would
    // refuse to uncheck the checked button when the index matches no item.
    b->setAutoExclusive(false);
    grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    addPart(b);
    buttons_.push_back(b);
  }
}

void RadioGroupAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  if (property == prop::text) box_->setTitle(displayCaption(group_.caption()));
  if (property == prop::items) rebuild();
  if (property == prop::items || property == prop::itemIndex) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      const QSignalBlocker block(buttons_[i]);
      buttons_[i]->setChecked(int(i) == group_.itemIndex());
    }
  }
}

bool RadioGroupAdapter::mousePress(QMouseEvent& event, QWidget* part) {
  if (event.button() != Qt::LeftButton) return true;
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i] == part) {
      Input::pickItem(group_, int(i));
      return true;
    }
  Input::focus(group_);
  return true;
}

}  // namespace pp::gui
