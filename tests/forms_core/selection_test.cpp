// What shows as selected in an edit is what typing replaces: the text set
// again by the program while the edit has the focus keeps the selection,
// and a click past the text puts the caret where typing works.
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

// A record shown in a focused data-aware edit, its text selected as Tab
// leaves it; then the record goes into editing (the screen's alter) and
// the field is shown again, the same text.
TEST(Selection, TypingReplacesTheTextSelectedBeforeTheRecordWasEdited) {
  struct Case {
    const char* mask;
    int size;
    const char* value;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"000;0; ", 3, "003", "9", "9  "},  // masked: the digit does not overwrite the first position only
      {"", 2, "03", "9", "9"},            // plain, full to its length: the digit is not dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ClientDataSet ds;
    Field& f = ds.addField(std::make_unique<StringField>("CDCODIGO", c.size));
    if (*c.mask) f.setEditMask(c.mask);
    ds.createDataSet();
    ds.appendRecord({c.value});
    ds.mergeChangeLog();
    ds.first();
    DataSource source{&ds};
    FormFixture t;
    Edit& other = make<Edit>(t.form, t.form, "other");
    DBEdit& dbe = make<DBEdit>(t.form, t.form, "dbeCodigo");
    dbe.setDataSource(&source);
    dbe.setDataField("CDCODIGO");
    ASSERT_TRUE(Input::focus(other));
    ASSERT_TRUE(Input::press(keys::tab));
    ASSERT_TRUE(dbe.focused());
    ASSERT_EQ(dbe.selText(), dbe.editText());
    ds.edit();
    EXPECT_EQ(dbe.selText(), dbe.editText());
    EXPECT_TRUE(Input::typeText(c.typed));
    EXPECT_EQ(dbe.editText(), c.shown);
  }
}

// A text that differs starts with the caret at its beginning.
TEST(Selection, ANewTextStartsWithTheCaretAtItsBeginning) {
  FormFixture t;
  Edit& e = make<Edit>(t.form, t.form, "edt");
  e.setText("abc");
  e.selectAll();
  e.setText("abc");
  EXPECT_EQ(e.selLength(), 3);
  e.setText("abcd");
  EXPECT_EQ(e.selStart(), 0);
  EXPECT_EQ(e.selLength(), 0);
}

// A click past the text of the focused edit puts the caret at the first
// free position; one inside what was typed stays where it is.
TEST(Selection, AClickPastTheTextPutsTheCaretWhereTypingWorks) {
  struct Case {
    const char* mask;
    const char* value;
    int clicked;
    int caret;
  };
  const Case cases[] = {
      {">aaaa;0;_", "", 4, 0},
      {">aaaa;0;_", "00", 3, 2},
      {">aaaa;0;_", "0004", 1, 1},
      {"", "ab", 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    FormFixture t;
    MaskEdit& e = make<MaskEdit>(t.form, t.form, "medCdFilial");
    e.setEditMask(c.mask);
    e.setText(c.value);
    ASSERT_TRUE(Input::focus(e));
    e.clickAt(c.clicked);
    EXPECT_EQ(e.selStart(), c.caret);
    EXPECT_EQ(e.selLength(), 0);
  }
  FormFixture t;
  MaskEdit& e = make<MaskEdit>(t.form, t.form, "medCdFilial");
  e.setEditMask(">aaaa;0;_");
  ASSERT_TRUE(Input::focus(e));
  e.clickAt(4);
  EXPECT_TRUE(Input::typeText("0004"));
  EXPECT_EQ(e.text(), "0004");
}

}  // namespace
}  // namespace pp::test
