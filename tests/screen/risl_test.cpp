// Tab "Metas Resto Ingesta e Sobra Limpa" of page "Filial": the month
// proposed for a new target, the month entry and its checks, the targets'
// checks, the keys of the month grid, the dish-type group lists, the
// weights and the one save of all four data sets, read back after
// reopening the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/pagecontrol.h"
#include "server/embedded.h"
#include "server/registry.h"
#include "server/rpc_service.h"
#include "tests/screen/filial_tab_fixture.h"

namespace pp {
namespace {

// Drives the real form with simulated keys and clicks, then checks each result both in the form's
// datasets and, through `valor`, in the database. The tests rely on branch 0004 starting with
// months 01, 02 and 03/2026, so a new row is proposed as 04/2026. `observaGravacao` wraps the
// server's save method and works with `nulos` and `recusa`; the tests that use it call it before
// opening the form.
class RislTab : public test::FilialTabTest {
 protected:
  TfrmParamPla& abre() { return FilialTabTest::abre(&ParamPlaComponents::mnuMetas, &ParamPlaComponents::dbgMetas); }
  TfrmParamPla& reabre() { return FilialTabTest::reabre(&ParamPlaComponents::mnuMetas, &ParamPlaComponents::dbgMetas); }

  // SetMetaRISL as the server answers it, recording the null-field list
  // sent; with `recusa` set it answers that text instead of saving.
  void observaGravacao() {
    server::Registry& r = server().service().registry();
    // Taken by value because the `add` below registers the same object and name again; the closure
    // keeps its own copy of `run`, so the real save can still be reached.
    const server::Method m = *r.find("PLA01900.rdmParamPla.SetMetaRISL");
    r.add(m.object, m.name, m.args, [this, run = m.run](server::CallContext& c, VariantArray& a) {
      // Recorded before the refusal is considered, so a refused call leaves an entry too.
      nulos.push_back(a.at(1).toString());
      // Read at call time, so a test may set `recusa` after installing the wrapper. While it is
      // empty the real save runs.
      if (!recusa.empty()) return Variant(recusa);
      return run(c, a);
    });
  }
  // One entry per call, so comparing it with a one-element list also proves that a single call was
  // made.
  std::vector<std::string> nulos;
  std::string recusa;

