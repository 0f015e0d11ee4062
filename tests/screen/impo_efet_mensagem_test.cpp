// Tabs "Efetivos" and the three menu messages, driven as a user edits the
// branch record: the layout's and the days' keys, the closed-day box and
// the processing date of the company, and each tab's save read back from
// the database after the screen is opened again.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/db/db_controls.h"
#include "forms/input.h"
#include "forms/label.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/records_fixture.h"

namespace pp {
namespace {

// Every test here follows one path: SQL seeds first where other flags are needed, then open,
// abreFilial for the tab, altera to enter edit, and Input to work the controls as a user would.
// Tests that save go on to confirma and read the row with branchValue. The order counts, since
// seeds have to be in the database before the screen loads the record, and controls are worked
// once altera has succeeded. The seeds for PARAMPLANEJA and branchValue both address branch 0004.
class Efetivos : public test::RecordsTest {
 protected:
  // Reads the table, not the dataset, so an edit shows here only once it is saved. The column name
  // is pasted into the SQL, so pass a plain column name.
  std::string branchValue(const std::string& column) {
    return cell("SELECT " + column + " FROM PARAMPLANEJA WHERE CDFILIAL = '0004'");
  }
  // The screen on "Efetivos" with the record in edit and the layout box
  // holding `layout`, the caret at `caret`.
  TfrmParamPla& editaLayout(const std::string& layout, int caret) {
    // Call altera first: the field assignment below needs the dataset in edit.
    TfrmParamPla& f = form();
    // Setting the field puts the whole starting layout in place without sending it through the key
    // checks under test.
    f.cdsParamPlaneja->fieldByName("TXLAYOUTCATR").setAsString(layout);
    EXPECT_TRUE(Input::focus(*f.dbeLayout));
    // With a selection left over, the next key would replace it instead of going in at the caret.
    f.dbeLayout->setSelLength(0);
    f.dbeLayout->setSelStart(caret);
    return f;
  }
  // Reopens the screen on `tab` as the next user finds it.
  TfrmParamPla& reabre(TabSheet* TfrmParamPla::*tab) {
    // The tab comes as a pointer to member because its sheet belongs to the form opened below.
    // Callers go on with the returned reference, not the one they held before.
    Input::closeForm(form());
    TfrmParamPla& f = open();
    abreFilial(*(f.*tab));
    return f;
  }
};

TEST_F(Efetivos, LayoutTakesExactlyTheKeysOfItsGrammar) {
  struct Case {
    const char* layout;
    int caret;  // -1: at the end
    char32_t key;
    // Whether the key changes the text; a refused key leaves the layout as it was.
    bool accepted;
  };
  // Carets count from the start: in "  111111", 5 falls after the third 1, so a space there splits
  // the run, while 1 lies between the two leading spaces. In "  111111 ", 8 is right after the
  // last 1, so the 2 follows it with no space between.
  const Case cases[] = {
      {"  111111 334455 66 77 22 ", -1, U'7', false},  // the run of 7 is complete
      {"  111111 334455 66 77 22 ", -1, U'8', false},  // no part of the layout
      {"  111111 334455 66 77 22 ", -1, U'a', false},
      {"  111111 334455 66 77 22 ", -1, U'0', false},
      {"  111111 334455 66 77 22 ", -1, U'\b', true},
      {"1111111111", -1, U'1', false},  // ten digits at most
      {"  11 3", -1, U'1', false},      // a second run of 1
      {"  11 3", -1, U'3', true},       // extends the run of 3
      {"  11", -1, U'1', true},
      {"  11", -1, U'2', true},  // a part not yet given
      {"", -1, U'5', true},
      {"5", -1, U'5', true},         // under two characters
      {"  111111", 5, U' ', false},  // a space splits the run
      {"  111111", -1, U' ', true},
      {"  111111", 1, U' ', true},
      {"  111111 ", 8, U'2', true},
  };
  TfrmParamPla& f = open();
  abreFilial(*f.tshImpoEfet);
  // One edit serves all the cases; each overwrites the layout, and nothing is confirmed.
  ASSERT_TRUE(altera()) << lastError();
  for (const Case& c : cases) {
    const std::string layout = c.layout;
    SCOPED_TRACE("\"" + layout + "\" + " + std::to_string(static_cast<int>(c.key)));
    // A caret of -1 becomes the length: for "  11 3" that is 6, so typing 3 gives "  11 33".
    editaLayout(layout, c.caret < 0 ? static_cast<int>(layout.size()) : c.caret);
    Input::type(*f.dbeLayout, std::string(1, static_cast<char>(c.key)));
    // Comparing with the start covers backspace too, which counts as accepted because it shortens
    // the text.
    EXPECT_EQ(f.dbeLayout->text() != layout, c.accepted) << f.dbeLayout->text();
    EXPECT_TRUE(errors().empty());
  }
}

TEST_F(Efetivos, LayoutAndFlagsAreStoredAndShownAfterReopening) {
  TfrmParamPla& f = open();
  abreFilial(*f.tshImpoEfet);
  EXPECT_EQ(f.dbeLayout->text(), "  111111 334455 66 77 22 ");
  ASSERT_TRUE(altera()) << lastError();
  EXPECT_TRUE(f.dbeLayout->focused());
  ASSERT_TRUE(Input::replaceText(*f.dbeLayout, "1111 22 3344556677"));
  ASSERT_TRUE(Input::click(*f.dckEfetCardia));
  ASSERT_TRUE(Input::click(*f.dckBlqEfeDiaFech));
  // The days can be typed only while the closed-day box is checked, so the click above has to come
  // first.
  ASSERT_TRUE(f.dbeDiaAntDtProc->enabled());
  ASSERT_TRUE(Input::replaceText(*f.dbeDiaAntDtProc, "7"));
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(branchValue("TXLAYOUTCATR"), "1111 22 3344556677");
  EXPECT_EQ(branchValue("IDEFETCARDIA"), "S");
  EXPECT_EQ(branchValue("IDBLQEFEDIAFECH"), "S");
  EXPECT_EQ(branchValue("NRDIAANTDTPROC"), "7");

  TfrmParamPla& g = reabre(&TfrmParamPla::tshImpoEfet);
  EXPECT_EQ(g.dbeLayout->text(), "1111 22 3344556677");
  EXPECT_TRUE(g.dckEfetCardia->checked());
  EXPECT_TRUE(g.dckBlqEfeDiaFech->checked());
  // This flag was not clicked, so the save must leave it unchecked.
  EXPECT_FALSE(g.dckPerEfetRetPla->checked());
  EXPECT_EQ(g.dbeDiaAntDtProc->text(), "7");
  EXPECT_TRUE(g.dbeDiaAntDtProc->enabled());
}

TEST_F(Efetivos, UncheckingClosedDaysZeroesTheDaysAndCheckingKeepsThem) {
  sql("UPDATE PARAMPLANEJA SET IDBLQEFEDIAFECH = 'S', NRDIAANTDTPROC = 5 WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = open();
  abreFilial(*f.tshImpoEfet);
  ASSERT_TRUE(f.dckBlqEfeDiaFech->checked());
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(Input::click(*f.dckBlqEfeDiaFech));
  // The click itself zeroes the field, before any confirm: 5 becomes 0 here.
  EXPECT_EQ(f.cdsParamPlaneja->fieldByName("NRDIAANTDTPROC").asString(), "0");
  EXPECT_FALSE(f.dbeDiaAntDtProc->enabled());
  EXPECT_FALSE(f.lblDiaAntdtProc->enabled());
  ASSERT_TRUE(Input::click(*f.dckBlqEfeDiaFech));
  EXPECT_TRUE(f.dbeDiaAntDtProc->enabled());
  EXPECT_TRUE(f.lblDiaAntdtProc->enabled());
  // Checking again enables the box but does not bring back the 5.
  EXPECT_EQ(f.cdsParamPlaneja->fieldByName("NRDIAANTDTPROC").asString(), "0");
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(branchValue("NRDIAANTDTPROC"), "0");
  EXPECT_EQ(branchValue("IDBLQEFEDIAFECH"), "S");
}

TEST_F(Efetivos, WithoutAProcessingDateClosedDaysAndTheirDaysStayOff) {
  sql("UPDATE PARAMGERAL SET IDUTILDTPROC = 'N'");
  // The branch has the flag on and 5 days, so what keeps the controls off is the company's 'N'.
  sql("UPDATE PARAMPLANEJA SET IDBLQEFEDIAFECH = 'S', NRDIAANTDTPROC = 5 WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = open();
  abreFilial(*f.tshImpoEfet);
  EXPECT_FALSE(f.dckBlqEfeDiaFech->enabled());
  EXPECT_FALSE(f.dbeDiaAntDtProc->enabled());
  ASSERT_TRUE(altera()) << lastError();
  // Entering edit must not enable them either.
  EXPECT_FALSE(f.dckBlqEfeDiaFech->enabled());
  EXPECT_FALSE(f.dbeDiaAntDtProc->enabled());
  EXPECT_FALSE(f.lblDiaAntdtProc->enabled());
}

TEST_F(Efetivos, DaysTakeDigitsAndBackspaceOnly) {
  sql("UPDATE PARAMPLANEJA SET IDBLQEFEDIAFECH = 'S' WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = open();
  abreFilial(*f.tshImpoEfet);
  ASSERT_TRUE(altera()) << lastError();
  // Starting from "1" makes a refused key visible as unchanged text.
  ASSERT_TRUE(Input::replaceText(*f.dbeDiaAntDtProc, "1"));
  for (const char* refused : {"a", "-", ",", ".", " "}) {
    Input::type(*f.dbeDiaAntDtProc, refused);
    EXPECT_EQ(f.dbeDiaAntDtProc->text(), "1") << refused;
  }
  ASSERT_TRUE(Input::type(*f.dbeDiaAntDtProc, "2"));
  EXPECT_EQ(f.dbeDiaAntDtProc->text(), "12");
  ASSERT_TRUE(Input::type(*f.dbeDiaAntDtProc, "\b"));
  EXPECT_EQ(f.dbeDiaAntDtProc->text(), "1");
  EXPECT_TRUE(errors().empty());
}

// Each message tab stores its text as typed, line breaks included, and
// shows it again to the next user.
TEST_F(Efetivos, EachMenuMessageIsStoredAsTypedAndShownAfterReopening) {
  // Members are named by pointer because each pass works on a newly opened form.
  struct Case {
    TabSheet* TfrmParamPla::*tab;
    DBMemo* TfrmParamPla::*memo;
    const char* column;
  };
  const Case cases[] = {{&TfrmParamPla::tshDia, &TfrmParamPla::dbmCardaDia, "TXMENSCARDIA"},
                        {&TfrmParamPla::tshSemana, &TfrmParamPla::dbmCardaSem, "TXMENSCARSEM"},
                        {&TfrmParamPla::tshMes, &TfrmParamPla::dbmCardaMes, "TXMENSCARMES"}};
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    // Taken again on each pass, since reabre at the end of the previous one replaced the form.
    TfrmParamPla& f = form();
    abreFilial(*(f.*c.tab));
    DBMemo& memo = *(f.*c.memo);
    EXPECT_TRUE(memo.focused());
    ASSERT_TRUE(altera()) << lastError();
    // The column name in the text makes a message saved to another tab's column fail the
    // comparison.
    const std::string text = std::string("Cardápio de ") + c.column + "\nBom apetite!";
    ASSERT_TRUE(Input::replaceText(memo, text));
    ASSERT_TRUE(confirma()) << lastError();
    const std::string stored = std::string("Cardápio de ") + c.column + "\r\nBom apetite!";  // the memo's line break
    EXPECT_EQ(branchValue(c.column), stored);
    TfrmParamPla& g = reabre(c.tab);
    EXPECT_EQ((g.*c.memo)->text(), stored);
  }
}

TEST_F(Efetivos, AMenuMessageTakesAThousandCharacters) {
  TfrmParamPla& f = open();
  abreFilial(*f.tshMes);
  ASSERT_TRUE(altera()) << lastError();
  // One character too many is cut off, not refused as a whole: 1001 go in and 1000 stay, both in
  // the memo and in the saved row.
  Input::replaceText(*f.dbmCardaMes, std::string(1001, 'x'));
  EXPECT_EQ(f.dbmCardaMes->text(), std::string(1000, 'x'));
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(branchValue("TXMENSCARMES"), std::string(1000, 'x'));
}

}  // namespace
}  // namespace pp
