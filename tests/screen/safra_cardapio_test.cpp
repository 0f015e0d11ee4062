// Tab "Safra e Cardápio" of page "Filial": the colour panels and their
// dialog, the closing-block box, the menu cost limits with their key rules
// and save, the cost type shown for the limits and the menu-release list.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/image.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/scripted_services.h"
#include "host/context.h"
#include "tests/screen/filial_tab_fixture.h"

namespace pp {
namespace {

// Both helpers hand the base fixture the same menu item and checkbox, so a test comes back to the
// same tab after reopening the screen. Expectations through limite read the database row, while
// those on the form's datasets and controls see only what the screen holds.
class SafraTab : public test::FilialTabTest {
 protected:
  TfrmParamPla& abre() {
    return FilialTabTest::abre(&ParamPlaComponents::mnuSafCard, &ParamPlaComponents::chbAltComCardAlt);
  }
  TfrmParamPla& reabre() {
    return FilialTabTest::reabre(&ParamPlaComponents::mnuSafCard, &ParamPlaComponents::chbAltComCardAlt);
  }
  // The field name goes into the query as the column, so this serves for IDCONSPROD or
  // IDBLQFECHCARD as well as for the limits. The branch is fixed at 0004; a test on another branch
  // has to write its own query with valor.
  std::string limite(const char* field) {
    return valor(std::string("SELECT ") + field + " FROM PARAMPLANEJA WHERE CDFILIAL = '0004'");
  }
};

// Each panel shows the colour picked, as its RGB number; a changed colour
// starts an edit of the branch record, the same colour does not.
TEST_F(SafraTab, ColourPanelsTakeTheDialogsColour) {
  TfrmParamPla& f = abre();
  ASSERT_EQ(f.pgcPlanejFili->activePage(), f.tshSafra);
  ASSERT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  // 4227072 is 0x408000. Red sits in the low byte, so this is red 0, green 128 and blue 64 (64 *
  // 65536 + 128 * 256).
  EXPECT_EQ(f.pnlSafra->color(), 4227072u);  // NRCORSAFRA of the demo

  // Cancelled with the panel's own colour: no change, no edit.
  Input::answerNextColor(colors::black, false);
  ASSERT_TRUE(Input::click(*f.pnlSafra)) << lastError();
  EXPECT_EQ(f.pnlSafra->color(), 4227072u);
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_FALSE(f.sbtConfirmar->enabled());

  Panel* const panels[] = {f.pnlSafra,      f.pnlInicFinSafra, f.pnlEntreSafra, f.pnlCorNAlte,
                           f.pnlCorFeriado, f.pnlCorCardEsp,   f.pnlCorCardRev};
  // Grows by 0x010101 with each visible panel (0x102030, 0x112131, 0x122232, ...), so every click
  // brings a colour that no earlier panel was given.
  Color cor = 0x102030;
  for (Panel* p : panels) {
    SCOPED_TRACE(p->name());
    if (!p->visible()) continue;  // pnlCorCardEsp: only in host modules 27, 56 and 76
    Input::answerNextColor(cor);
    ASSERT_TRUE(Input::click(*p)) << lastError();
    EXPECT_EQ(p->color(), cor);
    EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
    cor += 0x010101;
  }
  EXPECT_TRUE(f.sbtConfirmar->enabled());

  // A system colour counts as a change even when the dialog is cancelled.
  Input::answerNext(ModalResult::Yes);
  // Cancelling drops the edit left by the loop; otherwise the last expectation of Edit would hold
  // whatever the system colour did. The Yes is queued before the click that consumes it.
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  // The panel now holds the symbolic btnFace value, not an RGB number. The click leaves the
  // resolved RGB value of that same colour, and the dialog's black is not taken.
  f.pnlCorNAlte->setColor(colors::btnFace);
  Input::answerNextColor(colors::black, false);
  ASSERT_TRUE(Input::click(*f.pnlCorNAlte)) << lastError();
  EXPECT_EQ(f.pnlCorNAlte->color(), colorToRgb(colors::btnFace));
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
}

// The boxes filter key by key instead of judging the finished text. In "1,2,3" the second comma is
// dropped and the 3 still goes in, giving "1,23"; a lone "," is dropped because no digit precedes
// it; a sign vanishes and the 7 after it stays.
TEST_F(SafraTab, PercentageBoxesTakeNoSignAndOneCommaAfterADigit) {
  TfrmParamPla& f = abre();
  struct Case {
    const char* typed;
    const char* shown;
  } const cases[] = {{",", ""}, {"1,5", "1,5"}, {"12,,5", "12,5"}, {"+7", "7"}, {"-7", "7"}, {"1,2,3", "1,23"}};
  for (DBEdit* box : {f.dbeCustCardMin, f.dbeCustCardMax})
    for (const Case& c : cases) {
      SCOPED_TRACE(box->name() + " " + c.typed);
      // A backspace over the selected text empties the box. It must be empty before each case,
      // since a digit left over from the previous one would let a leading comma through.
      Input::replaceText(*box, "\b");
      ASSERT_EQ(box->text(), "");
      Input::type(*box, c.typed);
      EXPECT_EQ(box->text(), c.shown);
    }
}

// The refused 150 leaves the screen open for correction, and the save then goes through with both
// boxes cleared. The database is read after each try: still 10, the demo's value, after the
// refusal, and 0 after the save.
TEST_F(SafraTab, EmptyLimitsSaveZeroAndAValueAbove100IsRefused) {
  TfrmParamPla& f = abre();
  ASSERT_EQ(f.cdsCustMaxMinCard->fieldByName("VRPEMAXDIFPLAPA").asFloat(), 10.0);
  Input::replaceText(*f.dbeCustCardMax, "150");
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_FALSE(lastError().empty());
  EXPECT_EQ(limite("VRPEMAXDIFPLAPA"), "10");

  Input::replaceText(*f.dbeCustCardMax, "\b");
  Input::replaceText(*f.dbeCustCardMin, "\b");
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  // One call after two clicks on confirm: the refused 150 was stopped before the server was asked
  // to store the limits.
  EXPECT_EQ(chamadas("SetCustMaxMinCard"), 1);
  EXPECT_EQ(limite("VRPEMAXDIFPLAPA"), "0");
  EXPECT_EQ(limite("VRPEMINDIFPLAPA"), "0");
  EXPECT_EQ(limite("CDTIPOCUSTODESC"), "03");

  TfrmParamPla& g = reabre();
  EXPECT_EQ(g.dbeCustCardMax->text(), "0,00");
  EXPECT_EQ(g.cbbTipoCustoCard->text(), "Custo Padrão");
}

// A branch without a parameter record gets one on entering the tab; the
// limits never edited are not sent, so the tab is left at the first try,
// and limits typed later are stored in the new record.
TEST_F(SafraTab, ANewBranchRecordIsLeftAtOnceAndItsLimitsStoredLater) {
  // The row has to be gone and the branch set before open(), which installs the session that the
  // screen reads.
  sql("DELETE FROM PARAMPLANEJA WHERE CDFILIAL = '0009'");
  session().filiProc = "0009";
  TfrmParamPla& f = open();
  ASSERT_TRUE(Input::clickMenu(*f.mnuSafCard)) << lastError();
  ASSERT_TRUE(Input::focus(*f.chbAltComCardAlt)) << lastError();
  EXPECT_EQ(valor("SELECT CDFILIAL FROM PARAMPLANEJA WHERE CDFILIAL = '0009'"), "0009");
  EXPECT_TRUE(Input::clickMenu(*f.mnuCardapio)) << lastError();
  ASSERT_TRUE(Input::selectTab(*f.pgcPadrao, *f.tshFilial)) << lastError();
  ASSERT_EQ(f.pgcPlanejFili->activePage(), f.tshSafra);
  EXPECT_EQ(valor("SELECT CDFILIAL FROM PARAMPLANEJA WHERE CDFILIAL = '0009'"), "0009");
  // Clearing the log here makes the count of SetCustMaxMinCard below cover just the leaving of the
  // tab.
  f.netParamPla->clearCallLog();
  EXPECT_TRUE(Input::clickMenu(*f.mnuPlaneja)) << lastError();
  EXPECT_EQ(f.pgcPlanejFili->activePage(), f.tshPlanejamento);
  EXPECT_EQ(chamadas("SetCustMaxMinCard"), 0);
  EXPECT_EQ(errors().size(), 0u);

  ASSERT_TRUE(Input::clickMenu(*f.mnuSafCard)) << lastError();
  ASSERT_TRUE(Input::focus(*f.chbAltComCardAlt)) << lastError();
  ASSERT_TRUE(Input::replaceText(*f.dbeCustCardMax, "12,5"));
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  // The comma is the screen's decimal sign; the stored number reads back from SQL with a point.
  EXPECT_EQ(valor("SELECT VRPEMAXDIFPLAPA FROM PARAMPLANEJA WHERE CDFILIAL = '0009'"), "12.5");
}

TEST_F(SafraTab, TheLimitsCostTypeIsChosenAndSaved) {
  TfrmParamPla& f = abre();
  EXPECT_EQ(f.cbbTipoCustoCard->text(), "Custo Padrão");  // CDTIPOCUSTODESC "03" of the demo
  ASSERT_TRUE(Input::pickItem(*f.cbbTipoCustoCard, "Custo Médio")) << lastError();
  // The pick edits the dataset of the limits, which is separate from cdsParamPlaneja. What gets
  // stored is the type's code: "01" for "Custo Médio", "03" for "Custo Padrão".
  EXPECT_EQ(f.cdsCustMaxMinCard->state(), DataSetState::Edit);
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(limite("CDTIPOCUSTODESC"), "01");
  EXPECT_EQ(reabre().cbbTipoCustoCard->text(), "Custo Médio");
}

// Without a cost type of the limits nor of the record, the server's
// default one is shown, or the first one when there is none.
TEST_F(SafraTab, WithoutACostTypeTheDefaultOneIsShown) {
  sql("UPDATE PARAMPLANEJA SET CDTIPOCUSTODESC = NULL WHERE CDFILIAL = '0004'");
  // The branch's cost type stays NULL for both openings and only TIPOCUSTOPADR changes between
  // them, so the different text comes from the default. The screen is reopened after the DELETE to
  // read the table anew.
  EXPECT_EQ(abre().cbbTipoCustoCard->text(), "Custo Padrão");  // TIPOCUSTOPADR "06" / PT
  sql("DELETE FROM TIPOCUSTOPADR");
  EXPECT_EQ(reabre().cbbTipoCustoCard->text(), "Custo Médio");
}

// Showing a stored 'S' ticks the box without a user's click, so the record must stay in Browse.
// The real click then starts the edit, and saving the cleared box writes 'N' rather than an empty
// field.
TEST_F(SafraTab, TheBlockBoxShowsTheLimitsWithoutEditingAndAClickEdits) {
  sql("UPDATE PARAMPLANEJA SET IDBLQFECHCARD = 'S' WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abre();
  EXPECT_TRUE(f.chbBlqFechCard->checked());
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_FALSE(f.boIgnoraCliqueBlqFech);
  ASSERT_TRUE(Input::click(*f.chbBlqFechCard)) << lastError();
  EXPECT_FALSE(f.chbBlqFechCard->checked());
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(limite("IDBLQFECHCARD"), "N");
  EXPECT_FALSE(reabre().chbBlqFechCard->checked());
}

// The colours reach the record as whole numbers (RGB) when it is saved; on
// a default branch the save reaches the branches it maintains.
TEST_F(SafraTab, ColoursAreStoredAsNumbersAndReachTheDependents) {
  session().filiProc = "0002";  // default branch of 0005
  TfrmParamPla& f = abre();
  ASSERT_EQ(f.medCdFilial->text(), "0002");
  // pnlCorCardEsp is left out because it is visible only under some host modules, and a hidden
  // panel cannot be clicked.
  struct Case {
    Panel* panel;
    const char* field;
    Color color;
  } const cases[] = {{f.pnlSafra, "NRCORSAFRA", 0x00FF00},        {f.pnlInicFinSafra, "NRCORINICSAF", 0x0000FF},
                     {f.pnlEntreSafra, "NRCORENTRSAF", 0x123456}, {f.pnlCorNAlte, "NRCORNALTE", 0x808080},
                     {f.pnlCorFeriado, "NRCORNUTIL", 0xFFFFFF},   {f.pnlCorCardRev, "NRCORCARDREV", 0x000001}};
  for (const Case& c : cases) {
    Input::answerNextColor(c.color);
    ASSERT_TRUE(Input::click(*c.panel)) << lastError();
  }
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  // The CAST gives the number without decimals, so it can be compared as text: 0x00FF00 must read
  // "65280" both in 0002, the branch edited here, and in 0005, which the test never opens.
  for (const Case& c : cases)
    for (const char* branch : {"0002", "0005"})
      EXPECT_EQ(valor(std::string("SELECT CAST(") + c.field + " AS INTEGER) FROM PARAMPLANEJA WHERE CDFILIAL = '" +
                      branch + "'"),
                std::to_string(c.color))
          << c.field << " " << branch;
  TfrmParamPla& g = reabre();
  EXPECT_EQ(g.pnlEntreSafra->color(), 0x123456u);
  EXPECT_EQ(g.pnlCorCardRev->color(), 0x000001u);
}

// IDCONSPROD holds one letter per box, told apart by position. Clearing chbConsFixo turns the F of
// "CFP" into an X, so the P keeps its third place; removing the F instead would shift P to the
// second.
TEST_F(SafraTab, ApprovalBoxesAreStoredInTheirPositions) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(f.chbMatPrima->checked());  // IDCONSPROD "CFP" of the demo
  ASSERT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  ASSERT_TRUE(Input::click(*f.chbConsFixo)) << lastError();
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(limite("IDCONSPROD"), "CXP");
  TfrmParamPla& g = reabre();
  EXPECT_TRUE(g.chbMatPrima->checked());
  EXPECT_FALSE(g.chbConsFixo->checked());
  EXPECT_TRUE(g.chbConsPerCa->checked());
}

// The constructor runs after the base has made the database and before a test opens the screen, so
// the changed data, with service 00003 left empty, and host module 27 are in place when the screen
// reads them.
class SafraReleaseList : public SafraTab {
 protected:
  SafraReleaseList() {
    sql("UPDATE PARAMGERAL SET IDUTCARDPADR = 'D'");
    sql("UPDATE SERVICO SET IDCARDDESCENTR = NULL WHERE CDFILIAL = '0004' AND CDSERVFILI = '00003'");
    session().moduloAtiv = 27;
  }
  std::string liberacao(const std::string& servico) {
    return valor("SELECT IDCARDDESCENTR FROM SERVICO WHERE CDFILIAL = '0004' AND CDSERVFILI = '" + servico + "'");
  }
  // Finds the record first and turns its number into a grid row: recNo counts from 1 and rows from
  // 0, so the first record is row 0. Returns false for a service that is not in the list.
  bool vaiAoServico(TfrmParamPla& f, const std::string& servico) {
    if (!f.cdsLibCard->locate("CDSERVFILI", Variant(servico))) return false;
    return Input::moveToCell(*f.dbgCardDescent, f.cdsLibCard->recNo() - 1, "IDCARDDESCENTR");
  }
};

TEST_F(SafraReleaseList, ToggledServicesAreSavedAndTheCacheRefreshed) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(f.dbgCardDescent->visible());
  ASSERT_TRUE(f.cdsLibCard->active());

