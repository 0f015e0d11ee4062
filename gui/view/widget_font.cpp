/*
 * Derives Qt fonts from the model's fonts, swaps the check characters of symbol fonts for a
 * Unicode check mark, and measures how far accented capitals rise above a line.
 */
#include "widget_font.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace pp::gui {

bool isSymbolFont(const std::string& name) {
  const QString n = QString::fromStdString(name).toLower();
  return n.contains(QStringLiteral("wingdings")) || n.contains(QStringLiteral("sorts")) ||
         n.contains(QStringLiteral("marlett")) || n == QStringLiteral("symbol");
}

QString symbolText(const std::string& fontName, const std::string& text) {
  if (!isSymbolFont(fontName)) return QString::fromStdString(text);
  // The same check character can arrive as the single byte FC or as its two-byte UTF-8 form C3 BC.
  if (text == "4" || text == "a" || text == "\xFC" || text == "\xC3\xBC") return QStringLiteral("\u2714");
  return QString::fromStdString(text);
}

int accentOverhang(const QFont& font, qreal pixelRatio) {
  static QHash<QString, int> known;
  // The pixel ratio is part of the key because the rendered ink differs between ratios.
  const QString key = font.key() + QLatin1Char('@') + QString::number(pixelRatio);
  if (auto it = known.constFind(key); it != known.constEnd()) return *it;
  // Drawn, not measured: hinting makes the ink taller than the outlines say.
  const QString caps = QStringLiteral("ÁÂÃÀÉÊÍÓÔÕÚÇ");
  const QFontMetrics m(font);
  // One line height of blank space above the text catches ink that rises over the ascent; the
  // line's top then lies at y = pad.
  const int pad = m.height();
  QImage ink(QSize(m.horizontalAdvance(caps) + 4, m.height() + 2 * pad) * pixelRatio,
             QImage::Format_ARGB32_Premultiplied);
  ink.setDevicePixelRatio(pixelRatio);
  ink.fill(Qt::transparent);
  QPainter p(&ink);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QPointF(2, pad + m.ascent()), caps);
  p.end();
  int top = 0;
  while (top < ink.height()) {
    const auto* row = reinterpret_cast<const QRgb*>(ink.constScanLine(top));
    bool inked = false;
    for (int x = 0; x < ink.width() && !inked; ++x) inked = qAlpha(row[x]) > 0;
    if (inked) break;
    ++top;
  }
  // top counts device pixels and pad logical ones. With pad 16, ratio 2 and first ink in row 27,
  // 16 - 13.5 = 2.5 rounds up to 3.
  const int overhang = std::max(0, int(std::ceil(pad - top / pixelRatio)));
  known.insert(key, overhang);
  return overhang;
}

// A model size of 8 gives the base size and others scale with it: 12 on a 9 point base gives 13.5.
// Sizes of zero or below keep the base size.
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
