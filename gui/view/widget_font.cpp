#include "widget_font.h"

namespace pp::gui {

bool isSymbolFont(const std::string& name) {
  const QString n = QString::fromStdString(name).toLower();
  return n.contains(QStringLiteral("wingdings")) || n.contains(QStringLiteral("sorts")) ||
         n.contains(QStringLiteral("marlett")) || n == QStringLiteral("symbol");
}

QString symbolText(const std::string& fontName, const std::string& text) {
  if (!isSymbolFont(fontName)) return QString::fromStdString(text);
  if (text == "4" || text == "a" || text == "\xFC" || text == "\xC3\xBC") return QStringLiteral("\u2714");
  return QString::fromStdString(text);
}

QFont qtFont(const Font& font, const QFont& base) {
  QFont f = base;
  // The resources' sizes are points at the classic 96 dpi desktop: keep
  // the size, the family is the base one.
  if (font.size > 0) f.setPointSizeF(font.size * base.pointSizeF() / 8.0);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

}  // namespace pp::gui
