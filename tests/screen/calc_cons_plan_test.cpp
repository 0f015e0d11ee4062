// Tab "Cálculo do Consumo Planejado": the products the planned-consumption
// calculation must not change and the increase percentage, edited as a user
// does it, saved by confirm in one call and read back from the database.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "data/field.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/grid/grid_canvas.h"
#include "forms/image.h"
#include "forms/input.h"
#include "forms/keys.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/records_fixture.h"

namespace pp {
namespace {

class CalcConsPlan : public test::RecordsTest {
 protected:
  TfrmParamPla& abreAba(const std::string& branch) {
    session().filiProc = branch;
    TfrmParamPla& f = open();
    abreFilial(*f.tshCalcConsPlan);
    return f;
  }
  // The fourth command's button and menu item, which always agree.
  bool quarto() {
    EXPECT_EQ(form().sbtLocalizar->enabled(), form().mnuLocalizar->enabled());
    return form().sbtLocalizar->enabled();
  }
  int chamadas(TNetConnection& net, const std::string& method) {
    int n = 0;
    for (const std::string& m : net.callLog()) n += m == method;
    return n;
  }
  std::string percentual() { return cell("SELECT VRPERCENTACRES FROM PARAMFILIAL WHERE CDFILIAL = '0004'"); }
  std::string marca(const std::string& branch, const std::string& produto) {
    return cell("SELECT IDPRODNAREQPREV FROM PRODNALT WHERE CDFILIAL = '" + branch + "' AND CDPRODUTO = '" + produto +
                "'");
  }
};

TEST_F(CalcConsPlan, AProductUntickedAndThePercentageAreSavedTogetherAndReadBack) {
  TfrmParamPla& f = abreAba("0004");
  ClientDataSet& produtos = *f.cdsProdNAlt;
  ASSERT_GT(produtos.recordCount(), 0);
  produtos.first();
  const std::string produto = produtos.fieldByName("CDPRODUTO").asString();
  const std::string antes = marca("0004", produto);
  ASSERT_FALSE(antes.empty());
  const std::string depois = antes == "S" ? "N" : "S";

  ASSERT_TRUE(Input::moveToCell(*f.dbgProdNAlter, 0, "IDPRODNAREQPREV")) << lastError();
  ASSERT_TRUE(Input::doubleClick(*f.dbgProdNAlter)) << lastError();
  EXPECT_EQ(produtos.fieldByName("IDPRODNAREQPREV").asString(), depois);
  // While the list is edited only this tab, confirm and cancel are usable.
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  EXPECT_TRUE(f.sbtCancelar->enabled());
  EXPECT_FALSE(f.sbtAlterar->enabled());
  EXPECT_FALSE(f.tshPlanejamento->enabled());
  EXPECT_TRUE(f.tshCalcConsPlan->enabled());

  // "+" and "e" are dropped, and so is a second ",".
  ASSERT_TRUE(Input::replaceText(*f.dbePorcAcres, "")) << lastError();
  EXPECT_FALSE(Input::type(*f.dbePorcAcres, "1+2e,5,0")) << lastError();  // the dropped keys are not typed
  EXPECT_EQ(f.dbePorcAcres->text(), "12,50");
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(marca("0004", produto), depois);
  EXPECT_EQ(cell("SELECT VRPERCENTACRES FROM PARAMFILIAL WHERE CDFILIAL = '0004'"), "12.5");
  EXPECT_FALSE(f.netEstoque->connected());
  EXPECT_TRUE(f.tshPlanejamento->enabled());

  // reopened, the screen shows what was stored
  ASSERT_TRUE(Input::closeForm(form()));
  TfrmParamPla& g = abreAba("0004");
  ASSERT_TRUE(g.cdsProdNAlt->locate("CDPRODUTO", Variant(produto)));
  EXPECT_EQ(g.cdsProdNAlt->fieldByName("IDPRODNAREQPREV").asString(), depois);
  EXPECT_DOUBLE_EQ(g.cdsPercAcres->fieldByName("VRPERCENTACRES").asFloat(), 12.5);
}

TEST_F(CalcConsPlan, AnEmptiedPercentageIsStoredAsZero) {
  sql("UPDATE PARAMFILIAL SET VRPERCENTACRES = 7 WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abreAba("0004");
  ASSERT_TRUE(Input::replaceText(*f.dbePorcAcres, "")) << lastError();
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(cell("SELECT VRPERCENTACRES FROM PARAMFILIAL WHERE CDFILIAL = '0004'"), "0");
}

// A click on the check column's title ticks every product and saves at once.
TEST_F(CalcConsPlan, TheCheckTitleTicksEveryProductAndSavesAtOnce) {
  TfrmParamPla& f = abreAba("0004");
  boIdTodos = false;
  ASSERT_TRUE(Input::clickTitle(*f.dbgProdNAlter, 0)) << lastError();
  EXPECT_EQ(cell("SELECT COUNT(*) FROM PRODNALT WHERE CDFILIAL = '0004' AND IDPRODNAREQPREV <> 'N'"), "0");
  EXPECT_TRUE(boIdTodos);
  EXPECT_FALSE(f.cdsProdNAlt->editing());
  EXPECT_TRUE(f.tshPlanejamento->enabled());
}

// A branch maintained by its default branch refuses the percentage with the
// host's message and stays browsing.
TEST_F(CalcConsPlan, ADefaultBranchRefusesThePercentage) {
  sql("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('0005', 'PARAMFILIAL')");
  TfrmParamPla& f = abreAba("0005");
  const std::string antes = cell("SELECT VRPERCENTACRES FROM PARAMFILIAL WHERE CDFILIAL = '0005'");
  EXPECT_FALSE(Input::type(*f.dbePorcAcres, "3"));
  EXPECT_NE(lastError().find("filial padrão 0002"), std::string::npos) << lastError();
  EXPECT_FALSE(f.cdsPercAcres->editing());
  EXPECT_FALSE(f.netEstoque->connected());
  EXPECT_TRUE(f.tshPlanejamento->enabled());
  EXPECT_EQ(cell("SELECT VRPERCENTACRES FROM PARAMFILIAL WHERE CDFILIAL = '0005'"), antes);
}

// The fourth command follows the products grid while the list has rows:
// on entering it, on a double click, on each change of the list, after
// confirm, cancel and verify; leaving the grid or the tab switches it off.
// With no products nothing in the grid acts and it stays off.
TEST_F(CalcConsPlan, TheFourthCommandFollowsTheGridWhileTheListHasRows) {
  for (const bool produtos : {true, false}) {
    SCOPED_TRACE(produtos ? "products" : "no products");
    if (!produtos) sql("DELETE FROM PRODNALT WHERE CDFILIAL = '0004'");
    TfrmParamPla& f = abreAba("0004");
    DBGrid& g = *f.dbgProdNAlter;
    EXPECT_FALSE(quarto());
    ASSERT_TRUE(Input::focus(g)) << lastError();
    EXPECT_EQ(quarto(), produtos);
    ASSERT_TRUE(Input::focus(*f.dbePorcAcres)) << lastError();
    EXPECT_FALSE(quarto());
    ASSERT_TRUE(Input::focus(g)) << lastError();
    f.netParamPla->clearCallLog();
    if (produtos) {
      ASSERT_TRUE(Input::moveToCell(g, 0, "IDPRODNAREQPREV")) << lastError();
    }
    ASSERT_TRUE(Input::doubleClick(g)) << lastError();
    EXPECT_EQ(f.cdsProdNAlt->editing(), produtos);
    EXPECT_FALSE(quarto());  // editing the list switches all five commands off
    Input::key(g, keys::space);
    EXPECT_EQ(f.cdsProdNAlt->changeCount() > 0 || f.cdsProdNAlt->editing(), produtos);
    if (produtos) {
      ASSERT_TRUE(confirma()) << lastError();
      EXPECT_TRUE(quarto());
    } else {
      ASSERT_TRUE(Input::clickTitle(g, 0)) << lastError();  // confirms, with nothing to send
      EXPECT_EQ(f.netParamPla->callLog().size(), 0u);
      EXPECT_FALSE(quarto());
    }
    ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
    EXPECT_EQ(quarto(), produtos);  // the grid has the focus
    EXPECT_EQ(f.sbtAlterar->enabled(), true);
    ASSERT_TRUE(Input::focus(*f.dbePorcAcres)) << lastError();
    ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
    EXPECT_FALSE(quarto());
    ASSERT_TRUE(Input::focus(g)) << lastError();
    abreFilial(*f.tshPlanejamento);
    EXPECT_FALSE(quarto());
    EXPECT_TRUE(Input::closeForm(f));
  }
}

// Alter with products: the focus in the percentage and the list in edit,
// so only confirm and cancel; cancel ends it with the fourth command
// following the list. Without products alter leaves the list alone.
TEST_F(CalcConsPlan, AlterEditsTheListOnlyWhenItHasProducts) {
  for (const bool produtos : {true, false}) {
    SCOPED_TRACE(produtos ? "products" : "no products");
    if (!produtos) sql("DELETE FROM PRODNALT WHERE CDFILIAL = '0004'");
    TfrmParamPla& f = abreAba("0004");
    ASSERT_TRUE(altera()) << lastError();
    EXPECT_EQ(f.cdsProdNAlt->editing(), produtos);
    if (produtos) {
      EXPECT_TRUE(f.dbePorcAcres->focused());
      EXPECT_FALSE(quarto());  // the focus left the grid, and the list is edited
      EXPECT_FALSE(f.sbtAlterar->enabled());
      EXPECT_FALSE(f.sbtVerificar->enabled());
      EXPECT_TRUE(f.sbtConfirmar->enabled());
      EXPECT_FALSE(f.tshPlanejamento->enabled());
      ASSERT_TRUE(cancela()) << lastError();
      EXPECT_FALSE(f.cdsProdNAlt->editing());
      EXPECT_TRUE(quarto());
      EXPECT_TRUE(f.tshPlanejamento->enabled());
    } else {
      EXPECT_FALSE(quarto());
    }
    EXPECT_TRUE(Input::closeForm(f));
  }
}

// Alter on this tab edits only what the tab shows: no branch record is
// left in edit behind it (the record itself, or the per-capita cost basis
// of a branch whose planning parameters its default branch maintains), so
// confirm and cancel end every edit alter started.
TEST_F(CalcConsPlan, AlterStartsNoHiddenEdit) {
  for (const char* branch : {"0004", "0005"}) {
    for (const bool confirmando : {true, false}) {
      SCOPED_TRACE(std::string(branch) + (confirmando ? " confirm" : " cancel"));
      TfrmParamPla& f = abreAba(branch);
      ASSERT_TRUE(altera()) << lastError();
      EXPECT_TRUE(f.cdsProdNAlt->editing());
      EXPECT_FALSE(f.cdsParamPlaneja->editing());
      EXPECT_FALSE(f.cdsIdComCusPerc->editing());
      ASSERT_TRUE(confirmando ? confirma() : cancela()) << lastError();
      for (ClientDataSet* ds : {f.cdsProdNAlt, f.cdsPercAcres, f.cdsParamPlaneja, f.cdsIdComCusPerc})
        EXPECT_FALSE(ds->editing()) << ds->name();
      EXPECT_FALSE(f.sbtConfirmar->enabled());
      EXPECT_TRUE(f.medCdFilial->enabled());
      EXPECT_TRUE(f.tshPlanejamento->enabled());
      EXPECT_TRUE(Input::closeForm(f));
      app().processReleases();
    }
  }
}

// Confirm sends what changed in one setProdNAlt call (none when nothing
// changed) and refreshes the default-branch data only when the percentage
// changed.
TEST_F(CalcConsPlan, ConfirmSendsOnlyWhatChanged) {
  struct Case {
    bool produto;
    bool percentual;
  } const cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.produto) + std::to_string(c.percentual));
    sql("UPDATE PRODNALT SET IDPRODNAREQPREV = 'N' WHERE CDFILIAL = '0004'");
    sql("UPDATE PARAMFILIAL SET VRPERCENTACRES = 5 WHERE CDFILIAL = '0004'");
    TfrmParamPla& f = abreAba("0004");
    if (c.produto) {
      ASSERT_TRUE(Input::moveToCell(*f.dbgProdNAlter, 0, "IDPRODNAREQPREV")) << lastError();
      ASSERT_TRUE(Input::doubleClick(*f.dbgProdNAlter)) << lastError();
    } else {
      ASSERT_TRUE(altera()) << lastError();
    }
    if (c.percentual) {
      ASSERT_TRUE(Input::replaceText(*f.dbePorcAcres, "-3,25")) << lastError();
    }
    f.netParamPla->clearCallLog();
    f.netEstoque->clearCallLog();
    ASSERT_TRUE(confirma()) << lastError();
    EXPECT_EQ(chamadas(*f.netParamPla, "setProdNAlt"), c.produto || c.percentual ? 1 : 0);
    EXPECT_EQ(chamadas(*f.netEstoque, "AtualizaFilialPadrao"), c.percentual ? 1 : 0);
    EXPECT_FALSE(f.netEstoque->connected());
    EXPECT_EQ(cell("SELECT COUNT(*) FROM PRODNALT WHERE CDFILIAL = '0004' AND IDPRODNAREQPREV = 'S'"),
              c.produto ? "1" : "0");
    EXPECT_EQ(percentual(), c.percentual ? "-3.25" : "5");
    EXPECT_FALSE(f.cdsProdNAlt->editing());
    EXPECT_FALSE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.tshPlanejamento->enabled());
    EXPECT_TRUE(Input::closeForm(f));
  }
  EXPECT_EQ(errors().size(), 0u);
}

