/*
 * Drives data-aware controls by simulated focus, typing, clicks and picks, and compares what they
 * show with what the data set holds. Typing in an edit puts the record into editing at once, but
 * the text stays in the control until the focus leaves or the record is posted, and a cancel
 * discards it. The first fixture uses the controls and records of the shared test form. The second
 * binds its own controls to a data set with one record, to check formats, refused characters and
 * stored values.
 */
#include <gtest/gtest.h>

#include <functional>

#include "test_form.h"

namespace pp::testing {
namespace {

// GoogleTest builds a new fixture for every test, so records changed by one test do not reach the
// next.
class DbControls : public ::testing::Test, public FormFixture {};

TEST_F(DbControls, TypingStartsAnEditAndLeavingWritesBack) {
  int setTexts = 0;
  // The handler takes over the write, so it must store the text itself. Its setAsString does not
  // call the handler again: one exit counts as one call.
  form.cdsItemNMITEM->onSetText = [&](Field& f, const std::string& text) {
    ++setTexts;
    f.setAsString(text);
  };
  EXPECT_EQ(form.dbeNome->text(), "Arroz");
  // Entering and leaving without a change writes nothing and starts no edit.
  ASSERT_TRUE(Input::focus(*form.dbeNome));
  ASSERT_TRUE(Input::focus(*form.edtOutro));
  EXPECT_EQ(setTexts, 0);
  EXPECT_EQ(form.cdsItem->state(), DataSetState::Browse);

  // The field holds 20: the characters that do not fit are dropped, refused.
  EXPECT_FALSE(Input::replaceText(*form.dbeNome, "Arroz integral com feijão"));
  // 5 + 1 + 8 + 1 + 3 + 1 + 1 = 20 characters. The answer is false because some were refused, even
  // though the others were typed.
  EXPECT_EQ(form.dbeNome->text(), "Arroz integral com f");
  ASSERT_TRUE(Input::replaceText(*form.dbeNome, "Arroz integral"));
  EXPECT_EQ(form.cdsItem->state(), DataSetState::Edit);  // AutoEdit
  EXPECT_EQ(form.cdsItemNMITEM->asString(), "Arroz");    // not written while typing
  ASSERT_TRUE(Input::focus(*form.edtOutro));
  EXPECT_EQ(setTexts, 1);
  EXPECT_EQ(form.cdsItemNMITEM->asString(), "Arroz integral");
  form.cdsItem->post();
  EXPECT_EQ(form.dbeNome->text(), "Arroz integral");
  EXPECT_TRUE(errors().empty());
}

TEST_F(DbControls, AFailedWriteBackKeepsTheFocusAndTheTypedText) {
  // Throws before the field is set, so a refused text leaves the old value in the record.
  form.cdsItemNMITEM->onSetText = [](Field& f, const std::string& text) {
    if (text.find('#') != std::string::npos) throw Error("Nome inválido.");
    f.setAsString(text);
  };
  ASSERT_TRUE(Input::replaceText(*form.dbeNome, "Arroz #1"));
  // The error does not escape to the caller: it goes to the error display, and the false answer
  // tells that the focus did not move.
  EXPECT_FALSE(Input::focus(*form.edtOutro));
  EXPECT_EQ(errors(), std::vector<std::string>{"Nome inválido."});
  EXPECT_EQ(form.activeControl(), form.dbeNome);
  EXPECT_EQ(form.dbeNome->text(), "Arroz #1");
  ASSERT_TRUE(Input::replaceText(*form.dbeNome, "Arroz 1"));  // corrected: the next exit writes it
  ASSERT_TRUE(Input::focus(*form.edtOutro));
  EXPECT_EQ(form.cdsItemNMITEM->asString(), "Arroz 1");
}

TEST_F(DbControls, PostWritesThePendingTextOfTheFocusedControl) {
  ASSERT_TRUE(Input::replaceText(*form.dbeNome, "Feijão"));
  // The focus has not left the edit, so the post itself has to collect the typed text; otherwise
  // the record would be saved with the old name.
  form.cdsItem->post();
  EXPECT_EQ(form.cdsItemNMITEM->asString(), "Feijão");
}

TEST_F(DbControls, WithoutAutoEditTypingIsRefused) {
  form.dtsItem->setAutoEdit(false);
  Input::replaceText(*form.dbeNome, "Outro");
  EXPECT_EQ(form.cdsItem->state(), DataSetState::Browse);
  EXPECT_EQ(form.dbeNome->text(), "Arroz");
  // AutoEdit governs only whether typing may start an edit. Once the program has started one, the
  // same control accepts text.
  form.cdsItem->edit();
  ASSERT_TRUE(Input::replaceText(*form.dbeNome, "Outro"));
  ASSERT_TRUE(Input::focus(*form.edtOutro));
  EXPECT_EQ(form.cdsItemNMITEM->asString(), "Outro");
}

TEST_F(DbControls, FollowScrollsAndRebinding) {
  form.cdsItem->next();
  EXPECT_EQ(form.dbeNome->text(), "Batata");
  EXPECT_FALSE(form.dckAtivo->checked());
  // The new field is read from the current record, the second one, hence "B2" and not the code of
  // the first.
  form.dbeNome->setDataField("CDITEM");
  EXPECT_EQ(form.dbeNome->text(), "B2");

  ClientDataSet other;
  other.addField(std::make_unique<StringField>("CDITEM", 4));
  other.createDataSet();
  other.appendRecord({"Z9"});
  DataSource otherSource(&other);
  form.dbeNome->setDataSource(&otherSource);
  EXPECT_EQ(form.dbeNome->text(), "Z9");
  form.dbeNome->setDataSource(form.dtsItem);
  EXPECT_EQ(form.dbeNome->text(), "B2");
  // Locals of the test body are destroyed before the fixture's form, and by then the edit is bound
  // to neither of them.
  form.dbeNome->setDataSource(nullptr);
  EXPECT_EQ(form.dbeNome->text(), "");
}

TEST_F(DbControls, CancelShowsTheFieldAgainAndLeavingWritesNothing) {
  ASSERT_TRUE(Input::replaceText(*form.dbeNome, "Xis"));
  ASSERT_EQ(form.cdsItem->state(), DataSetState::Edit);
  // The cancel also clears the edit's pending text. If it survived, the next exit would write
  // "Xis" and start a new edit.
  form.cdsItem->cancel();
  EXPECT_EQ(form.dbeNome->text(), "Arroz");
  ASSERT_TRUE(Input::focus(*form.edtOutro));  // the dropped text is not written back
  EXPECT_EQ(form.cdsItem->state(), DataSetState::Browse);
  EXPECT_EQ(form.cdsItemNMITEM->asString(), "Arroz");

  form.cdsItem->close();  // a closed data set shows nothing and takes no typing
  EXPECT_EQ(form.dbeNome->text(), "");
  EXPECT_FALSE(form.dckAtivo->checked());
  Input::replaceText(*form.dbeNome, "Yps");
  EXPECT_EQ(form.dbeNome->text(), "");
}

// The screen points its common data source at the data set of each tab and
// back: every control on the source follows, edits and grid alike.
TEST_F(DbControls, ControlsFollowTheirSourceToAnotherDataSet) {
  // The field names match those of cdsItem because the controls keep their field names when the
  // source changes its data set.
  ClientDataSet other;
  other.addField(std::make_unique<StringField>("CDITEM", 4));
  other.addField(std::make_unique<StringField>("NMITEM", 20));
  other.addField(std::make_unique<StringField>("IDATIVO", 1));
  other.createDataSet();
  other.appendRecord({"Z9", "Zimbro", "N"});
  form.dtsItem->setDataSet(&other);
  EXPECT_EQ(form.dbeNome->text(), "Zimbro");
  EXPECT_FALSE(form.dckAtivo->checked());
  EXPECT_EQ(form.dbgItem->rowCount(), 1);
  ASSERT_TRUE(Input::replaceText(*form.dbeNome, "Zimbro seco"));
  ASSERT_TRUE(Input::focus(*form.edtOutro));
  EXPECT_EQ(other.fieldByName("NMITEM").asString(), "Zimbro seco");
  // The typing edited the other data set; the one the source left stays untouched.
  EXPECT_EQ(form.cdsItem->state(), DataSetState::Browse);

  other.post();
  form.dtsItem->setDataSet(form.cdsItem);
  EXPECT_EQ(form.dbeNome->text(), "Arroz");
  EXPECT_EQ(form.dbgItem->rowCount(), 3);
}

TEST_F(DbControls, MemoWritesItsLinesBack) {
  DBMemo memo(&form);
  memo.setParent(form.pnlTopo);
  memo.setBounds(140, 0, 200, 60);
  memo.setDataSource(form.dtsItem);
  memo.setDataField("NMITEM");
  EXPECT_EQ(memo.text(), "Arroz");
  ASSERT_TRUE(Input::focus(memo));
  // Ctrl+Enter breaks the line inside the memo, and the break is stored as two characters: 5 + 2 +
  // 4 = 11, within the field's 20.
  ASSERT_TRUE(Input::press(keys::enter, ShiftState::withCtrl()));
  ASSERT_TRUE(Input::typeText("doce"));
  ASSERT_TRUE(Input::focus(*form.edtOutro));
  EXPECT_EQ(form.cdsItemNMITEM->asString(), "Arroz\r\ndoce");
}

TEST_F(DbControls, CheckBoxStoresItsCheckedAndUncheckedValues) {
  EXPECT_TRUE(form.dckAtivo->checked());  // "S"
  // Unlike typed text, a click is written to the field at once, with no exit or post needed.
  ASSERT_TRUE(Input::click(*form.dckAtivo));
  EXPECT_EQ(form.cdsItem->state(), DataSetState::Edit);
  EXPECT_EQ(form.cdsItem->fieldByName("IDATIVO").asString(), "N");
  form.cdsItem->post();
  form.cdsItem->last();  // empty flag shows unchecked
  EXPECT_FALSE(form.dckAtivo->checked());
  ASSERT_TRUE(Input::click(*form.dckAtivo));
  EXPECT_EQ(form.cdsItem->fieldByName("IDATIVO").asString(), "S");
}

}  // namespace
}  // namespace pp::testing