  // Types into a cell of the month grid: `field` of the current row.
  bool digita(TfrmParamPla& f, const char* field, const std::string& text) {
    DBGrid& g = *f.dbgMetas;
    const int col = g.columnOf(field);
    // Walks one column at a time, as a user would, with Tab to the right and Shift+Tab to the
    // left. A refused key ends the walk with false; without that exit a column that will not let
    // go would loop forever.
    while (g.selectedIndex() != col)
      if (!Input::key(g, keys::tab, g.selectedIndex() < col ? ShiftState{} : ShiftState::withShift())) return false;
    return Input::editCell(g, text);
  }
  std::string mes(TfrmParamPla& f) { return f.cdsMetaRISL->fieldByName("DTREFMETRISL").displayText(); }
  // `month` is the first day of the month, such as 2026-01-01; SUBSTR drops the time part of the
  // stored date before comparing. A month without a row reads as empty text, which the delete test
  // uses.
  std::string meta(const char* month, const char* field) {
    return valor(std::string("SELECT ") + field +
                 " FROM METARISL WHERE CDFILIAL = '0004' AND SUBSTR(DTREFMETRISL, 1, 10) = '" + month + "'");
  }
};

std::string mesSeguinteAoAtual() {
  const std::time_t agora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm t{};
  localtime_r(&agora, &t);
  // `tm_mon` counts from 0, so adding 2 gives the next month counted from 1: July is 6 and yields
  // 8. December is 11 and yields 13, which wraps to month 1 of the next year.
  int mes = t.tm_mon + 2, ano = t.tm_year + 1900;
  if (mes > 12) {
    mes = 1;
    ++ano;
  }
  // Pads to two digits to match the grid's display text, as in 08/2026.
  return (mes < 10 ? "0" : "") + std::to_string(mes) + "/" + std::to_string(ano);
}

// The month after the latest one registered, or after today's without any.
TEST_F(RislTab, IncludeProposesTheMonthAfterTheLatest) {
  // The second case lists its months latest first and ends in December, so it covers both
  // insertion order and the change of year: 12/2025 leads to 01/2026.
  struct Case {
    std::vector<const char*> months;
    std::string proposed;
  } const cases[] = {
      {{"2026-01-01 00:00:00", "2026-02-01 00:00:00", "2026-03-01 00:00:00"}, "04/2026"},
      {{"2025-12-01 00:00:00", "2025-11-01 00:00:00"}, "01/2026"},
      {{}, mesSeguinteAoAtual()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proposed);
    sql("DELETE FROM METARISL WHERE CDFILIAL = '0004'");
    for (const char* m : c.months)
      sql(std::string("INSERT INTO METARISL (CDFILIAL, DTREFMETRISL, VRPEMETAREIN, VRPEMETASOLI) VALUES ('0004', '") +
          m + "', 5, 5)");
    // Later rounds must reopen the form so that it loads the rows just written straight to the
    // database.
    TfrmParamPla& f = frmParamPla ? reabre() : abre();
    ASSERT_TRUE(Input::click(*f.sbtIncluir)) << lastError();
    EXPECT_EQ(f.cdsMetaRISL->state(), DataSetState::Insert);
    EXPECT_EQ(mes(f), c.proposed);
    // The month is already filled in, so typing starts at the first target.
    EXPECT_EQ(f.dbgMetas->selectedField()->fieldName(), "VRPEMETAREIN");
    // The answer is queued before the click because cancelling asks for confirmation. The cancel
    // leaves no insert pending for the next round.
    Input::answerNext(ModalResult::Yes);
    ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  }
}

TEST_F(RislTab, ANewMonthIsSavedAndReadBack) {
  TfrmParamPla& f = abre();
  ASSERT_EQ(f.pgcPlanejFili->activePage(), f.tshRISL);
  ASSERT_EQ(f.dataSetPadrao(), f.cdsMetaRISL);
  ASSERT_TRUE(Input::click(*f.sbtIncluir)) << lastError();
  ASSERT_TRUE(digita(f, "VRPEMETAREIN", "8,5"));
  ASSERT_TRUE(digita(f, "VRPEMETASOLI", "150"));
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(chamadas("SetMetaRISL"), 1);
  // Typed with a decimal comma, stored with a point.
  EXPECT_EQ(meta("2026-04-01", "VRPEMETAREIN"), "8.5");
  EXPECT_EQ(meta("2026-04-01", "VRPEMETASOLI"), "150");
  EXPECT_FALSE(f.sbtConfirmar->enabled());
  EXPECT_TRUE(f.sbtIncluir->enabled());

  TfrmParamPla& g = reabre();
  // The three starting months plus the new one, which must sort last for the next check to find
  // it.
  ASSERT_EQ(g.cdsMetaRISL->recordCount(), 4);
  g.cdsMetaRISL->last();
  EXPECT_EQ(mes(g), "04/2026");
  EXPECT_EQ(g.cdsMetaRISL->fieldByName("VRPEMETAREIN").displayText(), "8,50 %");
}

TEST_F(RislTab, TheMonthOfANewRowIsChecked) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(Input::click(*f.sbtIncluir)) << lastError();
  // Both targets are filled with valid values first, so the month alone can cause the refusals
  // below.
  ASSERT_TRUE(digita(f, "VRPEMETAREIN", "5"));
  ASSERT_TRUE(digita(f, "VRPEMETASOLI", "5"));

  ASSERT_TRUE(digita(f, "DTREFMETRISL", "13/2025"));
  EXPECT_FALSE(Input::key(*f.dbgMetas, keys::tab));
  EXPECT_EQ(lastError(), "'13/2025' não é um valor válido para mês.");
  EXPECT_EQ(mes(f), "04/2026");  // the field keeps its value

