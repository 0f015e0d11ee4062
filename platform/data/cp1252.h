#pragma once
// Texts written by the suite's older programs, in Windows code page 1252.
#include <string>
#include <string_view>

namespace pp {

// The text in UTF-8 ("Feij\xE3o" -> "Feijão", 0x80 -> "€"). The five bytes
// the code page leaves undefined become the control characters of the same
// number, as Windows reads them.
std::string utf8FromCp1252(std::string_view text);

}  // namespace pp
