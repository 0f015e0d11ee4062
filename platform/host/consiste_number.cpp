#include <algorithm>
#include <string>

#include "data/rounding.h"
#include "host/consiste.h"

namespace pp::Consiste {

double RoundDec(double value, int places) { return roundHalfAway(value, places); }

namespace {

// Byte offset of character `index` in a UTF-8 text (clamped to its end).
std::size_t byteOffset(const std::string& s, int index) {
  std::size_t pos = 0;
  for (int n = 0; n < index && pos < s.size(); ++n) {
    ++pos;
    while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
  }
  return pos;
}

bool fitsNumber(const std::string& text, int intPlaces, int decPlaces) {
  const auto minus = text.find('-');
  if (minus != std::string::npos && minus != 0) return false;
  if (text.find('-', 1) != std::string::npos) return false;
  const auto sep = text.find(',');
  if (sep != std::string::npos && text.find(',', sep + 1) != std::string::npos) return false;
  if (sep != std::string::npos && decPlaces <= 0) return false;
  const std::string intPart = text.substr(0, sep);
  int intCount = 0;
  for (char c : intPart)
    if (c != '.') ++intCount;
  if (intCount > intPlaces) return false;
  if (sep == std::string::npos) return true;
  return static_cast<int>(text.size() - sep - 1) <= decPlaces;
}

}  // namespace

void MaxNumber(const std::string& text, int intPlaces, int decPlaces, char32_t& key, int selStart, int selLength) {
  // Control keys, Backspace included, never make a number longer; other
  // characters beyond ASCII are left to the caller's key filter.
  if (key < 32 || key >= 127) return;
  std::string result = text;
  const std::size_t from = byteOffset(text, selStart);
  const std::size_t to = byteOffset(text, selStart + std::max(selLength, 0));
  result.replace(from, to - from, 1, static_cast<char>(key));
  if (!fitsNumber(result, intPlaces, decPlaces)) key = 0;
}

}  // namespace pp::Consiste
