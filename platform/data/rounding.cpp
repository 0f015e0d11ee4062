#include "data/rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pp {
namespace {

// The value as the decimal text of its 16 significant digits (all a double
// shows), split into sign, digits and the position of the decimal point.
struct Decimal {
  bool negative = false;
  std::string digits;  // no trailing zeros except for "0"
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
  if (kept.empty())
    kept.push_back('1');
  else
    kept.front() = '1';  // "999" -> "100" one place up: the zeros behind do not count
  ++point;
}

}  // namespace

double roundHalfAway(double value, int places) {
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

bool roundToInteger(double value, std::int64_t& out) {
  const double r = roundHalfAway(value, 0);
  if (!(std::fabs(r) < 9.2e18)) return false;
  out = static_cast<std::int64_t>(r);
  return true;
}

}  // namespace pp
