// Tab "Cálculo do NDPCAL": the product factor list edited as a user does it,
// each row saved on the server as soon as it is posted or deleted.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "host/search_service.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/outro_operador.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

class NdpcalTab : public test::ScreenTest {
 protected:
  TfrmParamPla& abreAba() {
    TfrmParamPla& f = open();
    EXPECT_TRUE(Input::clickMenu(*f.mnuCalNDPCAL)) << lastError();
    return f;
  }
  // Include, then the product and the factor typed into their cells.
  void digitaLinha(TfrmParamPla& f, const std::string& produto, const std::string& fator) {
    ASSERT_TRUE(Input::click(*f.sbtIncluir)) << lastError();
    DBGrid& g = *f.dbgFatCalc;
    const int linha = g.row();
    if (!produto.empty()) {
      ASSERT_TRUE(Input::editCell(g, produto));
    }
    if (!Input::moveToCell(g, linha, "VRFATCALNDPC")) return;  // the product refused the move
    if (!fator.empty()) Input::editCell(g, fator);
  }
  std::string colunaAtual(TfrmParamPla& f) {
    const Field* campo = f.dbgFatCalc->selectedField();
    return campo ? campo->fieldName() : "";
  }
  double fator(const std::string& produto) {
    const auto rs = database()->query("SELECT VRFATCALNDPC FROM NDPCAL WHERE CDPRODUTO = '" + produto + "'");
    return rs.rows.at(0).at(0).asFloat();
  }
  std::string cdProduto(const std::string& arvore) {
    const auto rs = database()->query("SELECT CDPRODUTO FROM PRODUTO WHERE CDARVPROD = '" + arvore + "'");
    return rs.rows.at(0).at(0).asText();
  }
};

TEST_F(NdpcalTab, EachCheckOfANewRowWithItsMessageAndFocus) {
  struct Case {
    const char* produto;
    const char* fator;
    const char* mensagem;  // "" when the row is stored
    const char* coluna;    // where the focus is left
  };
  const Case cases[] = {
      {"", "2", "Código deve ser informado.", "CDARVPROD"},
      {"9999999", "", "Produto não cadastrado.", "CDARVPROD"},  // on leaving the product
      {"0101001", "", "Produto já cadastrado", "CDARVPROD"},    // already in the list
      {"0101002", "0", "Fator de cálculo deve ser maior que zero.", "VRFATCALNDPC"},
      {"0101002", "-", "Fator de cálculo deve ser informado.", "VRFATCALNDPC"},  // '-' is dropped
      {"0101002", "1,25", "", "CDARVPROD"},
  };
  TfrmParamPla& f = abreAba();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.produto) + " / " + c.fator);
    const std::size_t antes = errors().size();
    digitaLinha(f, c.produto, c.fator);
    if (errors().size() == antes) Input::click(*f.sbtConfirmar);
    if (*c.mensagem) {
      ASSERT_GT(errors().size(), antes);
      EXPECT_EQ(lastError(), c.mensagem);
      EXPECT_EQ(colunaAtual(f), c.coluna);
      EXPECT_EQ(f.cdsNDPCal->state(), DataSetState::Insert);
      ASSERT_TRUE(Input::click(*f.sbtCancelar));
      EXPECT_EQ(f.cdsNDPCal->state(), DataSetState::Browse);
    } else {
      EXPECT_EQ(errors().size(), antes) << lastError();
      EXPECT_EQ(f.cdsNDPCal->state(), DataSetState::Browse);
    }
  }
  EXPECT_DOUBLE_EQ(fator(cdProduto("0101002")), 1.25);
  EXPECT_EQ(f.cdsNDPCal->changeCount(), 0);
}

