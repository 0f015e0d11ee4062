#include "datetime.h"

#include <cstdio>

namespace pp {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

}  // namespace

DateTime DateTime::fromDate(int year, int month, int day) { return fromParts(year, month, day, 0, 0, 0); }

DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second, int millis) {
  const std::int64_t days = daysFromCivil(year, month, day);
  return DateTime{days * kMsPerDay + ((hour * 60LL + minute) * 60LL + second) * 1000LL + millis};
}

void DateTime::toParts(int& year, int& month, int& day, int& hour, int& minute, int& second, int& millis) const {
  std::int64_t days = ms / kMsPerDay;
  std::int64_t rest = ms % kMsPerDay;
  if (rest < 0) {
    rest += kMsPerDay;
    --days;
  }
  civilFromDays(days, year, month, day);
  millis = static_cast<int>(rest % 1000);
  rest /= 1000;
  second = static_cast<int>(rest % 60);
  rest /= 60;
  minute = static_cast<int>(rest % 60);
  hour = static_cast<int>(rest / 60);
}

int DateTime::year() const {
  int y, m, d, h, mi, s, ms_;
  toParts(y, m, d, h, mi, s, ms_);
  return y;
}
int DateTime::month() const {
  int y, m, d, h, mi, s, ms_;
  toParts(y, m, d, h, mi, s, ms_);
  return m;
}
int DateTime::day() const {
  int y, m, d, h, mi, s, ms_;
  toParts(y, m, d, h, mi, s, ms_);
  return d;
}

std::string DateTime::toIso() const {
  int y, m, d, h, mi, s, msec;
  toParts(y, m, d, h, mi, s, msec);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", y, m, d, h, mi, s, msec);
  return buf;
}

bool DateTime::parseIso(const std::string& text, DateTime& out) {
  int y = 0, m = 0, d = 0, h = 0, mi = 0, s = 0, msec = 0;
  int n = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &m, &d, &n) != 3 || n != 10) return false;
  if (text.size() > 10) {
    int n2 = 0;
    if (text[10] != 'T' && text[10] != ' ') return false;
    if (std::sscanf(text.c_str() + 11, "%2d:%2d:%2d%n", &h, &mi, &s, &n2) != 3 || n2 != 8) return false;
    const std::size_t used = 11 + static_cast<std::size_t>(n2);
    if (text.size() > used) {
      int n3 = 0;
      if (text[used] != '.' || std::sscanf(text.c_str() + used + 1, "%3d%n", &msec, &n3) != 1 ||
          used + 1 + static_cast<std::size_t>(n3) != text.size())
        return false;
    }
  }
  if (m < 1 || m > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0 || msec < 0)
    return false;
  out = fromParts(y, m, d, h, mi, s, msec);
  int cy, cm, cd, ch, cmi, cs, cms;
  out.toParts(cy, cm, cd, ch, cmi, cs, cms);
  return cy == y && cm == m && cd == d;  // refuses 2026-02-30
}

}  // namespace pp
