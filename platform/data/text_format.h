#pragma once
// Numbers and dates as a Brazilian user reads and writes them: comma as the
// decimal separator, dot between thousands, dates as dd/mm/yyyy.
#include <string>
#include <string_view>

#include "core/datetime.h"

namespace pp {

// A number by a picture: '0' digit, '#' optional digit, '.' decimal point,
// ',' thousands grouping, quoted text literal; up to three sections
// "positive;negative;zero". "#,##0.00" gives "1.234,50"; "##0\" %\"" "12 %".
std::string formatFloat(std::string_view format, double value);
// Shortest text of up to `precision` significant digits ("12,7", "0,5").
std::string formatNumber(double value, int precision = 15);
// Reads "12,7", "-1.234,50", "1234", "1e3" (surrounding blanks allowed).
// Dots must group thousands; "12.5" is refused.
bool parseNumber(std::string_view text, double& out);
// The literal text of a number picture ahead of and after its digits, for
// reading back a text shown with it ("12 %" with "##0\" %\"").
std::string_view stripPictureLiterals(std::string_view format, std::string_view text);

// A date and time by a picture: d dd m mm yy yyyy h hh n nn s ss zzz, quoted
// literals; "m" right after an hour means minutes. Empty format:
// "dd/mm/yyyy", plus " hh:nn:ss" when the time is not midnight.
std::string formatDateTime(std::string_view format, DateTime value);
// Reads "dd/mm/yyyy", "d/m/yy", optionally followed by "hh:nn" or
// "hh:nn:ss"; also ISO "yyyy-mm-dd...". False for an impossible date.
bool parseDateTime(std::string_view text, DateTime& out);

}  // namespace pp