// The server refusing the save: its error is shown, neither the products
// nor the percentage are stored, and both stay pending with only this tab
// usable, to confirm again or to cancel.
TEST_F(CalcConsPlan, ARefusedSaveKeepsBothChangesToConfirmAgainOrCancel) {
  for (const bool again : {true, false}) {
    SCOPED_TRACE(again ? "confirm again" : "cancel");
    sql("UPDATE PRODNALT SET IDPRODNAREQPREV = 'N' WHERE CDFILIAL = '0004'");
    sql("UPDATE PARAMFILIAL SET VRPERCENTACRES = 5 WHERE CDFILIAL = '0004'");
    sql("CREATE TRIGGER RECUSA_PRODUTO BEFORE UPDATE ON PRODNALT WHEN NEW.CDFILIAL = '0004' "
        "BEGIN SELECT RAISE(ABORT, 'produtos bloqueados'); END");
    TfrmParamPla& f = abreAba("0004");
    ASSERT_TRUE(Input::moveToCell(*f.dbgProdNAlter, 0, "IDPRODNAREQPREV")) << lastError();
    ASSERT_TRUE(Input::doubleClick(*f.dbgProdNAlter)) << lastError();
    ASSERT_TRUE(Input::replaceText(*f.dbePorcAcres, "8")) << lastError();
    const std::size_t erros = errors().size();
    EXPECT_FALSE(confirma());
    EXPECT_EQ(errors().size(), erros + 1);
    const std::string marcados = "SELECT COUNT(*) FROM PRODNALT WHERE CDFILIAL = '0004' AND IDPRODNAREQPREV = 'S'";
    EXPECT_EQ(cell(marcados), "0");
    EXPECT_EQ(percentual(), "5");
    f.cdsProdNAlt->first();
    EXPECT_EQ(f.cdsProdNAlt->fieldByName("IDPRODNAREQPREV").asString(), "S");
    EXPECT_EQ(f.dbePorcAcres->text(), "8,00");
    EXPECT_TRUE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.sbtCancelar->enabled());
    EXPECT_FALSE(f.tshPlanejamento->enabled());
    EXPECT_FALSE(f.netEstoque->connected());
    // No to "Canc", then another row: the changes are still there
    Input::answerNext(ModalResult::No);
    Input::click(*f.sbtCancelar);
    ASSERT_TRUE(Input::moveToCell(*f.dbgProdNAlter, 2, "CDARVPROD")) << lastError();
    EXPECT_GT(f.cdsProdNAlt->changeCount(), 0);
    EXPECT_GT(f.cdsPercAcres->changeCount(), 0);
    EXPECT_TRUE(f.sbtConfirmar->enabled());
    sql("DROP TRIGGER RECUSA_PRODUTO");
    if (again) {
      ASSERT_TRUE(confirma()) << lastError();
      EXPECT_EQ(cell(marcados), "1");
      EXPECT_EQ(percentual(), "8");
    } else {
      ASSERT_TRUE(cancela()) << lastError();
      EXPECT_EQ(cell(marcados), "0");
      EXPECT_EQ(percentual(), "5");
      f.cdsProdNAlt->first();
      EXPECT_EQ(f.cdsProdNAlt->fieldByName("IDPRODNAREQPREV").asString(), "N");
      EXPECT_DOUBLE_EQ(f.cdsPercAcres->fieldByName("VRPERCENTACRES").asFloat(), 5);
    }
    EXPECT_EQ(f.cdsProdNAlt->changeCount() + f.cdsPercAcres->changeCount(), 0);
    EXPECT_FALSE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.tshPlanejamento->enabled());
    EXPECT_TRUE(Input::closeForm(f));
  }
}

