/*
 * Month arithmetic that keeps the day inside the target month.
 */
#include <algorithm>

#include "host/consiste.h"

namespace pp::Consiste {
namespace {

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

}  // namespace

DateTime SomaMes(DateTime date, int months) {
  int y, m, d, hh, mm, ss, ms;
  date.toParts(y, m, d, hh, mm, ss, ms);
  // Counts months from year 0: November 2023 plus 3 gives 2023 * 12 + 10 + 3 = 24289, which is
  // year 2024, remainder 1, so February.
  int index = y * 12 + (m - 1) + months;
  int ty = index / 12, tm = index % 12;
  // Division truncates toward zero, so a negative index needs its remainder moved back into 0..11.
  if (tm < 0) {
    tm += 12;
    --ty;
  }
  ++tm;
  const int td = std::min(d, daysInMonth(ty, tm));
  return DateTime::fromParts(ty, tm, td, hh, mm, ss, ms);
}

DateTime PriDiaMes(DateTime date) { return DateTime::fromDate(date.year(), date.month(), 1); }

}  // namespace pp::Consiste
