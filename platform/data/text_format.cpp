/*
 * Turns numbers and dates into display text and reads typed text back. A number picture is cut
 * into sections, and the chosen one is parsed into literals, digit counts and a grouping flag that
 * shape the rounded value. The number parser goes the other way, rewriting Brazilian notation into
 * the form strtod reads. Dates are written in one pass over their picture. No state is shared, but
 * printf and strtod follow the process locale, and the number code relies on '.' as its decimal
 * point.
 */
#include "data/text_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/rounding.h"

namespace pp {
namespace {

bool isPlaceholder(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

// A ';' inside quotes does not split. The result holds at least one section, even for an empty
// format, so callers may take [0]; the views point into `format`.
std::vector<std::string_view> splitSections(std::string_view format) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      out.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(format.substr(start));
  return out;
}

// A section split into literal prefix, digit picture and literal suffix.
struct Picture {
  std::string prefix;
  std::string suffix;
  int intZeros = 0;  // minimum integer digits
  int minDecimals = 0;
  int maxDecimals = 0;
  bool thousands = false;
  bool hasDigits = false;
};

// "#,##0.00" gives intZeros 1, thousands, and 2 for both decimal counts; "0.0#" gives minDecimals
// 1 and maxDecimals 2. Without a placeholder, all the text ends up in the prefix.
Picture readPicture(std::string_view section) {
  Picture p;
  bool afterPoint = false;
  bool inBody = false;
  char quote = 0;
  std::string* literal = &p.prefix;
  for (char c : section) {
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        *literal += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      if (inBody) literal = &p.suffix;
      continue;
    }
    // Once the suffix has begun, '0', '#', '.' and ',' are plain text, so a picture has one run of
    // digits.
    if (isPlaceholder(c) && literal != &p.suffix) {
      inBody = true;
      p.hasDigits = true;
      if (c == '.') {
        afterPoint = true;
      } else if (c == ',') {
        if (!afterPoint) p.thousands = true;
      } else if (afterPoint) {
        ++p.maxDecimals;
        if (c == '0') p.minDecimals = p.maxDecimals;
      } else if (c == '0') {
        ++p.intZeros;
      }
      continue;
    }
    if (inBody) literal = &p.suffix;
    *literal += c;
  }
  return p;
}

// Expects bare digits, without sign or decimals. A dot goes in where a multiple of three digits
// remains: "1234567" gives "1.234.567".
std::string groupThousands(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string two(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

std::string formatFloat(std::string_view format, double value) {
  if (format.empty()) return formatNumber(value);
  const auto sections = splitSections(format);
  std::string_view section = sections[0];
  bool sign = value < 0;
  // The negative section brings its own marking, such as brackets, so the automatic minus is
  // dropped; an empty one falls back to the first section with the minus.
  if (sign && sections.size() > 1 && !sections[1].empty()) {
    section = sections[1];
    sign = false;
  }
  Picture pic = readPicture(section);
  if (!pic.hasDigits) return pic.prefix;

  char buf[400];
  // Rounding comes first because printf would round the binary value: 2.675 with two decimals
  // would give "2.67", not "2.68".
  std::snprintf(buf, sizeof buf, "%.*f", pic.maxDecimals, roundHalfAway(std::fabs(value), pic.maxDecimals));
  std::string digits = buf;
  // Zero is judged on the rounded text, so 0.004 under two decimals takes the third section, as
  // does -0.004, whose minus goes too.
  if (sections.size() > 2 && std::strtod(buf, nullptr) == 0 && !sections[2].empty()) {
    pic = readPicture(sections[2]);
    sign = false;
    if (!pic.hasDigits) return pic.prefix;
    std::snprintf(buf, sizeof buf, "%.*f", pic.maxDecimals, 0.0);
    digits = buf;
  }
  if (std::strtod(buf, nullptr) == 0) sign = false;  // no "-0,00"

  const std::size_t point = digits.find('.');
  std::string intPart = digits.substr(0, point);
  // Optional decimals go only while they are trailing zeros: under "0.0#", 1.5 shows as "1,5" and
  // 2 as "2,0".
  std::string frac = point == std::string::npos ? std::string() : digits.substr(point + 1);
  while (static_cast<int>(frac.size()) > pic.minDecimals && frac.back() == '0') frac.pop_back();
  // Without a '0' ahead of the point a lone zero vanishes, so "#.##" shows 0.5 as ",5"; otherwise
  // zeros pad the number to intZeros.
  if (intPart == "0" && pic.intZeros == 0) intPart.clear();
  while (static_cast<int>(intPart.size()) < pic.intZeros) intPart.insert(intPart.begin(), '0');
  // Grouping follows the padding so that padded zeros count: "0,000" shows 5 as "0.005".
  if (pic.thousands) intPart = groupThousands(intPart);

  std::string out = sign ? "-" : "";
  out += pic.prefix;
  out += intPart;
  if (!frac.empty()) out += ',' + frac;
  out += pic.suffix;
  return out;
}

std::string formatNumber(double value, int precision) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const int digits = precision < 1 ? 15 : precision;
  if (value != 0) {  // rounded by the one rule before printf rounds its own way
    // The power of ten of the first digit turns significant digits into decimal places: 1234.5 at
    // 3 digits has magnitude 3, so it is rounded to -1 places, giving 1230.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    value = roundHalfAway(value, digits - 1 - magnitude);
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", digits, value);
  std::string out = buf;
  for (char& c : out)
    if (c == '.') c = ',';
  if (out == "-0") out = "0";
  return out;
}

// Builds the C form of the number in `canonical`: "-1.234,50" becomes "-1234.50". `out` is written
// only on success.
bool parseNumber(std::string_view text, double& out) {
  text = trim(text);
  if (text.empty()) return false;
  std::string canonical;
  std::size_t i = 0;
  if (text[0] == '-' || text[0] == '+') {
    canonical += text[0];
    ++i;
  }
  // Integer digits, maybe grouped by dots in threes.
  const std::size_t intStart = i;
  while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) ++i;
  const std::string_view intPart = text.substr(intStart, i - intStart);
  if (intPart.find('.') != std::string_view::npos) {
    std::size_t start = 0;
    bool firstGroup = true;
    while (true) {
      const std::size_t dot = intPart.find('.', start);
      const std::string_view group = intPart.substr(start, dot == std::string_view::npos ? dot : dot - start);
      // The first group has one to three digits and later ones exactly three, so "1.234" is 1234
      // while "12.5" and "1234.567" are refused.
      if (!allDigits(group) || (firstGroup ? group.size() > 3 : group.size() != 3)) return false;
      canonical += group;
      firstGroup = false;
      if (dot == std::string_view::npos) break;
      start = dot + 1;
    }
  } else {
    canonical += intPart;
  }
  // One side of the comma may be empty, so ",5" and "5," are read, but a lone comma or sign is
  // not.
  bool anyDigit = !intPart.empty();
  if (i < text.size() && text[i] == ',') {
    ++i;
    const std::size_t fracStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i > fracStart) anyDigit = true;
    canonical += '.';
    canonical += text.substr(fracStart, i - fracStart);
  }
  if (!anyDigit) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    canonical += 'e';
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) canonical += text[i++];
    const std::size_t expStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == expStart || i - expStart > 4) return false;
    canonical += text.substr(expStart, i - expStart);
  }
  if (i != text.size()) return false;
  char* end = nullptr;
  const double v = std::strtod(canonical.c_str(), &end);
  if (end != canonical.c_str() + canonical.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Only the first section is used. Literals are compared without outer blanks, so "12%" matches as
// well as "12 %". The result is a view into the caller's `text`, which must outlive it.
std::string_view stripPictureLiterals(std::string_view format, std::string_view text) {
  const auto sections = splitSections(format);
  const Picture pic = readPicture(sections[0]);
  text = trim(text);
  const std::string_view prefix = trim(pic.prefix);
  const std::string_view suffix = trim(pic.suffix);
  if (!prefix.empty() && text.substr(0, prefix.size()) == prefix) text.remove_prefix(prefix.size());
  if (!suffix.empty() && text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
    text.remove_suffix(suffix.size());
  return trim(text);
}

std::string formatDateTime(std::string_view format, DateTime value) {
  int y, mo, d, h, mi, s, ms;
  value.toParts(y, mo, d, h, mi, s, ms);
  if (format.empty())
    format = (h || mi || s || ms) ? std::string_view("dd/mm/yyyy hh:nn:ss") : std::string_view("dd/mm/yyyy");
  std::string out;
  bool afterHour = false;
  std::size_t i = 0;
  auto run = [&](char c) {
    std::size_t n = 0;
    while (i + n < format.size() && (format[i + n] | 0x20) == c) ++n;
    return n;
  };
  while (i < format.size()) {
    const char c = format[i];
    const char lc = static_cast<char>(c | 0x20);
    if (c == '"' || c == '\'') {
      const std::size_t end = format.find(c, i + 1);
      out += format.substr(i + 1, end == std::string_view::npos ? end : end - i - 1);
      i = end == std::string_view::npos ? format.size() : end + 1;
      continue;
    }
    std::size_t n = (lc >= 'a' && lc <= 'z') ? run(lc) : 0;
    switch (n ? lc : '\0') {
      case 'y':
        out += n >= 3 ? std::to_string(y) : two(y % 100);
        break;
      case 'm':
        // The flag lasts until the next m or n, so in "hh:mm dd/mm" the first mm is minutes and
        // the second the month.
        if (afterHour)
          out += n >= 2 ? two(mi) : std::to_string(mi);
        else
          out += n >= 2 ? two(mo) : std::to_string(mo);
        afterHour = false;
        break;
      case 'd':
        out += n >= 2 ? two(d) : std::to_string(d);
        break;
      case 'h':
        out += n >= 2 ? two(h) : std::to_string(h);
        afterHour = true;
        break;
      case 'n':
        out += n >= 2 ? two(mi) : std::to_string(mi);
        afterHour = false;
        break;
      case 's':
        out += n >= 2 ? two(s) : std::to_string(s);
        break;
      case 'z': {
        char buf[8];
        std::snprintf(buf, sizeof buf, n >= 3 ? "%03d" : "%d", ms);
        out += buf;
        break;
      }
      // Other characters are copied one at a time; n must be set to 1, since it is 0 for
      // non-letters and the loop would not advance.
      default:
        out += c;
        n = 1;
        break;
    }
    i += n;
  }
  return out;
}

bool parseDateTime(std::string_view text, DateTime& out) {
  text = trim(text);
  if (text.size() >= 10 && text[4] == '-') return DateTime::parseIso(std::string(text), out);
  int d = 0, mo = 0, y = 0, h = 0, mi = 0, s = 0;
  int used = 0;
  const std::string t(text);
  if (std::sscanf(t.c_str(), "%2d/%2d/%4d%n", &d, &mo, &y, &used) != 3) return false;
  // %4d also takes shorter years, so the characters after the last slash are counted: "5/3/24"
  // ends at 6 with the slash at 3, giving 2. Then 24 becomes 2024, and 50 becomes 1950.
  const std::size_t yearDigits = static_cast<std::size_t>(used) - t.rfind('/', static_cast<std::size_t>(used)) - 1;
  if (yearDigits == 2)
    y += y < 50 ? 2000 : 1900;
  else if (yearDigits != 4)
    return false;
  std::string_view rest = trim(std::string_view(t).substr(static_cast<std::size_t>(used)));
  if (!rest.empty()) {
    const std::string r(rest);
    int n = 0;
    if (std::sscanf(r.c_str(), "%2d:%2d%n", &h, &mi, &n) != 2) return false;
    if (static_cast<std::size_t>(n) < r.size()) {
      int n2 = 0;
      if (std::sscanf(r.c_str() + n, ":%2d%n", &s, &n2) != 1 || static_cast<std::size_t>(n + n2) != r.size())
        return false;
    }
  }
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
  // 31/04 passes the range check, but the built date does not give back the same parts. `out` has
  // been written by then, so callers must ignore it after false.
  out = DateTime::fromParts(y, mo, d, h, mi, s);
  return out.year() == y && out.month() == mo && out.day() == d;
}

}  // namespace pp
