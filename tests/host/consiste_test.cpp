// The host's pure checks and conversions, by tables of cases.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/packet.h"
#include "host/consiste.h"

namespace pp {
namespace {

// Puts the host's pure helpers through tables of inputs and expected results: code padding, blank
// text, rounding, key filtering, month sums and the checks that turn a server's answer into an
// error. Most tables print the input when a row fails. In this first one, codes made of digits are
// brought to the width with zeros, so "1" gives "0001" and "00001" loses a zero, while other codes
// are only put in upper case.
TEST(Ajusta, NormalisesCodesToTheirWidth) {
  struct Case {
    const char* in;
    int width;
    const char* out;
  } cases[] = {
      {"1", 4, "0001"},      {" 12 ", 4, "0012"},     {"0001", 4, "0001"}, {"00001", 4, "0001"},
      {"12345", 4, "12345"},  // never cut: the lookup then fails
      {"ab", 4, "AB"},       {"a1", 2, "A1"},         {"", 4, ""},         {"   ", 3, ""},
      {"7", 2, "07"},        {"3", 10, "0000000003"}, {"-1", 2, "-1"},     {"X", 2, "X"},
  };
  for (const auto& c : cases) EXPECT_EQ(Consiste::Ajusta(c.in, c.width), c.out) << '"' << c.in << "\" " << c.width;
}

TEST(EmptyString, BlankMeansOnlyWhitespace) {
  EXPECT_TRUE(Consiste::EmptyString(""));
  EXPECT_TRUE(Consiste::EmptyString(" \t\r\n"));
  EXPECT_FALSE(Consiste::EmptyString(" a "));
}

TEST(RoundDec, RoundsHalfAwayFromZeroOnTheShownDigits) {
  struct Case {
    double in;
    int places;
    double out;
  } cases[] = {
      {2.675, 2, 2.68},
      {1.005, 2, 1.01},
      {-2.675, 2, -2.68},
      {2.674, 2, 2.67},
      {99.995, 2, 100.0},
      {33.3333, 2, 33.33},
      {0.5, 0, 1.0},
      {-0.5, 0, -1.0},
      {12.0, 2, 12.0},
      {0.004, 2, 0.0},
      {33.33 + 33.33 + 33.34, 2, 100.0},
      {1234.5678, 1, 1234.6},
      {0.0, 2, 0.0},
      {0.096, 1, 0.1},
      {0.0096, 1, 0.0},
      {9.96, 1, 10.0},
      {-9.96, 1, -10.0},
      {1250.0, -2, 1300.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Consiste::RoundDec(c.in, c.places), c.out) << c.in << " " << c.places;
}

// The minus sign takes one of the integer places: with 7, "-12345" accepts a sixth digit but
// "-123456" accepts no seventh. Selected text is taken out before counting, so a full "123456"
// still accepts a key that replaces part of it. A second comma is refused, as is a comma when no
// decimals are allowed.
TEST(MaxNumber, StopsKeysBeyondTheSizes) {
  struct Case {
    const char* text;
    int intPlaces, decPlaces;
    char32_t key;
    int selStart, selLength;
    bool passes;
  } cases[] = {
      {"12345", 6, 2, U'6', 5, 0, true},      {"123456", 6, 2, U'7', 6, 0, false},
      {"123456", 6, 2, U',', 6, 0, true},     {"123456,1", 6, 2, U'2', 8, 0, true},
      {"123456,12", 6, 2, U'3', 9, 0, false}, {"-123456", 7, 2, U'7', 7, 0, false},
      {"-12345", 7, 2, U'6', 6, 0, true},     {"123456", 7, 2, U'-', 0, 0, true},
      {"123", 6, 2, U'-', 3, 0, false},       {"1,5", 6, 2, U',', 3, 0, false},
      {"12", 6, 0, U',', 2, 0, false},        {"123456", 6, 2, U'9', 0, 6, true},  // replaces the selection
      {"123456", 6, 2, U'9', 2, 1, true},     {"123456,12", 6, 2, char32_t(8), 9, 0, true},
      {"1.234", 5, 2, U'5', 5, 0, true},  // thousands separators are not counted
      {"", 6, 2, U'0', 0, 0, true},           {"123456", 6, 2, char32_t(127), 6, 0, true},  // DEL is a control key
  };
  for (const auto& c : cases) {
    // MaxNumber refuses a key by setting it to zero through the reference, so each case works on a
    // copy. A key that passes must come back unchanged.
    char32_t key = c.key;
    Consiste::MaxNumber(c.text, c.intPlaces, c.decPlaces, key, c.selStart, c.selLength);
    EXPECT_EQ(key != 0, c.passes) << '"' << c.text << "\" key " << static_cast<unsigned>(c.key) << " at " << c.selStart;
    if (c.passes) {
      EXPECT_EQ(key, c.key);
    }
  }
}

// A day missing from the target month becomes its last day: 31 January plus one month is 29
// February in 2024 and 28 in 2023. Negative counts cross years too: January 2024 less 13 months is
// December 2022.
TEST(SomaMes, AddsMonthsKeepingTheDayWhenTheMonthHasIt) {
  struct Case {
    int y, m, d, months, ey, em, ed;
  } cases[] = {
      {2024, 1, 31, 1, 2024, 2, 29},    {2023, 1, 31, 1, 2023, 2, 28},  {2024, 12, 1, 1, 2025, 1, 1},
      {2024, 3, 15, -3, 2023, 12, 15},  {2024, 5, 31, 12, 2025, 5, 31}, {2024, 1, 1, 0, 2024, 1, 1},
      {2024, 1, 10, -13, 2022, 12, 10},
  };
  for (const auto& c : cases) {
    const DateTime got = Consiste::SomaMes(DateTime::fromDate(c.y, c.m, c.d), c.months);
    EXPECT_EQ(got, DateTime::fromDate(c.ey, c.em, c.ed)) << got.toIso();
  }
  // Adding months keeps the time of day, while PriDiaMes drops it and gives midnight on the first.
  EXPECT_EQ(Consiste::SomaMes(DateTime::fromParts(2024, 1, 31, 10, 30, 0), 1),
            DateTime::fromParts(2024, 2, 29, 10, 30, 0));
  EXPECT_EQ(Consiste::PriDiaMes(DateTime::fromParts(2024, 7, 19, 13, 5, 0)), DateTime::fromDate(2024, 7, 1));
}

// Only a text that isn't empty, or no value at all, counts as failure. False, zero and an empty
// array are ordinary results and must pass.
TEST(CheckResultServ, PassesEveryResultShapeAndFailsErrorTexts) {
  auto packet = std::make_shared<DataPacket>();
  EXPECT_TRUE(Consiste::CheckResultServ(Variant(packet), true));                                      // P
  EXPECT_TRUE(Consiste::CheckResultServ(Variant(VariantArray{Variant(packet), Variant("")}), true));  // A[n]
  EXPECT_TRUE(Consiste::CheckResultServ(Variant(""), true));                                          // T, success
  EXPECT_TRUE(Consiste::CheckResultServ(Variant(true), true));                                        // B
  EXPECT_TRUE(Consiste::CheckResultServ(Variant(false), true));
  EXPECT_TRUE(Consiste::CheckResultServ(Variant(0), true));  // numbers
  EXPECT_TRUE(Consiste::CheckResultServ(Variant(2.5), true));
  EXPECT_TRUE(Consiste::CheckResultServ(Variant(DateTime::fromDate(2024, 7, 1)), true));  // date
  EXPECT_TRUE(Consiste::CheckResultServ(Variant(VariantArray{}), true));                  // A[0]

  try {
    Consiste::CheckResultServ(Variant("Filial 0009 não cadastrada."), true, 0);
    FAIL() << "an error text must be raised";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Filial 0009 não cadastrada.");
  }
  // No value is a failure even though an empty text is a success, so the two must not be treated
  // alike.
  EXPECT_THROW(Consiste::CheckResultServ(Variant(), true), Error);  // no answer

  // With false as the second argument the same failures are returned as false, and the caller has
  // to look at the result.
  EXPECT_FALSE(Consiste::CheckResultServ(Variant("Cod_naoCad"), false));  // checked without raising
  EXPECT_FALSE(Consiste::CheckResultServ(Variant(), false));
}

TEST(MensErro, AlwaysStopsTheOperation) {
  try {
    Consiste::MensErro("Nutriente não cadastrado.", false);
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Nutriente não cadastrado.");
  }
  // A blank message still stops the caller, but by Abort, as there is no text to show.
  EXPECT_THROW(Consiste::MensErro("  "), Abort);
}

TEST(Iif, ChoosesByTheCondition) {
  EXPECT_EQ(Consiste::iif(true, 1, 2), 1);
  EXPECT_EQ(Consiste::iif(false, "S", "N"), "N");
}

}  // namespace
}  // namespace pp
