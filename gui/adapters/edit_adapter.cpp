#include <QLineEdit>
#include <QMouseEvent>

#include "adapters.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "services/qt_color.h"

namespace pp::gui {

EditAdapter::EditAdapter(FormView& view, Edit& edit, QWidget* area)
    : Adapter(view, edit), edit_(edit), line_(new QLineEdit(area)) {
  setWidget(line_);
}

void EditAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  if (property == prop::text || property == prop::selection || property == prop::focus) {
    showEditText(*line_, edit_);
  } else if (property == prop::readOnly) {
    line_->setReadOnly(edit_.readOnly());
  }
}

void EditAdapter::syncColor() {
  QPalette pal = line_->palette();
  pal.setColor(QPalette::Base, toQColor(edit_.color()));
  setTextColor(pal, QPalette::Text, edit_.font().color);
  line_->setPalette(pal);
}

bool EditAdapter::mousePress(QMouseEvent& event, QWidget*) {
  if (event.button() != Qt::LeftButton) return true;
  const bool wasFocused = edit_.focused();
  if (!Input::click(edit_) || !edit_.focused()) return true;
  // A click places the caret, unless it only brought the focus in (the
  // edit then selects its text as the model decided).
  if (wasFocused) edit_.clickAt(line_->cursorPositionAt(event.position().toPoint()));
  return true;
}

}  // namespace pp::gui
