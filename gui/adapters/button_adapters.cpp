/*
 * Shows push buttons and speed buttons as Qt buttons. Both let the base class handle a property
 * first and then add what is special to them: the caption for one, and picture, text and pressed
 * state for the other.
 */
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include "adapters.h"
#include "forms/buttons.h"

namespace pp::gui {

ButtonAdapter::ButtonAdapter(FormView& view, Button& button, QWidget* area)
    : Adapter(view, button), push_(new QPushButton(area)) {
  setWidget(push_);
}

void ButtonAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  if (property == prop::text) push_->setText(displayCaption(control().caption()));
}

SpeedButtonAdapter::SpeedButtonAdapter(FormView& view, SpeedButton& button, QWidget* area)
    : Adapter(view, button), button_(button), tool_(new QToolButton(area)) {
  setWidget(tool_);
}

void SpeedButtonAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  if (property == prop::text || property == prop::picture || property == prop::hint) {
    QPixmap glyph;
    const std::string& bytes = button_.glyph();
    if (!bytes.empty()) glyph.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), uint(bytes.size()));
    // The glyph strip holds equal images side by side and only the first is shown: 32 pixels with
    // 2 glyphs give a 16-pixel icon.
    if (!glyph.isNull() && button_.numGlyphs() > 1)
      glyph = glyph.copy(0, 0, glyph.width() / button_.numGlyphs(), glyph.height());
    tool_->setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
    QString text = displayCaption(button_.caption());
    // A command without caption or picture shows its hint, so it can be read.
    if (text.isEmpty() && glyph.isNull()) {
      // A button 1 to 30 pixels wide has no room for the hint and gets "..." instead, as does one
      // whose hint is empty.
      text = button_.width() > 0 && button_.width() <= 30 ? QString() : QString::fromStdString(button_.hint());
      if (text.isEmpty()) text = QStringLiteral("...");
    }
    tool_->setText(text);
    tool_->setToolButtonStyle(glyph.isNull()   ? Qt::ToolButtonTextOnly
                              : text.isEmpty() ? Qt::ToolButtonIconOnly
                                               : Qt::ToolButtonTextBesideIcon);
  }
  // Applied for every property. Checkable must come before checked, because Qt ignores setChecked
  // on a button that is not checkable.
  tool_->setAutoRaise(button_.flat());
  tool_->setCheckable(button_.groupIndex() != 0);
  tool_->setChecked(button_.down());
}

}  // namespace pp::gui