namespace pp::testing {
namespace {

// Controls made in code on the test form, over a data set of their own.
class DbFormats : public ::testing::Test, public FormFixture {
 protected:
  // Values are appended in the order the fields were added: weight, flag, days. Merging the change
  // log makes the record part of the base data, so the setup does not count as a pending change.
  DbFormats() {
    auto& valor = static_cast<FloatField&>(ds.addField(std::make_unique<FloatField>("VRPESO")));
    valor.setDisplayFormat("#,##0.00");
    valor.setEditFormat("##0.00");
    ds.addField(std::make_unique<StringField>("IDQTLIQUBRUT", 1));
    ds.addField(std::make_unique<IntegerField>("QTDIAS"));
    ds.createDataSet();
    ds.appendRecord({1234.5, "B", 3});
    ds.mergeChangeLog();
    for (Control* c : std::initializer_list<Control*>{&edit, &radio, &combo}) {
      c->setParent(form.pnlTopo);
      c->setWidth(100);
      c->setHeight(21);
    }
    edit.setDataSource(&source);
    edit.setDataField("VRPESO");
    radio.setItems({"Quantidade Líquida", "Quantidade Bruta"});
    // Values pair with the captions by position: a field holding "B" selects index 1, "Quantidade
    // Bruta". The combo has no such list and stores the item's text.
    radio.setValues({"L", "B"});
    radio.setDataSource(&source);
    radio.setDataField("IDQTLIQUBRUT");
    combo.setStyle(ComboStyle::DropDownList);
    combo.setItems({"L", "B"});
    combo.setDataSource(&source);
    combo.setDataField("IDQTLIQUBRUT");
  }

