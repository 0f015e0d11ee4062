/*
 * Turns calendar dates and times into a count of milliseconds since 1970 and back, and reads and
 * writes that count as ISO text. Both directions pass through a day number: daysFromCivil makes
 * it, civilFromDays undoes it, and the time of day is what remains within the day. toParts is the
 * base of the accessors and of toIso. Ranges are checked in parseIso alone; fromParts takes its
 * arguments as they come.
 */
#include "datetime.h"

#include <cstddef>
#include <cstdio>

namespace pp {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(int y, int m, int d) {
  // The year is counted from March, so that the leap day falls at its end; January and February
  // belong to the year before.
  y -= m <= 2;
  // Integer division cuts toward zero, so negative years are shifted first to round down: -1 gives
  // era -1 and year 399 of it.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468
  // gives 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing, so that a cycle's last day stays in its year: doe
  // 146096 becomes 145999, which gives 399, not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

}  // namespace

DateTime DateTime::fromDate(int year, int month, int day) { return fromParts(year, month, day, 0, 0, 0); }

// An hour, minute or second beyond its range carries over: hour 24 is midnight of the next day.
DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second, int millis) {
  const std::int64_t days = daysFromCivil(year, month, day);
  return DateTime{days * kMsPerDay + ((hour * 60LL + minute) * 60LL + second) * 1000LL + millis};
}

void DateTime::toParts(int& year, int& month, int& day, int& hour, int& minute, int& second, int& millis) const {
  std::int64_t days = ms / kMsPerDay;
  std::int64_t rest = ms % kMsPerDay;
  // Before 1970 the remainder is negative: -1 ms becomes day -1 with 86399999 ms, which is
  // 1969-12-31 23:59:59.999.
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
  // A year outside 1 to 9999 still prints, but parseIso refuses the text.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", y, m, d, h, mi, s, msec);
  return buf;
}

namespace {

// The two decimal digits at `at` (the caller checks the length), or -1.
int twoDigits(const char* at) {
  // A character below '0' wraps to a huge unsigned number, so the one test against 9 refuses both
  // sides.
  const unsigned a = static_cast<unsigned char>(at[0]) - static_cast<unsigned>('0');
  const unsigned b = static_cast<unsigned char>(at[1]) - static_cast<unsigned>('0');
  return a > 9 || b > 9 ? -1 : static_cast<int>(a * 10 + b);
}

// One to three decimal digits, or -1.
int someDigits(std::string_view text) {
  int v = 0;
  for (const char c : text) {
    const unsigned d = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
    if (d > 9) return -1;
    v = v * 10 + static_cast<int>(d);
  }
  return v;
}

// Needs m from 1 to 12, since it indexes the table; parseIso tests the month first.
int daysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

}  // namespace

const DateTime DateTime::kFirst = DateTime::fromParts(1, 1, 1, 0, 0, 0, 0);
const DateTime DateTime::kLast = DateTime::fromParts(9999, 12, 31, 23, 59, 59, 999);

// Fixed positions, read by hand, two digits at a time: a packet of 100,000
// rows holds as many dates.
bool DateTime::parseIso(std::string_view text, DateTime& out) {
  // The length is tested first, so that the fixed positions below exist.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return false;
  const char* t = text.data();
  const int century = twoDigits(t), yy = twoDigits(t + 2), m = twoDigits(t + 5), d = twoDigits(t + 8);
  if (century < 0 || yy < 0 || m < 0 || d < 0) return false;
  const int y = century * 100 + yy;
  int h = 0, mi = 0, s = 0, msec = 0;
  if (text.size() > 10) {
    if ((t[10] != 'T' && t[10] != ' ') || text.size() < 19 || t[13] != ':' || t[16] != ':') return false;
    h = twoDigits(t + 11);
    mi = twoDigits(t + 14);
    s = twoDigits(t + 17);
    if (h < 0 || mi < 0 || s < 0) return false;
    if (text.size() > 19) {
      // One to three digits of milliseconds, as written: ".5" is 5 ms.
      const std::size_t n = text.size() - 20;
      if (t[19] != '.' || n < 1 || n > 3 || (msec = someDigits(text.substr(20))) < 0) return false;
    }
  }
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m) || h > 23 || mi > 59 || s > 59) return false;
  // The rows of a packet often share their day: its count is kept.
  thread_local int lastDate = -1;
  thread_local std::int64_t lastDays = 0;
  // Month and day fit in 4 and 5 bits, so each valid date has its own number, never -1: 2024-02-29
  // gives 1036381.
  const int date = (y * 16 + m) * 32 + d;
  if (date != lastDate) {
    lastDays = daysFromCivil(y, m, d);
    lastDate = date;
  }
  out = DateTime{lastDays * kMsPerDay + ((h * 60LL + mi) * 60LL + s) * 1000LL + msec};
  return true;
}

}  // namespace pp
