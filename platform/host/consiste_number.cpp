#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/consiste.h"

namespace pp::Consiste {
namespace {

// The value as the shortest decimal text that reads back to it, split into
// sign, digits and the position of the decimal point.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros except for "0"
  int point = 0;       // digits before the decimal point
};

Decimal toDecimal(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15e", value);  // d.ddddddddddddddde±x
  Decimal d;
  const char* p = buf;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') d.digits += *p;
  const int exponent = std::atoi(p + 1);
  d.point = exponent + 1;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

}  // namespace

double RoundDec(double value, int places) {
  if (!std::isfinite(value) || value == 0.0) return value;
  Decimal d = toDecimal(value);
  const int keep = d.point + places;  // digits kept
  if (keep >= static_cast<int>(d.digits.size())) return value;
  if (keep < 0) return 0.0;
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  std::string kept = d.digits.substr(0, static_cast<std::size_t>(keep));
  if (kept.empty()) {  // every shown digit is dropped: 0 or one unit of the last place kept
    if (!up) return 0.0;
    kept = "1";
    ++d.point;
  } else if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      kept.insert(kept.begin(), '1');
      ++d.point;
    } else {
      ++kept[static_cast<std::size_t>(i)];
    }
  }
  const std::string text = std::string(d.negative ? "-" : "") + "0." + kept + "e" + std::to_string(d.point);
  return std::strtod(text.c_str(), nullptr);
}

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
  if (key < 32 || key > 127) return;
  std::string result = text;
  const std::size_t from = byteOffset(text, selStart);
  const std::size_t to = byteOffset(text, selStart + std::max(selLength, 0));
  result.replace(from, to - from, 1, static_cast<char>(key));
  if (!fitsNumber(result, intPlaces, decPlaces)) key = 0;
}

}  // namespace pp::Consiste
