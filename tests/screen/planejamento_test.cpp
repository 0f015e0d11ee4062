// Tab "Planejamento" of page "Filial": the consumption list with its own
// save, the school-meal boxes and their enabling rule, the withdrawal type
// and the standard-cost controls, driven as a user does.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host/btn_pesquisa.h"
#include "host/search_service.h"
#include "tests/screen/filial_tab_fixture.h"

namespace pp {
namespace {

// The helpers look at a service's flag from both sides: flag reads the SERVICO table and
// flagNaTela the screen's data set. A change not yet confirmed shows in the second and not in the
// first, and the tests use that difference to tell a pending change from a saved one.
class PlanejamentoTab : public test::FilialTabTest {
 protected:
  TfrmParamPla& abre() { return FilialTabTest::abre(&TfrmParamPla::mnuPlaneja, &TfrmParamPla::dbeCdNutriente1); }
  // Clicks the check cell of the service's row.
  bool vaiAoServico(TfrmParamPla& f, const std::string& servico) {
    if (!f.cdsConsumo->locate("CDSERVFILI", Variant(servico))) return false;
    // recNo counts from 1 and the grid's rows from 0, so the first record is row 0.
    return Input::moveToCell(*f.dbgConsumo, f.cdsConsumo->recNo() - 1, "IDCONSSERVCA");
  }
  // Reads branch 0004 only, and a null flag comes back as "".
  std::string flag(const std::string& servico) {
    return valor("SELECT IDCONSSERVCA FROM SERVICO WHERE CDFILIAL = '0004' AND CDSERVFILI = '" + servico + "'");
  }
  std::string flagNaTela(TfrmParamPla& f, const std::string& servico) {
    return f.cdsConsumo->lookup("CDSERVFILI", {Variant(servico)}, "IDCONSSERVCA").toString();
  }
};

// A report nutrient picked from its lookup starts the branch record's edit
// the normal way: cancel and confirm come on and confirm stores the code,
// also when the lookup is clicked while the branch code has the focus (the
// branch is entered first). On a branch whose planning parameters its
// default branch maintains, the host refuses the edit and nothing changes.
TEST_F(PlanejamentoTab, ANutrientPickedFromItsLookupStartsTheRecordsEdit) {
  for (const bool pelaFilial : {false, true}) {
    SCOPED_TRACE(pelaFilial ? "from the branch code" : "in the tab");
    // The first pass stores "005". Without this reset the second pass would pick a code the record
    // already holds, and the checks on the stored value would prove nothing.
    sql("UPDATE PARAMPLANEJA SET CDNUTRRELAT3 = NULL WHERE CDFILIAL = '0004'");
    TfrmParamPla& f = pelaFilial ? open() : abre();
    if (pelaFilial) {
      ASSERT_TRUE(Input::clickMenu(*f.mnuPlaneja)) << lastError();
      // The menu click must leave the focus on the branch code; otherwise this pass would repeat
      // the first one instead of testing a pick made from there.
      ASSERT_TRUE(f.medCdFilial->focused());
    }
    search().pickKey("005");
    ASSERT_TRUE(Input::click(*f.BtnPesqNutri3)) << lastError();
    EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
    EXPECT_EQ(f.dbeCdNutriente3->text(), "005");
    EXPECT_EQ(f.edtNmNutriente3->text(), f.nomeNutriente("005"));
    EXPECT_TRUE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.sbtCancelar->enabled());
    // The branch code is locked during the edit, so the record cannot be swapped for another
    // branch's before it is confirmed or cancelled.
    EXPECT_FALSE(f.medCdFilial->enabled());
    ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
    EXPECT_EQ(valor("SELECT CDNUTRRELAT3 FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "005");
    ASSERT_TRUE(Input::closeForm(f));
    // Pending releases are run here so that the second pass opens its own form after the first one
    // is gone.
    app().processReleases();
  }
  EXPECT_EQ(errors().size(), 0u) << lastError();
}

TEST_F(PlanejamentoTab, ANutrientPickOnADefaultBranchsRecordIsRefused) {
  // The session's branch decides which record the form opens on, so it is set before abre; the
  // ASSERT on branchCode confirms it took effect.
  session().filiProc = "0005";
  TfrmParamPla& f = abre();
  ASSERT_EQ(f.branchCode(), "0005");
  // Code, name and stored value are taken before the pick, to be compared after the refusal.
  const std::string code = f.dbeCdNutriente3->text(), name = f.edtNmNutriente3->text();
  const std::string stored = valor("SELECT CDNUTRRELAT3 FROM PARAMPLANEJA WHERE CDFILIAL = '0005'");
  // If the record already held "005", an unchanged box could not be told from an accepted pick.
  ASSERT_NE(code, "005");
  search().pickKey("005");
  EXPECT_FALSE(Input::click(*f.BtnPesqNutri3));
  EXPECT_NE(lastError().find("filial padrão 0002"), std::string::npos) << lastError();
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_EQ(f.dbeCdNutriente3->text(), code);
  EXPECT_EQ(f.edtNmNutriente3->text(), name);
  EXPECT_EQ(valor("SELECT CDNUTRRELAT3 FROM PARAMPLANEJA WHERE CDFILIAL = '0005'"), stored);
  // A refused pick must not open this connection either.
  EXPECT_FALSE(f.netEstoque->connected());
}

TEST_F(PlanejamentoTab, ADoubleClickTogglesAServiceAndConfirmSavesTheList) {
  // The null is written before the form opens, so that the list is loaded with it.
  sql("UPDATE SERVICO SET IDCONSSERVCA = NULL WHERE CDFILIAL = '0004' AND CDSERVFILI = '00001'");
  TfrmParamPla& f = abre();
  ASSERT_EQ(f.pgcPlanejFili->activePage(), f.tshPlanejamento);
  ASSERT_TRUE(f.cdsConsumo->active());

  // A null flag is drawn unchecked, centred in its cell.
  ASSERT_TRUE(vaiAoServico(f, "00001"));
  const int row = f.cdsConsumo->recNo() - 1;
  const int col = f.dbgConsumo->columnOf("IDCONSSERVCA");
  const Rect cell = f.dbgConsumo->cellRect(row, col);
  // Without this flag the loop would pass when the cell paints no image at all, since the checks
  // inside it would not run.
  bool drawn = false;
  for (const DrawOp& op : f.dbgConsumo->paintCell(row, col))
    if (op.kind == DrawOp::Kind::DrawImage) {
      drawn = true;
      EXPECT_EQ(op.image, f.imgUncheck);
      // The image is centred by half of the width left over: in a cell 60 wide, an image 16 wide
      // starts (60 - 16) / 2 = 22 from the left edge. Its height is the cell's, not its own.
      EXPECT_EQ(op.rect.left, cell.left + (cell.width() - f.imgUncheck->width()) / 2);
      EXPECT_EQ(op.rect.height(), cell.height());
      EXPECT_EQ(op.transparent, colors::olive);
    }
  EXPECT_TRUE(drawn);

  // The cases cover both directions: 00001 starts from the null written above and becomes "S",
  // while 00002 starts checked and becomes "N".
  struct Case {
    const char* servico;
    const char* depois;
  } const cases[] = {{"00001", "S"}, {"00002", "N"}, {"00003", "S"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(vaiAoServico(f, c.servico)) << c.servico;
    ASSERT_TRUE(Input::doubleClick(*f.dbgConsumo)) << lastError();
    EXPECT_EQ(flagNaTela(f, c.servico), c.depois) << c.servico;
    // Each double click posts its row at once. The change then waits in the data set's change log,
    // which is why the state is Browse although nothing has reached the server.
    EXPECT_EQ(f.cdsConsumo->state(), DataSetState::Browse);
  }
  // Only this tab can be used until the list is confirmed or cancelled.
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  EXPECT_TRUE(f.sbtCancelar->enabled());
  EXPECT_FALSE(f.sbtAlterar->enabled());
  EXPECT_FALSE(f.sbtExpParam->enabled());
  EXPECT_FALSE(f.tshSafra->enabled());
  EXPECT_FALSE(f.tshPadrao->enabled());
  EXPECT_TRUE(f.tshPlanejamento->enabled());
  EXPECT_FALSE(f.medCdFilial->enabled());
  EXPECT_EQ(flag("00001"), "");  // nothing saved yet

  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  // The three changed rows go to the server in a single call.
  EXPECT_EQ(chamadas("SetConsumo"), 1);
  EXPECT_EQ(f.cdsConsumo->changeCount(), 0);
  EXPECT_FALSE(f.sbtConfirmar->enabled());
  EXPECT_TRUE(f.sbtAlterar->enabled());
  EXPECT_TRUE(f.tshSafra->enabled());
  EXPECT_TRUE(f.tshPadrao->enabled());
  EXPECT_TRUE(f.medCdFilial->enabled());
  for (const Case& c : cases) EXPECT_EQ(flag(c.servico), c.depois) << c.servico;

  // The form is opened again so that the flags come from a fresh read and not from the data set
  // that made the changes.
  TfrmParamPla& g = reabre(&TfrmParamPla::mnuPlaneja, &TfrmParamPla::dbeCdNutriente1);
  for (const Case& c : cases) EXPECT_EQ(flagNaTela(g, c.servico), c.depois) << c.servico;
  EXPECT_EQ(errors().size(), 0u);
}

TEST_F(PlanejamentoTab, TitleClicksMarkEveryServiceThenNone) {
  TfrmParamPla& f = abre();
  // boIdTodos holds what the next title click will do: true marks every service, false clears them
  // all, and each click flips it. It is set here so that the first click marks, whatever value was
  // left before.
  boIdTodos = true;
  const int col = f.dbgConsumo->columnOf("IDCONSSERVCA");
  // Walks the data set itself, so the current record moves: it ends after the last row, or on the
  // first row that differs. That is why vaiAoServico is called again before each key that needs a
  // current row.
  auto todos = [&](const char* v) {
    for (f.cdsConsumo->first(); !f.cdsConsumo->eof(); f.cdsConsumo->next())
      if (f.cdsConsumo->fieldByName("IDCONSSERVCA").asString() != v) return false;
    return true;
  };
  ASSERT_TRUE(Input::clickTitle(*f.dbgConsumo, col));
  EXPECT_TRUE(todos("S"));
  EXPECT_FALSE(boIdTodos);
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  EXPECT_FALSE(f.tshRISL->enabled());
  ASSERT_TRUE(Input::clickTitle(*f.dbgConsumo, col));
  EXPECT_TRUE(todos("N"));
  EXPECT_TRUE(boIdTodos);
  // The other title does nothing.
  ASSERT_TRUE(Input::clickTitle(*f.dbgConsumo, f.dbgConsumo->columnOf("NMSERVICO")));
  EXPECT_TRUE(todos("N"));
  EXPECT_TRUE(boIdTodos);

  // Ctrl+Space on the check column is a title click; Insert and
  // Ctrl+Delete never reach the list.
  const int rows = f.cdsConsumo->recordCount();
  ASSERT_TRUE(vaiAoServico(f, "00002"));
  // The second title click left boIdTodos true, so this one marks every service again although the
  // current row is a single one.
  Input::key(*f.dbgConsumo, keys::space, ShiftState::withCtrl());
  EXPECT_TRUE(todos("S"));
  Input::key(*f.dbgConsumo, keys::insert);
  Input::key(*f.dbgConsumo, keys::del, ShiftState::withCtrl());
  EXPECT_EQ(f.cdsConsumo->recordCount(), rows);
  EXPECT_EQ(f.cdsConsumo->state(), DataSetState::Browse);
  // Space alone toggles the current row.
  ASSERT_TRUE(vaiAoServico(f, "00002"));
  Input::key(*f.dbgConsumo, keys::space);
  EXPECT_EQ(flagNaTela(f, "00002"), "N");

  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  // Every service of the branch is stored as "S" except 00002, which Space cleared after the last
  // mark-all: with 5 rows the count is 4.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM SERVICO WHERE CDFILIAL = '0004' AND IDCONSSERVCA = 'S'"),
            std::to_string(rows - 1));
  EXPECT_EQ(flag("00002"), "N");
}

TEST_F(PlanejamentoTab, CancelRestoresTheListWithoutSaving) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(vaiAoServico(f, "00002"));
  ASSERT_TRUE(Input::doubleClick(*f.dbgConsumo));
  EXPECT_EQ(flagNaTela(f, "00002"), "N");
  // The answer is queued before the click because the cancel button asks its question while the
  // click is still being handled.
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  // The posted change is undone from the change log: the row shows "S" again, the count of changes
  // is back to 0 and the server has not been called.
  EXPECT_EQ(flagNaTela(f, "00002"), "S");
  EXPECT_EQ(f.cdsConsumo->changeCount(), 0);
  EXPECT_FALSE(f.sbtConfirmar->enabled());
  EXPECT_TRUE(f.tshSafra->enabled());
  EXPECT_EQ(chamadas("SetConsumo"), 0);
  EXPECT_EQ(flag("00002"), "S");
}

// Which school-meal boxes can be used, by host module and by where the
// branch's withdrawal setting comes from.
TEST_F(PlanejamentoTab, SchoolMealBoxesFollowTheModuleAndTheCentral) {
  // For the central, 0001, its own setting decides both boxes. For 0004 the first box is locked
  // and shows the central's value: own "N" with central "S" is shown checked. Its product box can
  // be used when the central's value is "S" or when its own product flag is already "S", as the
  // last case shows with "N", "N", "S".
  struct Case {
    int module;
    const char* branch;
    const char* own;      // PARAMFILIAL.IDUTRETBASEINVE of the branch
    const char* central;  // of its central (0001)
    const char* prodInv;  // PARAMPLANEJA.IDPRINVENRETI of the branch
    bool utilEnabled, utilChecked, prodEnabled;
  } const cases[] = {
      {43, "0001", "S", "S", "S", false, true, false},  // other modules: both off
      {56, "0001", "S", "S", "N", true, true, true},    // a central decides itself
      {56, "0001", "N", "N", "S", true, false, false},
      {76, "0004", "N", "S", "N", false, true, true},  // a served branch follows its central
      {56, "0004", "S", "N", "N", false, false, false},
      {56, "0004", "N", "N", "S", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.module) + " " + c.branch + " " + c.own + c.central + c.prodInv);
    sql(std::string("UPDATE PARAMFILIAL SET IDUTRETBASEINVE = '") + c.own + "' WHERE CDFILIAL = '" + c.branch + "'");
    // When the case's branch is the central itself, the statement above has already written the
    // row, so the central is updated only for a served branch.
    if (std::string(c.branch) != "0001")
      sql(std::string("UPDATE PARAMFILIAL SET IDUTRETBASEINVE = '") + c.central + "' WHERE CDFILIAL = '0001'");
    sql(std::string("UPDATE PARAMPLANEJA SET IDPRINVENRETI = '") + c.prodInv + "' WHERE CDFILIAL = '" + c.branch + "'");
    session().moduloAtiv = c.module;
    session().filiProc = c.branch;
    // The form takes the module, the branch and the settings when it opens, so the one left by the
    // previous case is closed first; kept open, it would go on showing that case's boxes.
    if (frmParamPla) {
      ASSERT_TRUE(Input::closeForm(form()));
    }
    TfrmParamPla& f = abre();
    EXPECT_EQ(f.dckUtilRetiMereBaseInve->enabled(), c.utilEnabled);
    EXPECT_EQ(f.dckUtilRetiMereBaseInve->checked(), c.utilChecked);
    EXPECT_EQ(f.dckProdRetiMereBaseInve->enabled(), c.prodEnabled);
  }
}

TEST_F(PlanejamentoTab, UncheckingTheInventoryWithdrawalClearsTheProductBoxAndSavesTheSetting) {
  sql("UPDATE PARAMPLANEJA SET IDPRINVENRETI = 'S' WHERE CDFILIAL = '0001'");
  // Module 56 on the central is the combination of the test above in which both boxes can be used,
  // which this test needs before it can uncheck one.
  session().moduloAtiv = 56;
  session().filiProc = "0001";
  TfrmParamPla& f = abre();
  ASSERT_TRUE(f.dckUtilRetiMereBaseInve->enabled());
  ASSERT_TRUE(f.dckUtilRetiMereBaseInve->checked());
  ASSERT_TRUE(f.dckProdRetiMereBaseInve->checked());
  ASSERT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);