  // The refused Tab left the selection on the month column, so this types over the same cell
  // without moving.
  ASSERT_TRUE(digita(f, "DTREFMETRISL", "02/2026"));
  EXPECT_FALSE(Input::key(*f.dbgMetas, keys::tab));
  EXPECT_EQ(lastError(), "Mês já cadastrado.");
  EXPECT_EQ(f.dbgMetas->selectedField()->fieldName(), "DTREFMETRISL");
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));  // posting from the month column checks it too
  EXPECT_EQ(lastError(), "Mês já cadastrado.");
  EXPECT_EQ(f.cdsMetaRISL->state(), DataSetState::Insert);

  // A gap is accepted: 07/2026 is saved although 04 to 06 have no row.
  ASSERT_TRUE(digita(f, "DTREFMETRISL", "07/2026"));
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(meta("2026-07-01", "VRPEMETAREIN"), "5");
}

TEST_F(RislTab, TargetsMustBeGivenAndNotNegative) {
  // The limits are tried from both sides: 0 passes and -0,01 fails, while 150 shows that a target
  // may exceed 100 percent.
  struct Case {
    const char* rein;  // nullptr: left empty
    const char* soli;
    const char* error;  // nullptr: saved
    const char* focus;
  } const cases[] = {
      {"0", "0", nullptr, ""},
      {"150", "150", nullptr, ""},
      {"-0,01", "1", "Metas para resto ingesta deve ser maior ou igual a zero.", "VRPEMETAREIN"},
      {"1", "-0,01", "Metas para sobra limpa deve ser maior ou igual a zero.", "VRPEMETASOLI"},
      {nullptr, "1", "Resto ingesta deve ser informado.", "VRPEMETAREIN"},
      {"1", nullptr, "Sobra limpa deve ser informada.", "VRPEMETASOLI"},
  };
  TfrmParamPla& f = abre();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rein ? c.rein : "-") + " " + (c.soli ? c.soli : "-"));
    ASSERT_TRUE(Input::click(*f.sbtIncluir)) << lastError();
    // Skipping the typing leaves the field null, which is refused with a different message from a
    // negative value.
    if (c.rein) {
      ASSERT_TRUE(digita(f, "VRPEMETAREIN", c.rein));
    }
    if (c.soli) {
      ASSERT_TRUE(digita(f, "VRPEMETASOLI", c.soli));
    }
    if (!c.error) {
      ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
      EXPECT_EQ(f.cdsMetaRISL->state(), DataSetState::Browse);
      continue;
    }
    EXPECT_FALSE(Input::click(*f.sbtConfirmar));
    EXPECT_EQ(lastError(), c.error);
    EXPECT_EQ(f.cdsMetaRISL->state(), DataSetState::Insert);
    // The selection moves to the offending column: with only the second target typed, it goes back
    // from there to the first.
    EXPECT_EQ(f.dbgMetas->selectedField()->fieldName(), c.focus);
    // Discards the refused row so that the next case can start a fresh insert.
    Input::answerNext(ModalResult::Yes);
    ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  }
  // Three starting months plus the two accepted cases; the four refused ones leave no row.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM METARISL WHERE CDFILIAL = '0004'"), "5");
}

TEST_F(RislTab, TheMonthOfAStoredRowCannotBeTypedNorErased) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(Input::moveToCell(*f.dbgMetas, 0, "DTREFMETRISL"));
  // The keys' results are ignored on purpose; what counts is that the value stays and the dataset
  // never enters Edit.
  Input::key(*f.dbgMetas, keys::del);
  Input::key(*f.dbgMetas, keys::backspace);
  Input::typeText("5");
  EXPECT_EQ(mes(f), "01/2026");
  EXPECT_EQ(f.cdsMetaRISL->state(), DataSetState::Browse);
  // The targets of a stored row can be typed over; leaving the row saves it.
  ASSERT_TRUE(digita(f, "VRPEMETAREIN", "9"));
  // Moving to another row posts the edited one, and that post triggers the save without a click on
  // the confirm button.
  ASSERT_TRUE(Input::moveToCell(*f.dbgMetas, 1, "VRPEMETAREIN")) << lastError();
  EXPECT_EQ(meta("2026-01-01", "VRPEMETAREIN"), "9");
}

