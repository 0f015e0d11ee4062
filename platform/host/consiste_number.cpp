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

// One unit more in the last kept digit. A carry out of the first digit
// leaves zeros behind a new leading one, the number one digit longer.
void roundUp(std::string& kept, int& point) {
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  if (kept.empty()) kept.push_back('1');
  else kept.front() = '1';  // "999" -> "100" one place up: the zeros behind do not count
  ++point;
}

}  // namespace

double RoundDec(double value, int places) {
  if (!std::isfinite(value) || value == 0.0) return value;
  Decimal d = toDecimal(value);
  const int keep = d.point + places;  // digits kept
  if (keep >= static_cast<int>(d.digits.size())) return value;
  if (keep < 0) return 0.0;
  std::string kept = d.digits.substr(0, static_cast<std::size_t>(keep));
  if (d.digits[static_cast<std::size_t>(keep)] >= '5') roundUp(kept, d.point);
  if (kept.empty()) return 0.0;  // every shown digit dropped, none rounded up
  std::string text;
  text.reserve(kept.size() + 16);
  if (d.negative) text += '-';
  text += "0.";
  text += kept;
  text += 'e';
  text += std::to_string(d.point);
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
  if (key < 32 || key >= 127) return;
  std::string result = text;
  const std::size_t from = byteOffset(text, selStart);
  const std::size_t to = byteOffset(text, selStart + std::max(selLength, 0));
  result.replace(from, to - from, 1, static_cast<char>(key));
  if (!fitsNumber(result, intPlaces, decPlaces)) key = 0;
}

}  // namespace pp::Consiste