  ASSERT_TRUE(Input::click(*f.dckUtilRetiMereBaseInve)) << lastError();
  EXPECT_EQ(f.cdsUtilRetiMere->state(), DataSetState::Edit);
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);  // the product box belongs to the branch record
  // Unchecking the first box clears the second as well as locking it, so no product flag is left
  // on under a setting that is off.
  EXPECT_FALSE(f.dckProdRetiMereBaseInve->checked());
  EXPECT_FALSE(f.dckProdRetiMereBaseInve->enabled());
  EXPECT_TRUE(f.sbtConfirmar->enabled());

  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  // One confirm saves two data sets: the setting goes to PARAMFILIAL through SetUtilRetiMere, and
  // the product flag to PARAMPLANEJA with the branch record. Both are stored as "N", not as null.
  EXPECT_EQ(chamadas("SetUtilRetiMere"), 1);
  EXPECT_EQ(valor("SELECT IDUTRETBASEINVE FROM PARAMFILIAL WHERE CDFILIAL = '0001'"), "N");
  EXPECT_EQ(valor("SELECT IDPRINVENRETI FROM PARAMPLANEJA WHERE CDFILIAL = '0001'"), "N");
  EXPECT_EQ(f.cdsUtilRetiMere->state(), DataSetState::Browse);
  EXPECT_EQ(f.cdsUtilRetiMere->changeCount(), 0);
}

