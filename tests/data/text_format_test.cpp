/*
 * Checks the functions that write numbers and dates as Brazilian text and read them back. Numbers
 * use a decimal comma and dots between thousands; dates put the day before the month. The
 * functions take everything they need as arguments, so the rows of each table are independent. The
 * parsers return whether the text was accepted and deliver the value through their second
 * argument.
 */
#include "data/text_format.h"

#include <gtest/gtest.h>

namespace pp {
namespace {

TEST(TextFormat, NumbersByPicture) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  };
  // A 0 prints a digit even when it is not needed, while a # leaves it out: 7 under "000" is "007"
  // and 0.5 under "#.##" is ",5". Rounding comes before grouping and sign, so 999.995 carries to
  // "1.000,00" and -0.001 loses its minus. Sections after a semicolon serve negatives and then
  // zero; the negative one supplies its own sign, as in "(3,00)".
  const Case cases[] = {
      {"#,##0.00", 1234.5, "1.234,50"},
      {"#,##0.00", 0, "0,00"},
      {"#,##0.00", -1234567.891, "-1.234.567,89"},
      {"#,##0.00", -0.001, "0,00"},
      {"##0\" %\"", 12, "12 %"},
      {"##0\" %\"", 12.7, "13 %"},
      {"##0\" %\"", 0, "0 %"},
      {"###0.00", 1234.5, "1234,50"},
      {"###0.00", 0.005, "0,01"},
      {"#,##0.000", 12.7, "12,700"},
      {"#,##0.000", 1234567, "1.234.567,000"},
      {"##0", 99, "99"},
      {"##0", 5.5, "6"},
      {"##0", 2.5, "3"},  // exact halves round away from zero
      {"##0", -2.5, "-3"},
      {"#,##0.00", 33.125, "33,13"},
      {"#,##0.00", -33.125, "-33,13"},
      {"0.00", 2.675, "2,68"},  // decided on the digits shown, not the binary expansion
      {"#,##0.00", 1.005, "1,01"},
      {"##0\" %\"", 12.5, "13 %"},
      {"#,##0.000", 0.0005, "0,001"},
      {"#,##0.00", 999.995, "1.000,00"},
      {"0.##", 2.5, "2,5"},
      {"0.##", 2, "2"},
      {"#.##", 0.5, ",5"},
      {"000", 7, "007"},
      {"'R$ '#,##0.00", 10, "R$ 10,00"},
      {"0.00;(0.00)", -3, "(3,00)"},
      {"0.00;-0.00;zero", 0, "zero"},
      {"", 12.7, "12,7"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatFloat(c.format, c.value), c.text) << c.format << " " << c.value;
}

TEST(TextFormat, NumbersWithoutPicture) {
  EXPECT_EQ(formatNumber(12.7), "12,7");
  // The sum is 0.30000000000000004 in binary; the default precision hides the tail.
  EXPECT_EQ(formatNumber(0.1 + 0.2), "0,3");
  EXPECT_EQ(formatNumber(1234.5), "1234,5");
  EXPECT_EQ(formatNumber(-0.0), "0");
  // The second argument counts significant digits, not decimals: 1.23455 with 5 gives "1,2346".
  EXPECT_EQ(formatNumber(1.0 / 3, 5), "0,33333");
  EXPECT_EQ(formatNumber(2.5, 1), "3");  // the halves of the formats' rule
  EXPECT_EQ(formatNumber(-2.5, 1), "-3");
  EXPECT_EQ(formatNumber(1.23455, 5), "1,2346");
  EXPECT_EQ(formatNumber(99.95, 3), "100");
  EXPECT_EQ(formatNumber(1e300), "1e+300");
  EXPECT_EQ(formatNumber(-4.9e-324), "-4,94065645841247e-324");
}

TEST(TextFormat, ReadsNumbersAsABrazilianUserWritesThem) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // Dots must split the whole part into groups of three, so "1.234" is 1234 while "1234.567" is
  // refused. The comma may come first or last if there is a digit somewhere. Spaces may surround
  // the number but not split it, and "1e99999" fails because it overflows a double.
  const Case cases[] = {
      {"12,7", true, 12.7},
      {"1.234,50", true, 1234.5},
      {"-1.234.567,891", true, -1234567.891},
      {"  42 ", true, 42},
      {",5", true, 0.5},
      {"5,", true, 5},
      {"+3", true, 3},
      {"1.234", true, 1234},
      {"1e3", true, 1000},
      {"12.5", false, 0},
      {"1.23,4", false, 0},
      {"1234.567", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {",", false, 0},
      {"12,7,1", false, 0},
      {"abc", false, 0},
      {"1 2", false, 0},
      {"1e99999", false, 0},
      {"12%", false, 0},
  };
  for (const Case& c : cases) {
    double v = -1;
    EXPECT_EQ(parseNumber(c.text, v), c.ok) << c.text;
    // For a refused text only the result counts; v is not checked.
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
  // Removes the picture's quoted text, because parseNumber itself refuses a percent sign.
  EXPECT_EQ(stripPictureLiterals("##0\" %\"", "12 %"), "12");
  EXPECT_EQ(stripPictureLiterals("'R$ '#,##0.00", "R$ 1.234,50"), "1.234,50");
}

TEST(TextFormat, DatesByPicture) {
  const DateTime dt = DateTime::fromParts(2026, 3, 7, 9, 5, 4, 30);
  EXPECT_EQ(formatDateTime("", dt), "07/03/2026 09:05:04");
  // With an empty picture, a time of midnight is left out.
  EXPECT_EQ(formatDateTime("", DateTime::fromDate(2026, 3, 7)), "07/03/2026");
  EXPECT_EQ(formatDateTime("dd/mm/yyyy", dt), "07/03/2026");
  EXPECT_EQ(formatDateTime("d/m/yy", dt), "7/3/26");
  EXPECT_EQ(formatDateTime("hh:mm", dt), "09:05");  // m after an hour is minutes
  EXPECT_EQ(formatDateTime("hh:nn:ss.zzz", dt), "09:05:04.030");
  // Here mm comes before any hour, so it is the month. Quoted text is copied as it stands, which
  // keeps the last h from being read as an hour.
  EXPECT_EQ(formatDateTime("mm/yyyy 'às' hh\"h\"", dt), "03/2026 às 09h");
}

TEST(TextFormat, ReadsDates) {
  struct Case {
    const char* text;
    bool ok;
    DateTime value;
  };
  // Two-digit years are given a century: 26 becomes 2026 and 99 becomes 1999. Days and months that
  // do not exist are refused, not rolled over, so 31/04 does not turn into 1 May.
  const Case cases[] = {
      {"07/03/2026", true, DateTime::fromDate(2026, 3, 7)},
      {"7/3/26", true, DateTime::fromDate(2026, 3, 7)},
      {"7/3/99", true, DateTime::fromDate(1999, 3, 7)},
      {"07/03/2026 09:05", true, DateTime::fromParts(2026, 3, 7, 9, 5, 0)},
      {"07/03/2026 09:05:04", true, DateTime::fromParts(2026, 3, 7, 9, 5, 4)},
      {"2026-03-07", true, DateTime::fromDate(2026, 3, 7)},
      {"29/02/2024", true, DateTime::fromDate(2024, 2, 29)},
      {"29/02/2026", false, {}},
      {"31/04/2026", false, {}},
      {"07/13/2026", false, {}},
      {"07/03/2026 25:00", false, {}},
      {"07/03/2026 x", false, {}},
      {"07/03/226", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    DateTime v;
    EXPECT_EQ(parseDateTime(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace pp
