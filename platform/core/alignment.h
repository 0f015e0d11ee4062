#pragma once
// Horizontal alignment of a text in its box (taLeftJustify, taRightJustify,
// taCenter in form resources).

namespace pp {

enum class Alignment { LeftJustify, RightJustify, Center };

}  // namespace pp