// A posted month row sends the pending changes of the group lists and the
// weights in the same call, with the weights' empty fields listed.
TEST_F(RislTab, AMonthRowSavesEveryPendingChangeOfTheTabInOneCall) {
  observaGravacao();
  TfrmParamPla& f = abre();
  ClientDataSet& ri = *f.cdsGrTipoPrRI;
  ASSERT_TRUE(ri.locate("CDGRTIPOPR", Variant("02")));
  ASSERT_EQ(ri.fieldByName("IDCUSTOREINSOLI").asString(), "X");
  // Grid rows count from 0 and `recNo` from 1, hence the subtraction.
  ASSERT_TRUE(Input::moveToCell(*f.dbgGrTipoPrRi, ri.recNo() - 1, "IDCUSTOREINSOLI"));
  ASSERT_TRUE(Input::doubleClick(*f.dbgGrTipoPrRi)) << lastError();
  // The group row is still being edited when the month is posted below, so the save has to pick up
  // unposted edits as well.
  EXPECT_EQ(ri.state(), DataSetState::Edit);  // not posted
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  // The other tab stays locked while changes are pending here.
  EXPECT_FALSE(f.tshPlanejamento->enabled());
  // A backspace over the whole text empties the weight, which must then show up in the null-field
  // list.
  ASSERT_TRUE(Input::replaceText(*f.dbePesoMetaSL, "\b"));
  ASSERT_TRUE(Input::replaceText(*f.dbePesoPorcRI, "0,4"));
  ASSERT_TRUE(Input::moveToCell(*f.dbgMetas, 0, "VRPEMETASOLI"));
  ASSERT_TRUE(Input::editCell(*f.dbgMetas, "3"));
  // Leaving the edited month row is the only trigger; the confirm button is not clicked before the
  // checks below.
  ASSERT_TRUE(Input::moveToCell(*f.dbgMetas, 1, "VRPEMETASOLI")) << lastError();

  EXPECT_EQ(chamadas("SetMetaRISL"), 1);
  EXPECT_EQ(nulos, std::vector<std::string>{"_VRMETAPESOSOLI"});
  EXPECT_EQ(meta("2026-01-01", "VRPEMETASOLI"), "3");
  EXPECT_EQ(valor("SELECT IDCUSTOREINSOLI FROM GRTIPOPRMETA WHERE CDFILIAL = '0004' AND IDTIPOMETA = 'R' "
                  "AND CDGRTIPOPR = '02'"),
            "R");
  EXPECT_EQ(valor("SELECT VRPESOPORCREIN FROM PESOMETARISL WHERE CDFILIAL = '0004'"), "0.4");
  // COALESCE turns null into -1, so a weight stored as null is told apart from one stored as 0.
  EXPECT_EQ(valor("SELECT COALESCE(VRMETAPESOSOLI, -1) FROM PESOMETARISL WHERE CDFILIAL = '0004'"), "-1");
  for (ClientDataSet* ds : {f.cdsMetaRISL, f.cdsGrTipoPrRI, f.cdsGrTipoPrSL, f.cdsPesoMetaRISL})
    EXPECT_EQ(ds->changeCount(), 0) << ds->name();

  EXPECT_FALSE(f.sbtConfirmar->enabled());  // nothing left pending

  // An alter of the weights confirmed without a change makes no call.
  ASSERT_TRUE(Input::focus(*f.dbePesoPorcRI));
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  EXPECT_EQ(f.cdsPesoMetaRISL->state(), DataSetState::Edit);
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(chamadas("SetMetaRISL"), 1);

  TfrmParamPla& g = reabre();
  EXPECT_EQ(g.cdsGrTipoPrRI->lookup("CDGRTIPOPR", {Variant("02")}, "IDCUSTOREINSOLI").toString(), "R");
  EXPECT_EQ(g.dbePesoPorcRI->text(), "0,4");
  EXPECT_EQ(g.dbePesoMetaSL->text(), "");
}