  // Declaration order matters: the source takes the address of ds, and destruction runs backwards,
  // so the controls go first, then the source, then the data set.
  ClientDataSet ds;
  DataSource source{&ds};
  DBEdit edit{&form};
  DBRadioGroup radio{&form};
  DBComboBox combo{&form};
};

TEST_F(DbFormats, EditShowsTheDisplayFormatAndEditsInTheEditFormat) {
  // The comma and point in a format string mark grouping and decimals; the text shown uses the
  // Brazilian signs, so 1234.5 under "#,##0.00" becomes "1.234,50".
  EXPECT_EQ(edit.text(), "1.234,50");
  ASSERT_TRUE(Input::focus(edit));
  // On focus the edit format takes over, which has no grouping.
  EXPECT_EQ(edit.text(), "1234,50");
  ASSERT_TRUE(Input::replaceText(edit, "12,7"));
  ASSERT_TRUE(Input::focus(*form.edtOutro));
  EXPECT_DOUBLE_EQ(ds.fieldByName("VRPESO").asFloat(), 12.7);
  EXPECT_EQ(edit.text(), "12,70");
}

// A data-aware edit and a grid cell over a number drop, at key press, any
// character the field does not take, as a mask drops one: the answer tells
// so, the other keys are typed, and a refused first key starts no edit.
TEST_F(DbFormats, ANumberTakesOnlyItsCharactersInAnEditAndAGridCell) {
  DBGrid grid{&form};
  grid.setParent(form.pnlTopo);
  grid.setDataSource(&source);
  struct Case {
    const char* field;
    const char* typed;
    bool answer;
    const char* text;
  };
  // Accepted characters depend on the field type: a float takes a sign, a decimal comma and an
  // exponent but no grouping point, so "1.234" leaves "1234". An integer loses both the comma and
  // the "e" of "1,5e", leaving "15". When the sole key is refused, the old value stays, in its
  // edit format.
  const Case cases[] = {
      {"VRPESO", "-12,5", true, "-12,5"}, {"VRPESO", "1e3", true, "1e3"},    {"VRPESO", "1a2", false, "12"},
      {"VRPESO", "1.234", false, "1234"}, {"VRPESO", "x", false, "1234,50"}, {"QTDIAS", "+12", true, "+12"},
      {"QTDIAS", "1,5e", false, "15"},    {"QTDIAS", "k", false, "3"},       {"IDQTLIQUBRUT", "x", true, "x"},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.field) + " / " + c.typed;
    edit.setDataField(c.field);
    EXPECT_EQ(Input::replaceText(edit, c.typed), c.answer) << name;
    EXPECT_EQ(edit.text(), c.text) << name;
    // Editing if some character was accepted, Browse if not; the grid must end in the same state
    // for the same keys.
    const DataSetState afterEdit = ds.state();
    // Escape drops the typed text and cancel restores the record, so the grid and the next case
    // start from the original values. After a refused key the cancel runs in Browse and changes
    // nothing.
    ASSERT_TRUE(Input::press(keys::escape));
    ds.cancel();

    ASSERT_TRUE(Input::moveToCell(grid, 0, c.field)) << name;
    EXPECT_EQ(Input::editCell(grid, c.typed), c.answer) << name;
    EXPECT_EQ(grid.editorText(), c.text) << name;
    EXPECT_EQ(ds.state(), afterEdit) << name;
    ASSERT_TRUE(Input::press(keys::escape));
    ds.cancel();
  }
  EXPECT_TRUE(errors().empty());
}

// An edit that cannot take the key (read-only itself, or over a field or a
// data source that cannot be edited) types nothing, and says so.
TEST_F(DbFormats, AnEditThatCannotBeChangedAnswersItsKeysAsRefused) {
  struct Case {
    const char* what;
    std::function<void(bool)> lock;
  };
  // Each lock takes true to forbid editing, so the AutoEdit one has to invert the flag.
  const Case cases[] = {
      {"edit read-only", [&](bool on) { edit.setReadOnly(on); }},
      {"field read-only", [&](bool on) { ds.fieldByName("VRPESO").setReadOnly(on); }},
      {"source without auto edit", [&](bool on) { source.setAutoEdit(!on); }},
  };
  for (const Case& c : cases) {
    c.lock(true);
    EXPECT_FALSE(Input::replaceText(edit, "7")) << c.what;
    EXPECT_FALSE(Input::press(keys::backspace)) << c.what;
    EXPECT_EQ(edit.text(), "1234,50") << c.what;
    EXPECT_EQ(ds.state(), DataSetState::Browse) << c.what;
    c.lock(false);
    // The same key is accepted once the lock is lifted, so the lock alone caused the refusal, and
    // the next case starts unlocked.
    EXPECT_TRUE(Input::replaceText(edit, "7")) << c.what;
    ASSERT_TRUE(Input::press(keys::escape));
    ds.cancel();
  }
  EXPECT_TRUE(errors().empty());
}

TEST_F(DbFormats, GetTextShapesWhatTheControlShows) {
  // The flag tells display text from text to edit. The brackets belong to the display alone; in
  // the edit text they would become part of what the user changes and writes back.
  form.cdsItemNMITEM->onGetText = [](Field& f, std::string& text, bool display) {
    text = display ? std::string(1, '[').append(f.asString()).append(1, ']') : f.asString();
  };
  ASSERT_TRUE(Input::focus(*form.edtOutro));  // a shown form may focus its first control
  // The handler was set after the form had shown its first record; moving on makes the edit ask
  // for its text again.
  form.cdsItem->next();
  EXPECT_EQ(form.dbeNome->text(), "[Batata]");
  ASSERT_TRUE(Input::focus(*form.dbeNome));
  EXPECT_EQ(form.dbeNome->text(), "Batata");
}

TEST_F(DbFormats, RadioGroupAndComboBoxStoreTheirValues) {
  EXPECT_EQ(radio.itemIndex(), 1);
  EXPECT_EQ(combo.itemIndex(), 1);
  ASSERT_TRUE(Input::pickItem(radio, 0));
  EXPECT_EQ(ds.state(), DataSetState::Edit);
  EXPECT_EQ(ds.fieldByName("IDQTLIQUBRUT").asString(), "L");
  EXPECT_EQ(combo.itemIndex(), 0);  // follows the field
  // The radio group's pick reached the field at once, but the combo's waits like typed text until
  // the post.
  ASSERT_TRUE(Input::pickItem(combo, "B"));
  ds.post();  // the pending pick is written by the post
  EXPECT_EQ(ds.fieldByName("IDQTLIQUBRUT").asString(), "B");
  EXPECT_EQ(radio.itemIndex(), 1);
}

}  // namespace
}  // namespace pp::testing
