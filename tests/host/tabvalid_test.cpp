// Codes checked against the host's product and dish pictures.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "host/context.h"
#include "host/tabvalid.h"

namespace pp {
namespace {

// The product picture has groups of 2, 2 and 3 digits, so a code may end after 2, 4 or 7 digits:
// "0102" fits and "010" stops inside a group. With voUltimoNivel the code must reach the last
// level, so a dish code of three groups out of four is refused.
TEST(ValidEx, ChecksCodesAgainstThePicture) {
  host::setContext({});
  struct Case {
    int kind;
    const char* code;
    Tabvalid::ValidOptions options;
    bool fits;
    // The code expected after a successful check, without its dots; it is not compared for refused
    // codes.
    const char* stored;
  } cases[] = {
      {Vindmar::pkProduto, "0102003", Tabvalid::voNivel, true, "0102003"},
      {Vindmar::pkProduto, "01.02.003", Tabvalid::voNivel, true, "0102003"},
      {Vindmar::pkProduto, "0102", Tabvalid::voNivel, true, "0102"},  // a group level
      {Vindmar::pkProduto, "010", Tabvalid::voNivel, false, ""},
      {Vindmar::pkProduto, "01A2003", Tabvalid::voNivel, false, ""},
      {Vindmar::pkProduto, "", Tabvalid::voNivel, false, ""},
      {Vindmar::pkPrato, "0102003004", Tabvalid::voUltimoNivel, true, "0102003004"},
      {Vindmar::pkPrato, "01.02.003.004", Tabvalid::voUltimoNivel, true, "0102003004"},
      {Vindmar::pkPrato, "0102003", Tabvalid::voUltimoNivel, false, ""},  // not a dish, a group
  };
  for (const auto& c : cases) {
    // ValidEx may rewrite the code it is given, so each case works on a copy.
    std::string code = c.code;
    if (c.fits) {
      EXPECT_NO_THROW(Tabvalid::ValidEx(nullptr, c.kind, code, c.options, "", true)) << c.code;
      EXPECT_EQ(code, c.stored);
    } else {
      EXPECT_THROW(Tabvalid::ValidEx(nullptr, c.kind, code, c.options, "", true), Error) << c.code;
    }
  }
}

TEST(ValidEx, UsesTheCallersMessageAndWritesBackOnlyWhenAsked) {
  host::setContext({});
  std::string code = "01.02.003";
  Tabvalid::ValidEx(nullptr, Vindmar::pkProduto, code, Tabvalid::voNivel, "", false);
  EXPECT_EQ(code, "01.02.003");
  // One digit does not fill even the first group, and the caller's text replaces the standard one.
  code = std::string(1, '9');
  try {
    Tabvalid::ValidEx(nullptr, Vindmar::pkPrato, code, Tabvalid::voUltimoNivel, "Prato inválido.", true);
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Prato inválido.");
  }
  EXPECT_EQ(Vindmar::DBPict(Vindmar::pkProduto), "99.99.999;0;_");
  EXPECT_EQ(Vindmar::DBPictObj(Vindmar::pkPrato).levels(), 4);
}

}  // namespace
}  // namespace pp
