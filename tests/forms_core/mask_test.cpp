#include <gtest/gtest.h>

#include "core/errors.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/mask.h"
#include "recorder.h"

namespace pp::test {
namespace {

// Typing into an empty masked edit: what it shows, the value it gives and
// whether leaving it is accepted.
struct TypingCase {
  const char* mask;
  const char* typed;
  const char* shown;
  const char* value;
  bool leaves;
};

const TypingCase kTyping[] = {
    // Branch code: up to four letters or digits, upper case, literals not stored.
    {">aaaa;0; ", "ab1", "AB1 ", "AB1", true},
    {">aaaa;0; ", "çãoX", "ÇÃOX", "ÇÃOX", true},
    {">aaaa;0; ", "a-b", "AB  ", "AB", true},       // refused characters are dropped
    {">aaaa;0; ", "abcdef", "ABCD", "ABCD", true},  // no room after the last position
    {">aaaa;0; ", "", "    ", "", true},
    // Nutrient code: three optional digits.
    {"999;0; ", "12", "12 ", "12", true},
    {"999;0; ", "1a2", "12 ", "12", true},
    {"999;0; ", "1234", "123", "123", true},
    // Month: two optional month digits, separator stored, two optional and
    // two required year digits, blanks lead.
    {"!99/9900;1; ", "032025", "03/2025", "03/2025", true},
    {"!99/9900;1; ", "3/2025", " 3/2025", " 3/2025", true},  // the separator jumps, the month aligns right
    {"!99/9900;1; ", "3/25", " 3/25  ", " 3/  25", true},    // the year aligns right on leaving
    {"!99/9900;1; ", "3/2", " 3/2   ", " 3/   2", false},    // a required year digit is missing
    {"!99/9900;1; ", "ab", "  /    ", "  /    ", true},      // nothing entered: an empty value
    // Other mask characters.
    {"LL-00;1;_", "ab12", "ab-12", "ab-12", true},
    {"LL-00;0;_", "a", "a_-__", "a", false},
    {"<LL;0;_", "AB", "ab", "ab", true},
    {"\\AA;1;_", "x", "Ax", "Ax", true},
    {"#99;1;_", "-12", "-12", "-12", true},
};

TEST(Mask, TypingFollowsTheMaskTable) {
  for (const TypingCase& c : kTyping) {
    FormFixture t;
    Edit& e = make<Edit>(t.form, t.form, "med");
    Edit& other = make<Edit>(t.form, t.form, "other");
    e.setEditMask(c.mask);
    ASSERT_TRUE(Input::focus(e));
    e.setSelStart(0);
    Input::type(e, c.typed);
    EXPECT_EQ(e.editText(), c.shown) << c.mask << " / " << c.typed;
    EXPECT_EQ(Input::focus(other), c.leaves) << c.mask << " / " << c.typed;
    EXPECT_EQ(e.text(), c.value) << c.mask << " / " << c.typed;
    EXPECT_EQ(t.errors().size(), c.leaves ? 0u : 1u) << c.mask << " / " << c.typed;
    if (!c.leaves) {
      EXPECT_TRUE(e.focused());
    }
  }
}

TEST(Mask, ValuesSetByTheProgramFillThePositions) {
  struct Case {
    const char* mask;
    const char* value;
    const char* shown;
    const char* back;
  };
  const Case cases[] = {
      {">aaaa;0; ", "ab", "AB  ", "AB"},  // the mask's case holds for the program too
      {">aaaa;0; ", "AB", "AB  ", "AB"},
      {"999;0; ", "7", "7  ", "7"},
      {"!99/9900;1; ", "03/2025", "03/2025", "03/2025"},
      {"!99/9900;1; ", "3/2025", " 3/2025", " 3/2025"},
      {"!99/9900;1; ", "", "  /    ", "  /    "},
      {"(99) 9999;1;_", "(11) 2345", "(11) 2345", "(11) 2345"},
      {"(99) 9999;0;_", "112345", "(11) 2345", "112345"},
  };
  for (const Case& c : cases) {
    EditMask m(c.mask);
    const std::u32string shown = m.format(c.value);
    EXPECT_EQ(toUtf8(shown), c.shown) << c.mask << " / " << c.value;
    EXPECT_EQ(m.value(shown), c.back) << c.mask << " / " << c.value;
  }
}

TEST(Mask, BackspaceAndDeleteBlankPositionsAndSkipLiterals) {
  FormFixture t;
  Edit& e = make<Edit>(t.form, t.form, "med");
  e.setEditMask("!99/9900;1; ");
  e.setText("03/2025");
  ASSERT_TRUE(Input::focus(e));  // caret at the end
  Input::key(e, keys::backspace);
  EXPECT_EQ(e.editText(), "03/202 ");
  e.setSelStart(3);
  Input::key(e, keys::backspace);  // over the separator to the month
  EXPECT_EQ(e.editText(), "0 /202 ");
  e.setSelStart(2);
  Input::key(e, keys::del);  // before the separator: the next input position goes
  EXPECT_EQ(e.editText(), "0 / 02 ");
  Input::key(e, keys::escape);  // abandons the changes made since entering
  EXPECT_EQ(e.editText(), "03/2025");
  EXPECT_FALSE(e.modified());
}

TEST(Mask, AMalformedMaskIsAnError) { EXPECT_THROW(EditMask("99\\"), Error); }

}  // namespace
}  // namespace pp::test