TEST_F(RislTab, DeletingAMonthSavesAtOnce) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(Input::moveToCell(*f.dbgMetas, 2, "VRPEMETAREIN"));
  // Answers the delete confirmation. No confirm click follows, so the single call comes from the
  // deletion itself.
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtExcluir)) << lastError();
  EXPECT_EQ(chamadas("SetMetaRISL"), 1);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM METARISL WHERE CDFILIAL = '0004'"), "2");
  EXPECT_EQ(meta("2026-03-01", "VRPEMETAREIN"), "");
}

TEST_F(RislTab, GroupTitleClicksMarkEveryGroupThenNone) {
  TfrmParamPla& f = abre();
  ClientDataSet& sl = *f.cdsGrTipoPrSL;
  // Scans the dataset itself and leaves its cursor at the end, so a test must select a row again
  // before acting on the current one. An empty dataset would pass; the count of 4 at the end of
  // the test rules that out.
  auto todos = [&](const char* v) {
    for (sl.first(); !sl.eof(); sl.next())
      if (sl.fieldByName("IDCUSTOREINSOLI").asString() != v) return false;
    return true;
  };
  // This flag lives outside the form, so it is set to a known start. From true, the first title
  // click writes S, the second Y, and the Ctrl+Space after them S again.
  boIdTodos = true;
  const int col = f.dbgGrTipoPrSl->columnOf("IDCUSTOREINSOLI");
  ASSERT_TRUE(Input::clickTitle(*f.dbgGrTipoPrSl, col)) << lastError();
  EXPECT_TRUE(todos("S"));
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  ASSERT_TRUE(Input::clickTitle(*f.dbgGrTipoPrSl, col)) << lastError();
  EXPECT_TRUE(todos("Y"));
  // Ctrl+Space toggles the current row, then sets every row to the mass value.
  ASSERT_TRUE(Input::moveToCell(*f.dbgGrTipoPrSl, 1, "IDCUSTOREINSOLI"));
  Input::key(*f.dbgGrTipoPrSl, keys::space, ShiftState::withCtrl());
  EXPECT_TRUE(todos("S"));
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(valor("SELECT COUNT(*) FROM GRTIPOPRMETA WHERE CDFILIAL = '0004' AND IDTIPOMETA = 'S' AND "
                  "IDCUSTOREINSOLI = 'S'"),
            "4");
}

TEST_F(RislTab, ARefusedSaveShowsTheServersTextAndKeepsTheChanges) {
  observaGravacao();
  // The wrapper returns this text without running the real save, so the database stays untouched.
  recusa = "Metas bloqueadas para alteração.";
  TfrmParamPla& f = abre();
  ASSERT_TRUE(Input::replaceText(*f.dbePesoPorcSL, "0,5"));
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_EQ(lastError(), recusa);
  // The edit survives the refusal, so the user can try again or cancel.
  EXPECT_GT(f.cdsPesoMetaRISL->changeCount(), 0);
  EXPECT_TRUE(f.sbtCancelar->enabled());
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  EXPECT_EQ(f.cdsPesoMetaRISL->changeCount(), 0);
  // Cancelling brings back the weight loaded at opening, 0,3, in place of the typed 0,5.
  EXPECT_EQ(f.dbePesoPorcSL->text(), "0,3");
  EXPECT_EQ(valor("SELECT VRPESOPORCSOLI FROM PESOMETARISL WHERE CDFILIAL = '0004'"), "0.3");
}

}  // namespace
}  // namespace pp
