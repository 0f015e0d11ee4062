/*
 * Shows a model label in a plain-text QLabel. A text or font sync sets caption, wrapping,
 * alignment and the top margin for accents, then has the view place the widget again. Colours are
 * handled apart, through the palette. The small query methods describe how the label may grow and
 * how far its accents reach.
 */
#include <QLabel>

#include "adapters.h"
#include "forms/label.h"
#include "services/qt_color.h"
#include "view/form_view.h"
#include "view/widget_font.h"

namespace pp::gui {

LabelAdapter::LabelAdapter(FormView& view, Label& label, QWidget* area)
    : Adapter(view, label), label_(label), qlabel_(new QLabel(area)) {
  qlabel_->setTextFormat(Qt::PlainText);
  setWidget(qlabel_);
}

// Wrapped text needs a given width to break at, so only an unwrapped label grows to its text.
bool LabelAdapter::growToText() const { return label_.autoSize() && !label_.wordWrap(); }
int LabelAdapter::textOverhang() const { return accentOverhang(qlabel_->font(), qlabel_->devicePixelRatioF()); }

// Right-justified text has its right edge fixed, so extra width goes to the left.
bool LabelAdapter::growsLeft() const { return label_.alignment() == Alignment::RightJustify; }

void LabelAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  if (property == prop::text || property == prop::font) {
    qlabel_->setText(symbolText(label_.font().name, displayCaption(label_.caption()).toStdString()));
    qlabel_->setWordWrap(label_.wordWrap());
    Qt::Alignment h = label_.alignment() == Alignment::Center         ? Qt::AlignHCenter
                      : label_.alignment() == Alignment::RightJustify ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
    Qt::Alignment v = label_.layout() == TextLayout::Center   ? Qt::AlignVCenter
                      : label_.layout() == TextLayout::Bottom ? Qt::AlignBottom
                                                              : Qt::AlignTop;
    qlabel_->setAlignment(h | v);
    // The text keeps its place; the widget reaches up over its accents.
    qlabel_->setContentsMargins(0, textOverhang(), 0, 0);
    // Done last, when the text, wrapping and margin that decide the widget's size are set.
    view().placeWidget(*this);
  }
}

void LabelAdapter::syncColor() {
  QPalette pal = qlabel_->palette();
  setTextColor(pal, QPalette::WindowText, label_.font().color);
  qlabel_->setPalette(pal);
  // A label in the button face colour counts as unfilled, so what lies behind it shows through.
  const bool fill = !label_.transparent() && label_.color() != colors::btnFace;
  qlabel_->setAutoFillBackground(fill);
  if (fill) {
    // The label holds its own copy of the palette, so it must be set again after this change.
    pal.setColor(QPalette::Window, toQColor(label_.color()));
    qlabel_->setPalette(pal);
  }
}

}  // namespace pp::gui