TEST_F(PlanejamentoTab, WithdrawalTypesFillTheBoxAndAChoiceEditsTheRecord) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(Input::focus(*f.cbbTpRetiPadr)) << lastError();
  ASSERT_EQ(f.cbbTpRetiPadr->items().size(), 3u);
  EXPECT_EQ(f.cbbTpRetiPadr->text(), "Retirada Normal");  // CDTPRETIPADR "01" of the demo
  // The codes are kept in a list parallel to the box's items, so both must have the same order:
  // "Retirada Extra" is the second item, and picking it stores the second code, "02".
  EXPECT_EQ(f.slTipoReti, (std::vector<std::string>{"01", "02", "03"}));
  EXPECT_EQ(f.stTipoReti, "01");
  ASSERT_TRUE(Input::pickItem(*f.cbbTpRetiPadr, "Retirada Extra")) << lastError();
  // The pick alone starts the edit, with no click on the alter button.
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(valor("SELECT CDTPRETIPADR FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "02");
  TfrmParamPla& g = reabre(&ParamPlaComponents::mnuPlaneja, &ParamPlaComponents::dbeCdNutriente1);
  ASSERT_TRUE(Input::focus(*g.cbbTpRetiPadr)) << lastError();
  EXPECT_EQ(g.cbbTpRetiPadr->text(), "Retirada Extra");
}

TEST_F(PlanejamentoTab, VerifyingTheStandardCostEnablesItsTypeAndIndex) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  // The box is clicked only when it differs from the wanted state, so the loop works whatever the
  // record holds at the start, and it checks switching on again after switching off.
  for (bool on : {true, false, true}) {
    if (f.dckVerifCustCalc->checked() != on) {
      ASSERT_TRUE(Input::click(*f.dckVerifCustCalc)) << lastError();
    }
    EXPECT_EQ(f.cbbTipoCustoCmp->enabled(), on);
    EXPECT_EQ(f.lblTipoCustoCmp->enabled(), on);
    EXPECT_EQ(f.dbeIndiceCust->enabled(), on);
    EXPECT_EQ(f.lblIndiceCust->enabled(), on);
  }
}