// The check column draws the ticked picture for "S" only (an empty flag
// too shows unticked), one pixel from the cell's left edge, at the
// picture's width and the cell's height, olive left out.
TEST_F(CalcConsPlan, TheCheckColumnDrawsTickedOnlyForS) {
  sql("UPDATE PRODNALT SET IDPRODNAREQPREV = 'N' WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abreAba("0004");
  ClientDataSet& produtos = *f.cdsProdNAlt;
  ASSERT_GE(produtos.recordCount(), 4);
  struct Case {
    const char* flag;  // nullptr: NULL
    bool ticked;
  } const cases[] = {{"S", true}, {"N", false}, {nullptr, false}, {"X", false}};
  std::vector<std::string> codigos;
  for (produtos.first(); !produtos.eof(); produtos.next())
    codigos.push_back(produtos.fieldByName("CDPRODUTO").asString());
  for (std::size_t i = 0; i < std::size(cases); ++i)
    sql(std::string("UPDATE PRODNALT SET IDPRODNAREQPREV = ") +
        (cases[i].flag ? std::string("'") + cases[i].flag + "'" : "NULL") +
        " WHERE CDFILIAL = '0004' AND CDPRODUTO = '" + codigos[i] + "'");
  ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
  DBGrid& g = *f.dbgProdNAlter;
  const int col = g.columnOf("IDPRODNAREQPREV");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].flag ? cases[i].flag : "NULL");
    const int row = static_cast<int>(i);
    const Rect cell = g.cellRect(row, col);
    const Image* picture = cases[i].ticked ? f.imgCheck : f.imgUncheck;
    const std::vector<DrawOp> ops = g.paintCell(row, col);
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[ops.size() - 2].kind, DrawOp::Kind::FillRect);
    EXPECT_EQ(ops[ops.size() - 2].rect.width(), cell.width());
    const DrawOp& image = ops.back();
    EXPECT_EQ(image.kind, DrawOp::Kind::DrawImage);
    EXPECT_EQ(image.image, picture);
    EXPECT_EQ(image.rect.left, cell.left + 1);
    EXPECT_EQ(image.rect.width(), picture->width());
    EXPECT_EQ(image.rect.height(), cell.height());
    EXPECT_EQ(image.transparent, colors::olive);
  }
}

