/*
 * Shows a spin edit as a line edit with two narrow arrow buttons stacked at its right. The text
 * comes from the model through sync. A press on an arrow goes to the model as an up or down key,
 * so the stepping is done there.
 */
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "adapters.h"
#include "forms/input.h"
#include "forms/spinedit.h"
#include "services/qt_color.h"

namespace pp::gui {

SpinEditAdapter::SpinEditAdapter(FormView& view, SpinEdit& spin, QWidget* area)
    : Adapter(view, spin), spin_(spin), line_(new QLineEdit), up_(new QToolButton), down_(new QToolButton) {
  auto* box = new QWidget(area);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto* arrows = new QVBoxLayout;
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    b->setFixedWidth(14);
    // Expanding vertically lets the two arrows share the height of the box.
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    arrows->addWidget(b);
  }
  // The line edit and the arrows were made without a parent; these layouts hand them to the box,
  // which then owns them.
  row->addWidget(line_, 1);
  row->addLayout(arrows);
  setWidget(box);
  // The box is the adapter's widget, but typing belongs in the line edit, so focus given to the
  // box is passed on.
  box->setFocusProxy(line_);
  addPart(line_);
  addPart(up_);
  addPart(down_);
}

void SpinEditAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  if (property == prop::text || property == prop::selection || property == prop::focus) {
    showEditText(*line_, spin_);
  } else if (property == prop::color) {
    QPalette pal = line_->palette();
    pal.setColor(QPalette::Base, toQColor(spin_.color()));
    line_->setPalette(pal);
  }
}

bool SpinEditAdapter::mousePress(QMouseEvent& event, QWidget* part) {
  if (event.button() != Qt::LeftButton) return true;
  // The arrows step like the arrow keys.
  if (part == up_)
    Input::key(spin_, keys::up);
  else if (part == down_)
    Input::key(spin_, keys::down);
  else
    Input::click(spin_);
  return true;
}

}  // namespace pp::gui
