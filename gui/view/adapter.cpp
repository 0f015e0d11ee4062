/*
 * Carries one control's property changes to its widget and the widget's clicks to the model. A
 * derived adapter hands its widget to setWidget, which registers it with the view; the view calls
 * syncAll once, and from then on the observer added in the constructor passes each change to sync.
 * When the control is destroyed, the adapter is marked dead and the view takes it out of use, so
 * the destructor leaves the control alone.
 */
#include "adapter.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QMouseEvent>

#include "form_view.h"
#include "forms/control.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "services/qt_color.h"
#include "widget_font.h"

namespace pp::gui {

Adapter::Adapter(FormView& view, Control& control) : view_(view), control_(control) {
  observer_ = control.addObserver([this](Component&, std::string_view property) {
    if (property == prop::destroying) {
      // Must be marked before the view drops the adapter, or the destructor would call
      // removeObserver on a destroyed control. The view frees the adapter from a timer, so this
      // callback does not delete itself while running.
      forgetControl();
      view_.controlDestroyed(control_);
      return;
    }
    sync(property);
  });
}

Adapter::~Adapter() {
  if (alive_) control_.removeObserver(observer_);
  // Deletion waits for the event loop, since the widget may be in the middle of an event.
  if (widget_) widget_->deleteLater();
}

void Adapter::setWidget(QWidget* w) {
  widget_ = w;
  w->setObjectName(QString::fromStdString(control_.name()));
  addPart(w);
}

void Adapter::addPart(QWidget* w) { view_.registerPart(w, this); }

void Adapter::syncAll() {
  for (std::string_view p :
       {prop::text, prop::enabled, prop::visible, prop::hint, prop::color, prop::font, prop::checked, prop::items,
        prop::itemIndex, prop::activePage, prop::picture, prop::readOnly, prop::selection, prop::border})
    sync(p);
  // Comes last because placement may use the widget's natural size, which text and font change.
  sync(prop::bounds);
}

void Adapter::sync(std::string_view property) {
  QWidget* w = widget();
  if (!w) return;
  if (property == prop::enabled) {
    w->setEnabled(control_.enabled());
  } else if (property == prop::visible) {
    // Pages of tab widgets and notebooks are shown by their container.
    if (!view_.placedByParent(control_)) w->setVisible(control_.visible());
    // Layout skips hidden children, so aligned siblings must be placed again to close or open the
    // gap.
    view_.layoutChildren(control_.parent());
  } else if (property == prop::hint) {
    w->setToolTip(control_.showHint() || !control_.hint().empty() ? QString::fromStdString(control_.hint())
                                                                  : QString());
  } else if (property == prop::font) {
    syncFont();
  } else if (property == prop::color) {
    syncColor();
  } else if (property == prop::border) {
    syncBorder();
  } else if (property == prop::bounds || property == prop::align || property == prop::parent) {
    view_.placeWidget(*this);
  } else if (property == prop::children) {
    if (auto* win = dynamic_cast<WinControl*>(&control_)) {
      view_.buildChildren(*win);
      view_.layoutChildren(win);
    }
  }
}

void Adapter::syncFont() {
  if (QWidget* w = widget()) w->setFont(qtFont(control_.font(), view_.baseFont()));
}

void Adapter::syncColor() {}

void Adapter::syncBorder() {
  const auto* win = dynamic_cast<const WinControl*>(&control_);
  if (!win) return;
  const bool framed = win->border() == ControlBorder::Single;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget())) {
    area->setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame);
  } else if (auto* line = qobject_cast<QLineEdit*>(widget())) {
    line->setFrame(framed);
  }
  view_.layoutChildren(win);  // the border width
}

bool Adapter::mousePress(QMouseEvent& event, QWidget*) {
  // Other buttons are consumed without a click reaching the model.
  if (event.button() != Qt::LeftButton) return true;
  Input::click(control_);
  return true;
}

bool Adapter::mouseDoubleClick(QMouseEvent& event, QWidget*) {
  if (event.button() == Qt::LeftButton) Input::doubleClick(control_);
  return true;
}

QSize Adapter::naturalSize() const { return widget() ? widget()->sizeHint() : QSize(); }

void showEditText(QLineEdit& line, const Edit& edit) {
  const QString shown = QString::fromStdString(edit.editText());
  if (line.text() != shown) line.setText(shown);
  // Only the focused box shows what is selected, as the one typing replaces.
  if (edit.selLength() > 0 && edit.focused())
    line.setSelection(edit.selStart(), edit.selLength());
  else
    line.setCursorPosition(edit.selStart());
}

QString displayCaption(const std::string& caption) {
  QString out;
  const QString in = QString::fromStdString(caption);
  for (int i = 0; i < in.size(); ++i) {
    if (in[i] == '&') {
      // Skips the second mark of a pair so that it is not read again. A single "&" at the end is
      // dropped: "A&" gives "A".
      if (i + 1 < in.size() && in[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += in[i];
  }
  return out;
}

}  // namespace pp::gui
