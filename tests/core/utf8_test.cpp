/*
 * Checks the UTF-8 helpers for length, truncation, validity and case mapping, mostly on Portuguese
 * text.
 */
#include <gtest/gtest.h>

#include "core/packet.h"

namespace pp {
namespace {

TEST(Utf8, WidthsCountCharacters) {
  EXPECT_EQ(utf8Length("Não"), 3u);
  // Truncation counts characters, so four of them keep six bytes here: ç and ã take two each.
  EXPECT_EQ(utf8Truncate("Ação123", 4), "Ação");
  EXPECT_EQ(utf8Truncate("ab", 5), "ab");
  EXPECT_TRUE(utf8Valid("Parâmetros"));
  // A lead byte with no continuation byte after it.
  EXPECT_FALSE(utf8Valid("\xC3"));
  EXPECT_FALSE(utf8Valid("\xC0\xAF"));  // overlong
}

TEST(Utf8, CaseMapsPortugueseLetters) {
  struct Case {
    const char* lower;
    const char* upper;
  };
  for (const Case& c : {Case{"ação", "AÇÃO"}, Case{"pé e mão", "PÉ E MÃO"}, Case{"x1-ü", "X1-Ü"}}) {
    EXPECT_EQ(utf8Upper(c.lower), c.upper);
    EXPECT_EQ(utf8Lower(c.upper), c.lower);
  }
  EXPECT_EQ(utf8Upper("\xC3\xB7"), "\xC3\xB7");  // division sign has no case
  EXPECT_EQ(utf8Upper("ß"), "ß");
}

}  // namespace
}  // namespace pp