  // "N" and empty are drawn unchecked, one pixel from the cell's left edge.
  ASSERT_TRUE(vaiAoServico(f, "00003"));
  const int row = f.cdsLibCard->recNo() - 1;
  const Rect cell = f.dbgCardDescent->cellRect(row, 0);
  // The images are counted as well as checked, because a cell painted with no image at all would
  // pass the loop unnoticed.
  int images = 0;
  for (const DrawOp& op : f.dbgCardDescent->paintCell(row, 0))
    if (op.kind == DrawOp::Kind::DrawImage) {
      ++images;
      EXPECT_EQ(op.image, f.imgUncheck);
      EXPECT_EQ(op.rect.left, cell.left + 1);
    }
  EXPECT_EQ(images, 1);

  ASSERT_TRUE(Input::doubleClick(*f.dbgCardDescent)) << lastError();
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  // With a toggle pending, the sibling tab is locked until the save, while the list's own tab
  // stays usable so that more services can be toggled.
  EXPECT_FALSE(f.tshPlanejamento->enabled());
  EXPECT_TRUE(f.tshSafra->enabled());
  ASSERT_TRUE(vaiAoServico(f, "00002"));
  // The space key toggles like the double click; NULL there and "N" here both become "S".
  Input::key(*f.dbgCardDescent, keys::space);  // "N" in the demo
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(chamadas("SetCardDescent"), 1);
  EXPECT_EQ(liberacao("00003"), "S");
  EXPECT_EQ(liberacao("00002"), "S");
  // Asserted first because back() on an empty vector is undefined.
  ASSERT_FALSE(host::context().cacheRefreshes.empty());
  EXPECT_EQ(host::context().cacheRefreshes.back(), std::vector<std::string>{"SERVICO"});
  EXPECT_FALSE(f.sbtConfirmar->enabled());
  EXPECT_TRUE(f.tshPlanejamento->enabled());