// The code boxes of the tab check their code on exit while the branch
// record is edited: padded to its width, named, or refused with the focus
// kept on the box.
TEST_F(PlanejamentoTab, CodeBoxesCheckTheirCodesOnExit) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  ASSERT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  // The widths differ by box: "3" becomes "003" for a nutrient and "00003" for a service. An empty
  // code is accepted and stored empty.
  struct Case {
    DBEdit* box;
    Edit* name;
    const char* typed;
    const char* error;  // nullptr: accepted
    const char* stored;
  } const cases[] = {
      {f.dbeCdNutriente1, f.edtNmNutriente1, "999", "Nutriente não cadastrado.", ""},
      {f.dbeCdNutriente2, f.edtNmNutriente2, "3", nullptr, "003"},
      {f.dbeServReti, f.edtServReti, "99", "Serviço não cadastrado.", ""},
      {f.dbeServReti, f.edtServReti, "3", nullptr, "00003"},
      {f.dbeServReti, f.edtServReti, "", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->name() + " '" + c.typed + "'");
    // An empty case is sent as a backspace, which erases what the previous case left in the box.
    ASSERT_TRUE(Input::replaceText(*c.box, *c.typed ? c.typed : "\b"));
    // Moving the focus away is what triggers the check; the move fails when the code is refused.
    const bool left = Input::focus(*f.dckZeroCusto);
    if (c.error) {
      EXPECT_FALSE(left);
      EXPECT_EQ(lastError(), c.error);
      EXPECT_TRUE(c.box->focused());
      // A refused code holds the focus, so the box is emptied and left before the next case;
      // otherwise that case could not move to its own box.
      ASSERT_TRUE(Input::replaceText(*c.box, "\b"));
      ASSERT_TRUE(Input::focus(*f.dckZeroCusto)) << lastError();
      continue;
    }
    EXPECT_TRUE(left) << lastError();
    EXPECT_EQ(c.box->field()->asString(), c.stored);
    // The name box must be empty exactly when no code is stored, so clearing a code also clears
    // the name beside it.
    EXPECT_EQ(c.name->text().empty(), !*c.stored);
  }
  // Checked after the loop, to show that the later cases on the service box did not disturb the
  // nutrient's name.
  EXPECT_EQ(f.edtNmNutriente2->text(), f.nomeNutriente("003"));
}