// A row included, confirmed, read back after the screen is closed and
// opened again; alter changes only its factor; delete removes it.
TEST_F(NdpcalTab, SaveReloadAlterAndDelete) {
  const std::string produto = cdProduto("0101002");
  {
    TfrmParamPla& f = abreAba();
    digitaLinha(f, "0101002", "2,5");
    ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    EXPECT_DOUBLE_EQ(fator(produto), 2.5);
    EXPECT_TRUE(f.sbtIncluir->enabled());
    ASSERT_TRUE(Input::closeForm(f));
  }
  TfrmParamPla& f = abreAba();
  ClientDataSet& ds = *f.cdsNDPCal;
  ASSERT_TRUE(ds.locate("CDARVPROD", Variant("0101002")));
  EXPECT_EQ(ds.fieldByName("CDPRODUTO").asString(), produto);
  EXPECT_FALSE(ds.fieldByName("NMPRODUTO").asString().empty());
  EXPECT_DOUBLE_EQ(ds.fieldByName("VRFATCALNDPC").asFloat(), 2.5);

  // Alter: the focus goes to the factor; the product cannot be typed over
  // or erased.
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  EXPECT_EQ(colunaAtual(f), "VRFATCALNDPC");
  EXPECT_EQ(ds.state(), DataSetState::Edit);
  ASSERT_TRUE(Input::moveToCell(*f.dbgFatCalc, f.dbgFatCalc->row(), "CDARVPROD"));
  Input::editCell(*f.dbgFatCalc, "0202002");
  Input::key(*f.dbgFatCalc, keys::backspace);
  Input::key(*f.dbgFatCalc, keys::del);
  EXPECT_EQ(ds.fieldByName("CDARVPROD").asString(), "0101002");
  ASSERT_TRUE(Input::moveToCell(*f.dbgFatCalc, f.dbgFatCalc->row(), "VRFATCALNDPC"));
  Input::editCell(*f.dbgFatCalc, "3E-1");  // "E" and "-" are dropped
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_DOUBLE_EQ(fator(produto), 31);

  // Verify reloads what the server holds.
  sql("UPDATE NDPCAL SET VRFATCALNDPC = 4 WHERE CDPRODUTO = '" + produto + "'");
  ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
  ASSERT_TRUE(ds.locate("CDARVPROD", Variant("0101002")));
  EXPECT_DOUBLE_EQ(ds.fieldByName("VRFATCALNDPC").asFloat(), 4);

  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtExcluir)) << lastError();
  EXPECT_FALSE(hasRow("SELECT 1 FROM NDPCAL WHERE CDPRODUTO = '" + produto + "'"));
  EXPECT_EQ(ds.changeCount(), 0);
}

TEST_F(NdpcalTab, CancelDiscardsAndAnEmptyListOffersOnlyInclude) {
  sql("DELETE FROM NDPCAL");
  TfrmParamPla& f = abreAba();
  EXPECT_FALSE(f.dbgFatCalc->enabled());
  EXPECT_TRUE(f.sbtIncluir->enabled());
  for (SpeedButton* b : {f.sbtAlterar, f.sbtExcluir, f.sbtVerificar, f.sbtConfirmar, f.sbtCancelar})
    EXPECT_FALSE(b->enabled()) << b->name();
  digitaLinha(f, "0101002", "2");
  EXPECT_TRUE(f.dbgFatCalc->column(0).buttonStyle() == ColumnButtonStyle::Ellipsis);
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  EXPECT_TRUE(f.cdsNDPCal->isEmpty());
  EXPECT_EQ(f.cdsNDPCal->changeCount(), 0);
  EXPECT_FALSE(f.dbgFatCalc->enabled());
  EXPECT_TRUE(f.sbtIncluir->enabled());
  EXPECT_FALSE(f.sbtAlterar->enabled());
  EXPECT_FALSE(hasRow("SELECT 1 FROM NDPCAL"));
}

// Ctrl+Delete deletes no row from the keyboard, on this grid and on the
// harvest grid, which shares the key rule.
TEST_F(NdpcalTab, CtrlDeleteRemovesNoRowFromEitherGrid) {
  TfrmParamPla& f = abreAba();
  const int produtos = f.cdsNDPCal->recordCount();
  Input::key(*f.dbgFatCalc, keys::del, ShiftState::withCtrl());
  EXPECT_EQ(f.cdsNDPCal->recordCount(), produtos);
  ASSERT_TRUE(Input::clickMenu(*f.mnuSafra));
  const int faixas = f.cdsSinaSafra->recordCount();
  ASSERT_GT(faixas, 0);
  Input::key(*f.dbgSinalizadores, keys::del, ShiftState::withCtrl());
  EXPECT_EQ(f.cdsSinaSafra->recordCount(), faixas);
  EXPECT_TRUE(services().messages().asked.empty());
  EXPECT_TRUE(hasRow("SELECT 1 FROM SINASAFRA"));
}

