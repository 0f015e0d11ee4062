#pragma once
// A civil date and time without a time zone, as the suite stores it:
// milliseconds since 1970-01-01 00:00:00.
#include <cstdint>
#include <string>
#include <string_view>

namespace pp {

struct DateTime {
  std::int64_t ms = 0;

  static DateTime fromDate(int year, int month, int day);
  static DateTime fromParts(int year, int month, int day, int hour, int minute, int second, int millis = 0);
  void toParts(int& year, int& month, int& day, int& hour, int& minute, int& second, int& millis) const;
  int year() const;
  int month() const;
  int day() const;

  // The dates both databases can store and give back: years 1 to 9999.
  static const DateTime kFirst;  // 0001-01-01 00:00:00.000
  static const DateTime kLast;   // 9999-12-31 23:59:59.999
  bool inStorableRange() const { return ms >= kFirst.ms && ms <= kLast.ms; }

  // ISO 8601 "YYYY-MM-DDTHH:MM:SS.mmm"; parse accepts the date alone too,
  // a blank instead of the "T", and refuses year 0000 and impossible dates.
  std::string toIso() const;
  static bool parseIso(std::string_view text, DateTime& out);

  friend bool operator==(DateTime a, DateTime b) { return a.ms == b.ms; }
  friend auto operator<=>(DateTime a, DateTime b) { return a.ms <=> b.ms; }
};

}  // namespace pp