TEST_F(PlanejamentoTab, AWithdrawalTypeNoLongerListedShowsNoSelection) {
  sql("UPDATE PARAMPLANEJA SET CDTPRETIPADR = '09' WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abre();
  ASSERT_TRUE(Input::focus(*f.cbbTpRetiPadr)) << lastError();
  EXPECT_EQ(f.cbbTpRetiPadr->itemIndex(), -1);
  // Opening the record does not lose the unlisted code: the box has no selection, while stTipoReti
  // still holds "09".
  EXPECT_EQ(f.stTipoReti, "09");
}

// A default withdrawal type the server no longer lists, or none, selects
// nothing, and the next save clears the stored code: the box does not keep
// the type it showed before.
TEST_F(PlanejamentoTab, AWithdrawalTypeNoLongerListedIsClearedByTheNextSave) {
  // Three ways for the stored code to lose its item: a code that is not listed, no code at all,
  // and a listed type that is deleted while the record still holds "01".
  const char* const changes[] = {"UPDATE PARAMPLANEJA SET CDTPRETIPADR = '09' WHERE CDFILIAL = '0004'",
                                 "UPDATE PARAMPLANEJA SET CDTPRETIPADR = NULL WHERE CDFILIAL = '0004'",
                                 "DELETE FROM TIPORETI WHERE CDTIPORETI = '01'"};
  TfrmParamPla& f = abre();
  for (const char* change : changes) {
    SCOPED_TRACE(change);
    ASSERT_TRUE(Input::focus(*f.cbbTpRetiPadr)) << lastError();
    // The box must show a real type before the change, so that the index of -1 below proves the
    // old selection was dropped.
    ASSERT_EQ(f.cbbTpRetiPadr->text(), "Retirada Normal");
    sql(change);
    // The same form stays open, so this click has to reload the list of types as well as the
    // record; the third change touches only the list.
    ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
    EXPECT_EQ(f.cbbTpRetiPadr->itemIndex(), -1);
    // The record is edited and confirmed without touching the box: the save writes what the box
    // shows, which is nothing, over the stored code.
    ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
    ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    EXPECT_EQ(valor("SELECT CDTPRETIPADR FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "");
    // Deleting first lets the same two statements restore the type whether or not this pass
    // removed it; an insert alone would meet the existing row after the first two changes.
    sql("DELETE FROM TIPORETI WHERE CDTIPORETI = '01'");
    sql("INSERT INTO TIPORETI (CDTIPORETI, NMTIPORETI) VALUES ('01', 'Retirada Normal')");
    sql("UPDATE PARAMPLANEJA SET CDTPRETIPADR = '01' WHERE CDFILIAL = '0004'");
    // The restored type must be back on the screen before the next pass, which begins by expecting
    // "Retirada Normal".
    ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
  }
}

// Cancelling an edit that changed the default withdrawal type shows the
// stored type again, and a later save with the box untouched keeps it.
TEST_F(PlanejamentoTab, CancelShowsTheStoredWithdrawalTypeAgain) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(Input::focus(*f.cbbTpRetiPadr)) << lastError();
  ASSERT_TRUE(Input::pickItem(*f.cbbTpRetiPadr, "Retirada Extra")) << lastError();
  ASSERT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  // The cancel asks for confirmation while it runs, so the answer has to be waiting before the
  // click.
  services().messages().answers.push_back(ModalResult::Yes);
  Input::click(*f.sbtCancelar);
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_EQ(f.cbbTpRetiPadr->text(), "Retirada Normal");
  // The second save proves more than the text does: since a save takes the code from the box, a
  // selection left over from the cancelled pick would store "02" here.
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(valor("SELECT CDTPRETIPADR FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "01");
}

}  // namespace
}  // namespace pp