// The product search of a new row writes code, tree code and name.
TEST_F(NdpcalTab, TheProductSearchFillsTheNewRow) {
  TfrmParamPla& f = abreAba();
  ASSERT_TRUE(Input::click(*f.sbtIncluir));
  search().pickKey("0101003");
  ASSERT_TRUE(Input::clickEditButton(*f.dbgFatCalc)) << lastError();
  EXPECT_EQ(search().last().title, "Produto");
  ClientDataSet& ds = *f.cdsNDPCal;
  EXPECT_EQ(ds.fieldByName("CDARVPROD").asString(), "0101003");
  EXPECT_EQ(ds.fieldByName("CDPRODUTO").asString(), cdProduto("0101003"));
  EXPECT_FALSE(ds.fieldByName("NMPRODUTO").asString().empty());
  ASSERT_TRUE(Input::moveToCell(*f.dbgFatCalc, f.dbgFatCalc->row(), "VRFATCALNDPC"));
  Input::editCell(*f.dbgFatCalc, "1");
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_TRUE(hasRow("SELECT 1 FROM NDPCAL WHERE CDPRODUTO = '" + cdProduto("0101003") + "'"));
  // A stored row has no search button.
  EXPECT_TRUE(f.dbgFatCalc->column(0).buttonStyle() == ColumnButtonStyle::None);
}

// While the list edits, the other tabs of page "Geral" and page "Filial"
// are locked with their menu items; confirm gives them back.
TEST_F(NdpcalTab, TheOtherTabsAreLockedWhileTheListEdits) {
  TfrmParamPla& f = abreAba();
  ASSERT_TRUE(Input::click(*f.sbtAlterar));
  for (TabSheet* t : {f.tshFilial, f.tshCardapio, f.tshSinSafra, f.tshMsgAviso, f.tshGrupoOperador, f.tshAvaliacaoVet})
    EXPECT_FALSE(t->enabled()) << t->name();
  for (MenuItem* m : {f.mnuFilial, f.mnuCardapio, f.mnuSafra, f.mnuAvisos, f.mnuAvaliacaoVet})
    EXPECT_FALSE(m->enabled()) << m->name();
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  EXPECT_FALSE(f.sbtIncluir->enabled());
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  for (TabSheet* t : {f.tshFilial, f.tshCardapio, f.tshSinSafra, f.tshMsgAviso, f.tshGrupoOperador, f.tshAvaliacaoVet})
    EXPECT_TRUE(t->enabled()) << t->name();
}

// Two operators change the same factor: the one who saves second is
// refused with the server's message and the first one's value stays.
TEST_F(NdpcalTab, TheSecondOperatorsSaveIsRefused) {
  TfrmParamPla& f = abreAba();
  ClientDataSet& ds = *f.cdsNDPCal;
  const std::string produto = ds.fieldByName("CDPRODUTO").asString();
  test::OutroOperador outro(server());
  EXPECT_EQ(outro.altera("GetNDPCAL", "SetNDPCAL",
                         [&](ClientDataSet& lista) {
                           ASSERT_TRUE(lista.locate("CDPRODUTO", Variant(produto)));
                           lista.edit();
                           lista.fieldByName("VRFATCALNDPC").setAsFloat(7);
                           lista.post();
                         }),
            "");
  ASSERT_TRUE(Input::click(*f.sbtAlterar));
  Input::editCell(*f.dbgFatCalc, "9");
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_NE(lastError().find("alterado ou excluído por outro usuário"), std::string::npos) << lastError();
  EXPECT_DOUBLE_EQ(fator(produto), 7);
  ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
  ASSERT_TRUE(ds.locate("CDPRODUTO", Variant(produto)));
  EXPECT_DOUBLE_EQ(ds.fieldByName("VRFATCALNDPC").asFloat(), 7);
}

}  // namespace
}  // namespace pp