// Keys of the check column and of the titles: Ctrl+Space marks every
// product and saves at once, as the check title does; a click on the title
// "Código" or "Nome" saves what is pending.
TEST_F(CalcConsPlan, CtrlSpaceAndEveryTitleSaveAtOnce) {
  sql("UPDATE PRODNALT SET IDPRODNAREQPREV = 'N' WHERE CDFILIAL = '0004'");
  const std::string marcados = "SELECT COUNT(*) FROM PRODNALT WHERE CDFILIAL = '0004' AND IDPRODNAREQPREV = 'S'";
  const std::string todos = cell("SELECT COUNT(*) FROM PRODNALT WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abreAba("0004");
  DBGrid& g = *f.dbgProdNAlter;
  boIdTodos = true;
  ASSERT_TRUE(Input::moveToCell(g, 0, "IDPRODNAREQPREV")) << lastError();
  ASSERT_TRUE(Input::key(g, keys::space, ShiftState{.ctrl = true})) << lastError();
  EXPECT_FALSE(boIdTodos);
  EXPECT_EQ(cell(marcados), todos);
  EXPECT_FALSE(f.sbtConfirmar->enabled());
  for (const char* titulo : {"CDARVPROD", "NMPRODUTO"}) {
    SCOPED_TRACE(titulo);
    ASSERT_TRUE(Input::moveToCell(g, 1, "IDPRODNAREQPREV")) << lastError();
    ASSERT_TRUE(Input::key(g, keys::space)) << lastError();  // one product back to "N"
    EXPECT_TRUE(f.sbtConfirmar->enabled());
    ASSERT_TRUE(Input::clickTitle(g, g.columnOf(titulo))) << lastError();
    EXPECT_FALSE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.tshPlanejamento->enabled());
  }
  // toggled twice on the same product: stored "S" again
  EXPECT_EQ(cell(marcados), todos);
  EXPECT_EQ(errors().size(), 0u);
}

// The percentage takes at most six integer places (the minus sign counts
// as one more), two decimals and one comma, never first; "+" and "e" are
// dropped.
TEST_F(CalcConsPlan, ThePercentageKeysKeepTheNumberInSize) {
  struct Case {
    const char* typed;
    const char* shown;
  } const cases[] = {
      {",5", "5"},     {"1234567", "123456"}, {"-1234567", "-123456"}, {"1,234", "1,23"},
      {"5,,1", "5,1"}, {"1+e2", "12"},        {"-12,5", "-12,5"},
  };
  TfrmParamPla& f = abreAba("0004");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(Input::replaceText(*f.dbePorcAcres, "")) << lastError();
    Input::type(*f.dbePorcAcres, c.typed);
    EXPECT_EQ(f.dbePorcAcres->text(), c.shown);
  }
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(percentual(), "-12.5");
  // other letters never reach the box: the number's field takes none
  EXPECT_FALSE(Input::replaceText(*f.dbePorcAcres, "1x"));
  EXPECT_EQ(f.dbePorcAcres->text(), "1");
  EXPECT_EQ(percentual(), "-12.5");
  EXPECT_TRUE(f.sbtCancelar->enabled());
}

}  // namespace
}  // namespace pp
