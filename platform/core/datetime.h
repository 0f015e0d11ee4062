#pragma once
// A civil date and time without a time zone, as the suite stores it:
// milliseconds since 1970-01-01 00:00:00.
#include <cstdint>
#include <string>

namespace pp {

struct DateTime {
  std::int64_t ms = 0;

  static DateTime fromDate(int year, int month, int day);
  static DateTime fromParts(int year, int month, int day, int hour, int minute, int second, int millis = 0);
  void toParts(int& year, int& month, int& day, int& hour, int& minute, int& second, int& millis) const;
  int year() const;
  int month() const;
  int day() const;

  // ISO 8601 "YYYY-MM-DDTHH:MM:SS.mmm"; parse accepts the date alone too.
  std::string toIso() const;
  static bool parseIso(const std::string& text, DateTime& out);

  friend bool operator==(DateTime a, DateTime b) { return a.ms == b.ms; }
  friend auto operator<=>(DateTime a, DateTime b) { return a.ms <=> b.ms; }
};

}  // namespace pp
