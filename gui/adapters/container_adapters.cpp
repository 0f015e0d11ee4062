/*
 * Shows the model's container controls as Qt widgets. Containers and panels share one widget that
 * keeps a reference to the control and reads its colour, bevels and caption at each paint, so a
 * change in the model needs only a repaint. Group boxes hand their caption to a framed box as its
 * title, and a scroll box puts an inner widget in a scroll area and registers that widget, the
 * viewport and both bars as parts.
 */
#include <QGroupBox>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "adapters.h"
#include "forms/panels.h"
#include "frame_box.h"
#include "services/qt_color.h"
#include "view/form_view.h"

namespace pp::gui {
namespace {

// One bevel `width` lines thick along the inside of `r`, which it shrinks by
// that much: a raised bevel light at the top left and dark at the bottom
// right, a lowered one the other way round.
void drawBevel(QPainter& p, QRect& r, Bevel bevel, int width, const QPalette& palette) {
  if (bevel == Bevel::None) return;
  const bool raised = bevel == Bevel::Raised;
  const QColor light = palette.color(QPalette::Light), dark = palette.color(QPalette::Dark);
  // Each turn draws one ring and steps inside it: a 10 by 10 rectangle with width 2 ends as 6 by
  // 6. The loop stops early once a side is down to one pixel.
  for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
    p.setPen(raised ? light : dark);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so this colour wins the two corners that both pairs of lines share.
    p.setPen(raised ? dark : light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
  }
}

// A container that paints the model's panel: its colour, bevels (the outer
// one, its border width, then the inner one) and caption.
class PanelWidget : public QWidget {
 public:
  PanelWidget(const WinControl& control, QWidget* parent) : QWidget(parent), control_(control) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), toQColor(control_.color()));
    // Any WinControl can be shown here; one that is not a Panel gets only its background colour.
    const auto* panel = dynamic_cast<const Panel*>(&control_);
    if (!panel) return;
    QRect inside = rect();
    drawBevel(p, inside, panel->bevelOuter(), panel->bevelWidth(), palette());
    // With bevel width 1 and border width 2 the inner bevel starts 3 pixels in; a bevel of None
    // takes no room.
    inside.adjust(panel->borderWidth(), panel->borderWidth(), -panel->borderWidth(), -panel->borderWidth());
    drawBevel(p, inside, panel->bevelInner(), panel->bevelWidth(), palette());
    const QString caption = displayCaption(panel->caption());
    if (caption.isEmpty()) return;
    int flags = Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextDontClip;  // accents above the first line stay whole
    switch (panel->alignment()) {
      case Alignment::LeftJustify:
        flags |= Qt::AlignLeft;
        break;
      case Alignment::RightJustify:
        flags |= Qt::AlignRight;
        break;
      case Alignment::Center:
        flags |= Qt::AlignHCenter;
        break;
    }
    p.setPen(palette().color(QPalette::WindowText));
    // Laid out in the whole rectangle, not in what the bevels left, so changing a bevel does not
    // move the caption.
    p.drawText(rect().adjusted(4, 2, -4, -2), flags, caption);
  }

 private:
  const WinControl& control_;
};

}  // namespace

ContainerAdapter::ContainerAdapter(FormView& view, WinControl& control, QWidget* area) : Adapter(view, control) {
  setWidget(new PanelWidget(control, area));
}

void ContainerAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  if (property == prop::text && widget()) widget()->update();
}

// No palette is set, because the paint takes the colour straight from the control.
void ContainerAdapter::syncColor() {
  if (widget()) widget()->update();
}

QSize ContainerAdapter::naturalSize() const { return QSize(200, 60); }

PanelAdapter::PanelAdapter(FormView& view, Panel& panel, QWidget* area) : ContainerAdapter(view, panel, area) {}

void PanelAdapter::sync(std::string_view property) { ContainerAdapter::sync(property); }

GroupBoxAdapter::GroupBoxAdapter(FormView& view, WinControl& box, QWidget* area) : Adapter(view, box) {
  setWidget(new FrameBox(area));
}

void GroupBoxAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  // The cast holds because the constructor sets a FrameBox, which is a QGroupBox.
  if (property == prop::text) static_cast<QGroupBox*>(widget())->setTitle(displayCaption(control().caption()));
}

ScrollBoxAdapter::ScrollBoxAdapter(FormView& view, ScrollBox& box, QWidget* area)
    : Adapter(view, box), scroll_(new QScrollArea(area)), inner_(new QWidget) {
  // The inner widget is created without a parent; the scroll area takes ownership of it here.
  scroll_->setWidget(inner_);
  // The inner widget keeps its own size, so the area scrolls when it is larger than the viewport.
  scroll_->setWidgetResizable(false);
  scroll_->setFrameShape(QFrame::NoFrame);
  setWidget(scroll_);
  addPart(inner_);
  addPart(scroll_->viewport());
  addPart(scroll_->verticalScrollBar());
  addPart(scroll_->horizontalScrollBar());
}

bool ScrollBoxAdapter::passMouseToWidget(QWidget* part) const {
  return part == scroll_->verticalScrollBar() || part == scroll_->horizontalScrollBar();
}

PlainAdapter::PlainAdapter(FormView& view, Control& control, QWidget* area) : Adapter(view, control) {
  setWidget(new QWidget(area));
}

}  // namespace pp::gui