  TfrmParamPla& g = reabre();
  EXPECT_EQ(g.cdsLibCard->lookup("CDSERVFILI", {Variant("00003")}, "IDCARDDESCENTR").toString(), "S");
}

TEST_F(SafraReleaseList, CtrlSpaceMarksEveryServiceAndCancelUndoes) {
  TfrmParamPla& f = abre();
  // The flag is set by hand so that the key starts from a known value; marking the services is
  // expected to turn it to false.
  boIdTodos = true;
  ASSERT_TRUE(vaiAoServico(f, "00001"));
  Input::key(*f.dbgCardDescent, keys::space, ShiftState::withCtrl());
  // Walking the list leaves the cursor at its end, so the check after the cancel finds its service
  // by lookup instead of by the current record.
  for (f.cdsLibCard->first(); !f.cdsLibCard->eof(); f.cdsLibCard->next())
    EXPECT_EQ(f.cdsLibCard->fieldByName("IDCARDDESCENTR").asString(), "S");
  EXPECT_FALSE(boIdTodos);
  EXPECT_TRUE(f.sbtCancelar->enabled());
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  // The cancel is checked in three places: the list shows "N" again, no SetCardDescent call was
  // made, and the row in SERVICO still holds "N".
  EXPECT_EQ(f.cdsLibCard->lookup("CDSERVFILI", {Variant("00001")}, "IDCARDDESCENTR").toString(), "N");
  EXPECT_EQ(chamadas("SetCardDescent"), 0);
  EXPECT_EQ(liberacao("00001"), "N");
}

}  // namespace
}  // namespace pp
