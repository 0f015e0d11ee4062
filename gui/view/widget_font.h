#pragma once
// The model's fonts on this machine. The resources name desktop fonts
// ("MS Sans Serif", "Tahoma") that do not exist here; they become the base
// font of the view at the same point size. Symbol fonts have no stand-in.
#include <QFont>
#include <string>

#include "forms/control.h"

namespace pp::gui {

QFont qtFont(const Font& font, const QFont& base);
// "Wingdings", "Monotype Sorts", "Marlett" ...
bool isSymbolFont(const std::string& name);
// The text a symbol-font text stands for: the check mark for the "4" of
// Wingdings and Monotype Sorts (and the "a" of Marlett); other texts stay.
QString symbolText(const std::string& fontName, const std::string& text);
// How far (logical pixels) accents on capitals ("Á", "Ú") reach above the
// top of a line of the font, as the raster engine draws them at that pixel
// ratio: a widget that starts its text at its own top clips them by this much.
int accentOverhang(const QFont& font, qreal pixelRatio);

}  // namespace pp::gui
