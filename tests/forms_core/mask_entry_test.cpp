#include <gtest/gtest.h>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "data/field.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "recorder.h"

namespace pp::test {
namespace {

// Entering a masked edit and typing at once, as a user tabbing or clicking
// into it does: what it shows and whether the input API says the keys went in.
enum class Entry { Click, Tab };

struct EntryCase {
  const char* mask;
  const char* value;  // set by the program before the focus comes
  Entry entry;
  const char* typed;
  const char* shown;
  bool applied;
};

const EntryCase kEntry[] = {
    // Empty: typing starts at the first input position.
    {">aaaa;0; ", "", Entry::Click, "ab1", "AB1 ", true},
    {">aaaa;0; ", "", Entry::Tab, "ab1", "AB1 ", true},
    {"999;0; ", "", Entry::Click, "12", "12 ", true},
    {"999;0; ", "", Entry::Tab, "7", "7  ", true},
    {"!99/9900;1; ", "", Entry::Click, "03/2025", "03/2025", true},
    {"!99/9900;1; ", "", Entry::Tab, "3/2025", " 3/2025", true},
    {"(99) 9999;1;_", "", Entry::Click, "112345", "(11) 2345", true},   // past the leading literal
    {"(99) 9999;1;_", "", Entry::Tab, "(11) 2345", "(11) 2345", true},  // literals typed over
    // Pre-filled: a click goes on after what was entered, Tab selects all
    // and the typing replaces it.
    {">aaaa;0; ", "AB", Entry::Click, "cd", "ABCD", true},
    {">aaaa;0; ", "0001", Entry::Tab, "12", "12  ", true},
    {"999;0; ", "7", Entry::Click, "5", "75 ", true},
    {"!99/9900;1; ", "03/", Entry::Click, "2025", "03/2025", true},
    {"!99/9900;1; ", "03/2025", Entry::Tab, "4/2026", " 4/2026", true},
    // Refused keys change nothing, the selection included, and are reported.
    {">aaaa;0; ", "0001", Entry::Click, "2", "0001", false},  // no room after the last position
    {">aaaa;0; ", "", Entry::Click, "-", "    ", false},
    {">aaaa;0; ", "", Entry::Tab, "a-b", "AB  ", false},  // the others go in
    {"999;0; ", "12", Entry::Tab, "a", "12 ", false},
    {"!99/9900;1; ", "", Entry::Click, "x", "  /    ", false},
};

TEST(MaskEntry, TypingRightAfterTheFocusComesFillsTheInputPositions) {
  for (const EntryCase& c : kEntry) {
    FormFixture t;
    Edit& other = make<Edit>(t.form, t.form, "other");
    MaskEdit& e = make<MaskEdit>(t.form, t.form, "med");
    e.setEditMask(c.mask);
    e.setText(c.value);
    ASSERT_TRUE(Input::focus(other));
    bool applied = false;
    if (c.entry == Entry::Click) {
      applied = Input::type(e, c.typed);
    } else {
      ASSERT_TRUE(Input::press(keys::tab));
      ASSERT_TRUE(e.focused());
      applied = Input::typeText(c.typed);
    }
    EXPECT_EQ(e.editText(), c.shown) << c.mask << " / '" << c.value << "' / " << c.typed;
    EXPECT_EQ(applied, c.applied) << c.mask << " / '" << c.value << "' / " << c.typed;
    EXPECT_TRUE(t.errors().empty());
  }
}

TEST(MaskEntry, WithoutAutoSelectTheCaretComesToWhereTypingGoesOn) {
  FormFixture t;
  Edit& other = make<Edit>(t.form, t.form, "other");
  MaskEdit& e = make<MaskEdit>(t.form, t.form, "med");
  e.setAutoSelect(false);
  e.setEditMask("(99) 9999;1;_");
  e.setText("(11) ____");
  e.setSelStart(9);
  ASSERT_TRUE(Input::focus(other));
  ASSERT_TRUE(Input::press(keys::tab));
  EXPECT_EQ(e.selStart(), 5);
  EXPECT_EQ(e.selLength(), 0);
  ASSERT_TRUE(Input::typeText("2345"));
  EXPECT_EQ(e.editText(), "(11) 2345");
}

TEST(MaskEntry, EveryKeyPathReportsARefusedCharacter) {
  FormFixture t;
  Edit& plain = make<Edit>(t.form, t.form, "edt");
  MaskEdit& e = make<MaskEdit>(t.form, t.form, "med");
  e.setEditMask("999;0; ");
  EXPECT_FALSE(Input::key(e, 'A'));
  EXPECT_TRUE(Input::key(e, '1'));
  EXPECT_FALSE(Input::press('B'));
  EXPECT_FALSE(Input::replaceText(e, "x"));
  EXPECT_EQ(e.text(), "1");
  EXPECT_TRUE(Input::replaceText(e, "42"));
  EXPECT_EQ(e.text(), "42");
  // A key its OnKeyPress drops is not typed either: the answer says so,
  // and the other keys are still typed.
  plain.onKeyPress = [](Control&, char32_t& ch) {
    if (ch == U'x') ch = 0;
  };
  EXPECT_FALSE(Input::type(plain, "axb"));
  EXPECT_EQ(plain.text(), "ab");
  EXPECT_TRUE(Input::type(plain, "c"));
  EXPECT_TRUE(t.errors().empty());
}

// A data-aware edit takes its field's mask and enters it the same way; a
// refused key leaves the record alone.
TEST(MaskEntry, ADataAwareEditWithTheFieldsMaskBehavesTheSame) {
  ClientDataSet ds;
  ds.addField(std::make_unique<StringField>("CDFILIAL", 4)).setEditMask(">aaaa;0; ");
  ds.createDataSet();
  ds.appendRecord({""});
  ds.appendRecord({"0001"});
  ds.mergeChangeLog();
  ds.first();
  DataSource source{&ds};
  FormFixture t;
  Edit& other = make<Edit>(t.form, t.form, "other");
  DBEdit& dbe = make<DBEdit>(t.form, t.form, "dbeCdFilial");
  dbe.setDataSource(&source);
  dbe.setDataField("CDFILIAL");

  EXPECT_FALSE(Input::type(dbe, "-"));
  EXPECT_EQ(ds.state(), DataSetState::Browse);
  EXPECT_TRUE(Input::type(dbe, "ab1"));
  EXPECT_EQ(dbe.editText(), "AB1 ");
  EXPECT_EQ(ds.state(), DataSetState::Edit);
  ASSERT_TRUE(Input::focus(other));
  EXPECT_EQ(ds.fieldByName("CDFILIAL").asString(), "AB1");
  ds.post();

  ds.next();
  EXPECT_FALSE(Input::type(dbe, "9"));  // clicked in after a full code
  EXPECT_EQ(ds.state(), DataSetState::Browse);
  ASSERT_TRUE(Input::focus(other));
  ASSERT_TRUE(Input::press(keys::tab));
  ASSERT_TRUE(Input::typeText("2"));
  EXPECT_EQ(dbe.editText(), "2   ");
  ASSERT_TRUE(Input::focus(other));
  EXPECT_EQ(ds.fieldByName("CDFILIAL").asString(), "2");
  EXPECT_TRUE(t.errors().empty());
}

}  // namespace
}  // namespace pp::test
