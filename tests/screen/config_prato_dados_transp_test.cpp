// Tabs "Configuração do Prato" and "Dados para Transporte": the dish flags
// of the branch record and the sample quantity per unit of measure, edited
// as a user does it and read back from the database.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "data/field.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/keys.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/services.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/records_fixture.h"

namespace pp {
namespace {

// Edits two tabs of the branch parameters through simulated input and compares the screen with the
// database after a confirm, a cancel or a refusal. Typing changes only the client data set; the
// confirm button sends it to the server, and the SQL helpers then read the tables directly. A
// value seen in the data set but not by SQL is therefore still pending. Rows are prepared by SQL
// before the tab opens, so that the screen loads them, and the answer to a question is queued
// before the click that asks it.
class DadosTransp : public test::RecordsTest {
 protected:
  // The tests assume that the branch opened here is 0004, whose rows amostra() reads. The form is
  // returned by reference and stays owned elsewhere.
  TfrmParamPla& abreAba() {
    TfrmParamPla& f = open();
    abreFilial(*f.tshDadosTransp);
    return f;
  }
  // The grid row (0-based) of a unit of measure.
  int linhaDe(TfrmParamPla& f, const std::string& unidade) {
    ClientDataSet& u = *f.cdsUnidMedidaFili;
    // locate() moves the current record, so the position is kept here and put back before
    // returning; asking for a row leaves the grid where it was.
    const int atual = u.recNo();
    // A non-fatal check, because the fatal ASSERT macros of GoogleTest compile only in functions
    // returning void.
    EXPECT_TRUE(u.locate("SGUNIDADE", Variant(unidade)));
    // recNo() counts from 1 and grid rows from 0, so the third record gives row 2.
    const int linha = u.recNo() - 1;
    u.setRecNo(atual);
    return linha;
  }
  // Takes the text as the user types it, with a decimal comma, and leaves the row in edit without
  // saving. A failed ASSERT ends only this helper, not the test that called it.
  void digitaQuantidade(TfrmParamPla& f, const std::string& unidade, const std::string& texto) {
    DBGrid& g = *f.dbgUnidMedidaFili;
    ASSERT_TRUE(Input::moveToCell(g, linhaDe(f, unidade), "QTAMOSTRAUN")) << lastError();
    ASSERT_TRUE(Input::editCell(g, texto)) << lastError();
  }
  // Looks in the table, not in the data set, so it is true only for saved quantities. The value
  // goes unquoted into the statement and needs a decimal point: what was typed as "1234,5" is
  // asked for as "1234.5".
  bool amostra(const std::string& unidade, const std::string& valor) {
    return hasRow("SELECT 1 FROM UNIDMEDFILI WHERE CDFILIAL = '0004' AND SGUNIDADE = '" + unidade +
                  "' AND QTAMOSTRAUN = " + valor);
  }
};

TEST_F(DadosTransp, TheGridNeverGainsARowAndANegativeSampleIsRefused) {
  TfrmParamPla& f = abreAba();
  DBGrid& g = *f.dbgUnidMedidaFili;
  ClientDataSet& u = *f.cdsUnidMedidaFili;
  const int linhas = u.recordCount();
  ASSERT_GT(linhas, 1);
  // Later checks compare with this count, so only errors raised by the keys below matter.
  const std::size_t erros = errors().size();

  // The last row is where the down arrow would normally append a record in a data grid; Insert
  // would add one anywhere.
  ASSERT_TRUE(Input::moveToCell(g, linhas - 1, "QTAMOSTRAUN"));
  Input::key(g, keys::down);
  Input::key(g, keys::insert);
  EXPECT_EQ(u.recordCount(), linhas);
  EXPECT_EQ(u.state(), DataSetState::Browse);
  EXPECT_EQ(errors().size(), erros);  // silently

  // Ctrl+Delete neither asks nor removes a unit, browsing or editing.
  Input::answerNext(ModalResult::Yes);
  // With a Yes waiting, a delete that did ask would go through and show up as a missing row.
  Input::key(g, keys::del, ShiftState{.ctrl = true});
  EXPECT_EQ(u.recordCount(), linhas);
  // Zero changes also rules out a deletion that is waiting in the change log to be saved.
  EXPECT_EQ(u.changeCount(), 0);
  EXPECT_TRUE(services().messages().asked.empty());
  // The unused Yes is removed, or a later question would consume it in place of its own answer.
  services().messages().answers.clear();

  // The negative value is accepted into the cell; it is refused only when the user confirms.
  digitaQuantidade(f, "KG", "-0,001");
  EXPECT_EQ(u.state(), DataSetState::Edit);
  Input::key(g, keys::del, ShiftState{.ctrl = true});
  EXPECT_EQ(u.recordCount(), linhas);
  // While a unit is edited only this tab, cancel and confirm are usable.
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  EXPECT_TRUE(f.sbtCancelar->enabled());
  EXPECT_FALSE(f.sbtAlterar->enabled());
  EXPECT_FALSE(f.tshPadrao->enabled());
  EXPECT_FALSE(f.tshConfigPrato->enabled());
  EXPECT_TRUE(f.tshDadosTransp->enabled());
  EXPECT_FALSE(f.mnuPlaneja->enabled());
  // The percentage belongs to the branch record, a different data set, and is locked while a unit
  // is edited.
  EXPECT_FALSE(f.dbePeMinCont->enabled());

  Input::click(*f.sbtConfirmar);
  EXPECT_EQ(lastError(), "Amostra deve ser maior ou igual a zero.");
  EXPECT_EQ(u.state(), DataSetState::Edit);
  // Checked for null before it is dereferenced below. The refusal leaves the quantity column
  // selected, ready to be corrected.
  ASSERT_NE(g.selectedField(), nullptr);
  EXPECT_EQ(g.selectedField()->fieldName(), "QTAMOSTRAUN");
  // The table still holds 0, so the refusal came before anything was stored.
  EXPECT_TRUE(amostra("KG", "0"));
  EXPECT_TRUE(f.sbtCancelar->enabled());  // the refused row can still be undone
  EXPECT_FALSE(f.tshPadrao->enabled());

  Input::answerNext(ModalResult::Yes);  // "Desfazer todas alterações?"
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  EXPECT_EQ(u.state(), DataSetState::Browse);
  // Located again so that the check does not depend on which record the cancel left current.
  ASSERT_TRUE(u.locate("SGUNIDADE", Variant("KG")));
  EXPECT_DOUBLE_EQ(u.fieldByName("QTAMOSTRAUN").asFloat(), 0);
  EXPECT_FALSE(f.sbtConfirmar->enabled());
  EXPECT_TRUE(f.tshPadrao->enabled());
  EXPECT_TRUE(f.tshConfigPrato->enabled());
  EXPECT_TRUE(f.dbePeMinCont->enabled());
}

TEST_F(DadosTransp, ConfirmStoresTheQuantitiesAndVerifyReadsThemBack) {
  // Starts at 4 so that storing 0 is a real change; a row already at 0 would prove nothing about
  // the cleared cell.
  sql("UPDATE UNIDMEDFILI SET QTAMOSTRAUN = 4 WHERE CDFILIAL = '0004' AND SGUNIDADE = 'CX'");
  TfrmParamPla& f = abreAba();
  // Three rows are changed before the single confirm, so moving to another unit must keep the
  // earlier quantities pending.
  digitaQuantidade(f, "KG", "1234,5");
  digitaQuantidade(f, "CX", "");  // a cleared quantity is stored as 0
  // the down arrow on the last row, while it is edited, keeps the row and adds none
  ClientDataSet& unidades = *f.cdsUnidMedidaFili;
  const int linhas = unidades.recordCount();
  unidades.last();
  // Read from the data set instead of being fixed here. It has to be a unit other than KG, CX and
  // G, which are checked below for different quantities.
  const std::string ultima = unidades.fieldByName("SGUNIDADE").asString();
  const std::size_t erros = errors().size();
  digitaQuantidade(f, ultima, "2");
  Input::key(*f.dbgUnidMedidaFili, keys::down);
  EXPECT_EQ(unidades.recordCount(), linhas);
  EXPECT_EQ(errors().size(), erros);
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_TRUE(amostra(ultima, "2"));
  EXPECT_TRUE(amostra("KG", "1234.5"));
  EXPECT_TRUE(amostra("CX", "0"));
  EXPECT_TRUE(amostra("G", "0"));  // the other rows are left alone
  // The same unit in other branches must keep its 0, which shows that the save is limited to the
  // branch being edited.
  EXPECT_TRUE(hasRow("SELECT 1 FROM UNIDMEDFILI WHERE CDFILIAL <> '0004' AND SGUNIDADE = 'KG' AND QTAMOSTRAUN = 0"));

  // Verify loads the rows again, so the quantity checked next comes from the database and not from
  // the earlier edit.
  ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
  ClientDataSet& u = *f.cdsUnidMedidaFili;
  ASSERT_TRUE(u.locate("SGUNIDADE", Variant("KG")));
  EXPECT_DOUBLE_EQ(u.fieldByName("QTAMOSTRAUN").asFloat(), 1234.5);
  EXPECT_EQ(u.changeCount(), 0);
}

TEST_F(DadosTransp, CancelAsksAndNoKeepsTheEditsToConfirm) {
  TfrmParamPla& f = abreAba();
  ClientDataSet& u = *f.cdsUnidMedidaFili;
  digitaQuantidade(f, "KG", "7");
  ASSERT_TRUE(Input::focus(*f.dbgUnidMedidaFili));

  Input::answerNext(ModalResult::No);  // "Desfazer todas alterações?"
  Input::click(*f.sbtCancelar);
  EXPECT_EQ(u.state(), DataSetState::Edit);
  // The cell editor is compared, not the field, because answering No must also keep text that has
  // not been posted yet.
  EXPECT_EQ(f.dbgUnidMedidaFili->editorText(), "7");
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  EXPECT_FALSE(f.tshPadrao->enabled());
  EXPECT_FALSE(f.dbePeMinCont->enabled());

  // The kept edit is still complete: confirming it now posts the 7 and stores it.
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_TRUE(amostra("KG", "7"));
}

// The screen behind the question still shows the edit (nothing unlocked
// before the answer), and "Não" leaves it so.
TEST_F(DadosTransp, WhileCancelAsksTheScreenStaysAsItWas) {
  // Runs a callback at the moment the question is shown, then answers No. Queued answers could not
  // do this, since they give no chance to look at the screen while the question is open.
  struct Observa : MessageDialog {
    std::function<void()> ao;
    ModalResult show(const std::string&, DialogType, DialogButtons, int) override {
      ao();
      return ModalResult::No;
    }
  };
  TfrmParamPla& f = abreAba();
  digitaQuantidade(f, "KG", "7");
  ASSERT_TRUE(Input::focus(*f.dbgUnidMedidaFili));
  // The order matters for the literal below: alter, export and the two other tabs are expected
  // off, confirm and cancel on.
  auto estado = [&f] {
    return std::vector<bool>{f.sbtAlterar->enabled(),     f.sbtExpParam->enabled(),  f.tshPadrao->enabled(),
                             f.tshConfigPrato->enabled(), f.sbtConfirmar->enabled(), f.sbtCancelar->enabled()};
  };
  const std::vector<bool> editando = estado();
  // Makes sure the screen really is in its editing state, otherwise the later comparisons could
  // match two idle screens.
  ASSERT_EQ(editando, (std::vector<bool>{false, false, false, false, true, true}));
  auto pergunta = std::make_shared<Observa>();
  std::vector<bool> aoPerguntar;
  pergunta->ao = [&] { aoPerguntar = estado(); };
  // Qualified because the fixture has a services() of its own that would hide the free function.
  // From here on the scripted dialog is replaced, so queued answers no longer apply.
  pp::services().setMessageDialog(pergunta);
  Input::click(*f.sbtCancelar);
  // The vector stays empty if the question is never shown, so this also fails when cancel does not
  // ask.
  EXPECT_EQ(aoPerguntar, editando);
  EXPECT_EQ(estado(), editando);
  EXPECT_EQ(f.cdsUnidMedidaFili->state(), DataSetState::Edit);
}

TEST_F(DadosTransp, ThePercentageEditDropsTheExponentKey) {
  TfrmParamPla& f = abreAba();
  // Pressed without moving the focus into the grid, so alter edits the branch record and its
  // percentage, not the units.
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  ASSERT_TRUE(Input::replaceText(*f.dbePeMinCont, "")) << lastError();
  EXPECT_FALSE(Input::type(*f.dbePeMinCont, "1e5E"));  // the exponent keys are not typed
  // Both "e" and "E" are dropped and the digits around them join up: "1e5E" leaves "15". Had the
  // first "e" been kept, the number would read as 100000.
  EXPECT_EQ(f.dbePeMinCont->text(), "15");
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_TRUE(hasRow("SELECT 1 FROM PARAMPLANEJA WHERE CDFILIAL = '0004' AND VRPEMINCONT = 15"));
}

// The sample quantities a user may type: 0 and more, shown with three
// decimals and thousands; the code and the description are not editable.
TEST_F(DadosTransp, SampleQuantitiesFromZeroUpAreStoredAndShownWithThreeDecimals) {
  // The cases run in order on the same unit and build on each other: the refused one expects the
  // 1234.5 stored by the case before it. A null shown skips the display check.
  struct Case {
    const char* typed;
    bool accepted;
    const char* stored;
    const char* shown;
  } const cases[] = {
      {"0", true, "0", "0,000"},
      {"", true, "0", "0,000"},
      {"0,001", true, "0.001", "0,001"},
      {"1234,5", true, "1234.5", "1.234,500"},
      {"-0,001", false, "1234.5", nullptr},  // refused: the last stored stays
  };
  // Gives the first case a known start, whatever the fixture stored.
  sql("UPDATE UNIDMEDFILI SET QTAMOSTRAUN = 0 WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abreAba();
  DBGrid& g = *f.dbgUnidMedidaFili;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    digitaQuantidade(f, "KG", c.typed);
    EXPECT_EQ(Input::click(*f.sbtConfirmar), c.accepted) << lastError();
    if (!c.accepted) {
      EXPECT_EQ(lastError(), "Amostra deve ser maior ou igual a zero.");
      EXPECT_EQ(f.cdsUnidMedidaFili->state(), DataSetState::Edit);
      Input::answerNext(ModalResult::Yes);  // "Desfazer todas alterações?"
      // Undoing the refused quantity brings the data set back to browse, which the column checks
      // after the loop rely on.
      ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
    }
    EXPECT_TRUE(amostra("KG", c.stored));
    if (c.shown) {
      ASSERT_TRUE(f.cdsUnidMedidaFili->locate("SGUNIDADE", Variant("KG")));
      // The display text is formatted apart from the typed text: "1234,5" comes back as
      // "1.234,500".
      EXPECT_EQ(f.cdsUnidMedidaFili->fieldByName("QTAMOSTRAUN").displayText(), c.shown);
    }
  }
  for (const char* column : {"SGUNIDADE", "DSUNIDADE"}) {
    SCOPED_TRACE(column);
    ASSERT_TRUE(Input::moveToCell(g, linhaDe(f, "UN"), column)) << lastError();
    // The result is not checked, because these columns should take no input; the state and the
    // field values below decide.
    Input::editCell(g, "X");
    EXPECT_EQ(f.cdsUnidMedidaFili->state(), DataSetState::Browse);
    EXPECT_EQ(f.cdsUnidMedidaFili->fieldByName("SGUNIDADE").asString(), "UN");
    EXPECT_NE(f.cdsUnidMedidaFili->fieldByName("DSUNIDADE").asString(), "X");
  }
  EXPECT_TRUE(hasRow("SELECT 1 FROM UNIDMEDFILI WHERE CDFILIAL = '0004' AND SGUNIDADE = 'UN'"));
}

// Alter edits the sample quantities when the grid has the focus and the
// minimum percentage otherwise; while the percentage is edited the grid is
// locked, and cancel with the focus in the percentage undoes it at once.
TEST_F(DadosTransp, AlterEditsTheUnitsOrThePercentageNeverBoth) {
  TfrmParamPla& f = abreAba();
  ASSERT_TRUE(Input::focus(*f.dbgUnidMedidaFili)) << lastError();
  EXPECT_EQ(f.dbeArquivo->dataSource(), nullptr);  // the file-name edit is bound only on its tab
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  EXPECT_EQ(f.cdsUnidMedidaFili->state(), DataSetState::Edit);
  // Only one of the two data sets may be in edit, and the focus at the time of the click decides
  // which.
  EXPECT_FALSE(f.cdsParamPlaneja->editing());
  EXPECT_FALSE(f.dbePeMinCont->enabled());
  EXPECT_FALSE(f.medCdFilial->enabled());
  Input::answerNext(ModalResult::Yes);  // "Desfazer todas alterações?"
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  EXPECT_EQ(f.cdsUnidMedidaFili->state(), DataSetState::Browse);
  EXPECT_TRUE(f.dbePeMinCont->enabled());

  // Kept as stored, to prove after the cancel that the 55 typed below never reached the table.
  const std::string antes = cell("SELECT VRPEMINCONT FROM PARAMPLANEJA WHERE CDFILIAL = '0004'");
  // Any focus outside the grid will do; with the scroll box focused, alter must choose the
  // percentage and move the focus into it by itself.
  ASSERT_TRUE(Input::focus(*f.scbDadosTransp)) << lastError();
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  EXPECT_TRUE(f.cdsParamPlaneja->editing());
  EXPECT_TRUE(f.dbePeMinCont->focused());
  EXPECT_FALSE(f.dbgUnidMedidaFili->enabled());
  EXPECT_EQ(f.cdsUnidMedidaFili->state(), DataSetState::Browse);
  ASSERT_TRUE(Input::replaceText(*f.dbePeMinCont, "55")) << lastError();
  Input::answerNext(ModalResult::Yes);  // "Canc"
  Input::click(*f.sbtCancelar);
  EXPECT_FALSE(f.cdsParamPlaneja->editing());
  EXPECT_TRUE(f.dbgUnidMedidaFili->enabled());
  EXPECT_EQ(cell("SELECT VRPEMINCONT FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), antes);
}

// The server refusing the sample quantities: its error is shown, nothing
// is stored, and the change stays with cancel and confirm usable, to
// confirm again or to cancel.
TEST_F(DadosTransp, ARefusedSaveKeepsTheQuantitiesToConfirmAgainOrCancel) {
  // The same refusal is left in two ways, so each round sets the quantity, the trigger and the
  // form up anew.
  for (const bool again : {true, false}) {
    SCOPED_TRACE(again ? "confirm again" : "cancel");
    sql("UPDATE UNIDMEDFILI SET QTAMOSTRAUN = 0 WHERE CDFILIAL = '0004'");
    // The trigger aborts updates for this branch inside the database, so the save fails on the
    // server after the screen's own checks have passed.
    sql("CREATE TRIGGER RECUSA_UNIDADE BEFORE UPDATE ON UNIDMEDFILI WHEN NEW.CDFILIAL = '0004' "
        "BEGIN SELECT RAISE(ABORT, 'unidades bloqueadas'); END");
    TfrmParamPla& f = abreAba();
    digitaQuantidade(f, "KG", "3");
    const std::size_t erros = errors().size();
    EXPECT_FALSE(Input::click(*f.sbtConfirmar));
    // Exactly one more error: the refusal must be reported once, not repeated.
    EXPECT_EQ(errors().size(), erros + 1);
    EXPECT_TRUE(amostra("KG", "0"));
    ASSERT_TRUE(f.cdsUnidMedidaFili->locate("SGUNIDADE", Variant("KG")));
    // The data set holds 3 while the table holds 0, so the change is still pending and can be sent
    // again.
    EXPECT_DOUBLE_EQ(f.cdsUnidMedidaFili->fieldByName("QTAMOSTRAUN").asFloat(), 3);
    EXPECT_TRUE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.sbtCancelar->enabled());
    EXPECT_FALSE(f.tshPadrao->enabled());
    EXPECT_FALSE(f.tshConfigPrato->enabled());
    EXPECT_FALSE(f.medCdFilial->enabled());
    // Dropped in both rounds: the second confirm could not succeed with it, and the next CREATE
    // TRIGGER would fail if it still existed.
    sql("DROP TRIGGER RECUSA_UNIDADE");
    if (again) {
      ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
      EXPECT_TRUE(amostra("KG", "3"));
    } else {
      ASSERT_TRUE(Input::focus(*f.dbgUnidMedidaFili));
      Input::answerNext(ModalResult::Yes);  // "Desfazer todas alterações?"
      ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
      EXPECT_TRUE(amostra("KG", "0"));
      ASSERT_TRUE(f.cdsUnidMedidaFili->locate("SGUNIDADE", Variant("KG")));
      EXPECT_DOUBLE_EQ(f.cdsUnidMedidaFili->fieldByName("QTAMOSTRAUN").asFloat(), 0);
    }
    EXPECT_FALSE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.tshPadrao->enabled());
    EXPECT_TRUE(f.tshConfigPrato->enabled());
    EXPECT_TRUE(f.dbePeMinCont->enabled());
    // Closed so that the next round opens the screen anew and reads the quantity that was just
    // reset.
    EXPECT_TRUE(Input::closeForm(f));
  }
}

class ConfigPrato : public test::RecordsTest {};

// Each flag of the recipe screen's fields and the lock of revised recipes
// is stored "S" when checked and "N" when unchecked.
TEST_F(ConfigPrato, EachFlagIsStoredCheckedAndUnchecked) {
  using F = TfrmParamPla;
  struct Case {
    // A pointer to member lets the table name the check boxes before the form exists; each one is
    // reached later as f.*c.box.
    DBCheckBox* F::*box;
    const char* field;
  } const cases[] = {
      {&F::dcbApreProd, "IDAPRERECE"},           {&F::dcbGanhoCocc, "IDGANHOCOCC"},   {&F::dcbAprovCocc, "IDAPROVCOCC"},
      {&F::dcbPerdaLimp, "IDPERDALIMP"},         {&F::dbcAprovLimp, "IDAPROVLIMP"},   {&F::dcbTempPrep, "IDTEMPPREP"},
      {&F::dcbReqParaComple, "IDUTREQCOMPENTD"}, {&F::DBCheckBox1, "IDUTDIASLIMSEG"}, {&F::dcbDegelo, "IDPERDADEGELO"},
      {&F::dckBloAltReLo, "IDBLOALTRELO"},
  };
  std::string todos = "UPDATE PARAMPLANEJA SET ";
  // Joins the fields into one SET list. The comma is left out after cases[9], the tenth and last
  // entry, so a row added to the table needs this index changed too.
  for (const Case& c : cases) todos += std::string(c.field) + " = 'N'" + (&c == &cases[9] ? "" : ", ");
  sql(todos + " WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = open();
  abreFilial(*f.tshConfigPrato);
  // a single-record tab: alter and verify
  EXPECT_TRUE(f.sbtAlterar->enabled());
  EXPECT_TRUE(f.sbtVerificar->enabled());
  EXPECT_FALSE(f.sbtIncluir->enabled());
  EXPECT_FALSE(f.sbtExcluir->enabled());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string stored = std::string("SELECT ") + c.field + " FROM PARAMPLANEJA WHERE CDFILIAL = '0004'";
    // The fields start at 'N', so the first click must store "S" and the second "N". The order of
    // these values follows from that start.
    for (const char* expected : {"S", "N"}) {
      // A full alter, click and confirm for each value, because confirming ends the edit.
      ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
      ASSERT_TRUE(Input::click(*(f.*c.box))) << lastError();
      ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
      EXPECT_EQ(cell(stored), expected);
      EXPECT_EQ((f.*c.box)->checked(), std::string(expected) == "S");
    }
  }
  EXPECT_EQ(errors().size(), 0u);
}

TEST_F(ConfigPrato, TheFlagsAndTheQuantityBasisAreStored) {
  sql("UPDATE PARAMPLANEJA SET IDBLOALTRELO = '', IDPERDADEGELO = 'N', IDQTLIQUBRUT = 'L' WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = open();
  abreFilial(*f.tshConfigPrato);
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  EXPECT_FALSE(f.dckBloAltReLo->checked());  // empty shows unchecked
  ASSERT_TRUE(Input::click(*f.dcbDegelo));
  ASSERT_TRUE(Input::click(*f.dckBloAltReLo));
  // Item 1 of the radio group stores 'B' and item 0 stores 'L'; both directions are saved in this
  // test.
  ASSERT_TRUE(Input::pickItem(*f.drgAtuQtReceita, 1));
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_TRUE(
      hasRow("SELECT 1 FROM PARAMPLANEJA WHERE CDFILIAL = '0004' AND IDPERDADEGELO = 'S' "
             "AND IDBLOALTRELO = 'S' AND IDQTLIQUBRUT = 'B'"));

  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  ASSERT_TRUE(Input::pickItem(*f.drgAtuQtReceita, 0));
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_TRUE(hasRow("SELECT 1 FROM PARAMPLANEJA WHERE CDFILIAL = '0004' AND IDQTLIQUBRUT = 'L'"));
  // The second save changed only the quantity basis, so the flag stored by the first one must
  // still show as checked.
  EXPECT_TRUE(f.dckBloAltReLo->checked());
}

// Where the default branch maintains the record (0005), a flag clicked is
// refused with the host's message and shows the stored value again.
TEST_F(ConfigPrato, ADefaultBranchRefusesAFlagAndShowsItAsStored) {
  sql("UPDATE PARAMPLANEJA SET IDPERDADEGELO = 'N', IDQTLIQUBRUT = 'L' WHERE CDFILIAL = '0005'");
  // Set before open(), so that the screen comes up on the branch whose record is kept by its
  // default branch.
  session().filiProc = "0005";
  TfrmParamPla& f = open();
  abreFilial(*f.tshConfigPrato);
  // Clicked without pressing alter first: the click itself would have to start the edit, and that
  // is what the host refuses.
  EXPECT_FALSE(Input::click(*f.dcbDegelo));
  // Only the part naming the default branch is searched for, so the rest of the wording may
  // change.
  EXPECT_NE(lastError().find("filial padrão 0002"), std::string::npos) << lastError();
  EXPECT_FALSE(f.dcbDegelo->checked());
  EXPECT_FALSE(Input::pickItem(*f.drgAtuQtReceita, 1));
  // Index 0 stands for the stored 'L', so the refused pick of item 1 has been taken back on the
  // screen as well.
  EXPECT_EQ(f.drgAtuQtReceita->itemIndex(), 0);
  EXPECT_FALSE(f.cdsParamPlaneja->editing());
  EXPECT_FALSE(f.sbtConfirmar->enabled());
  EXPECT_TRUE(
      hasRow("SELECT 1 FROM PARAMPLANEJA WHERE CDFILIAL = '0005' AND IDPERDADEGELO = 'N' AND IDQTLIQUBRUT = 'L'"));
}

}  // namespace
}  // namespace pp
