// Tab "Safra": the harvest signal ranges edited as a user does it, each
// range checked against the stored ones and saved as soon as it is posted.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/outro_operador.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

using Faixas = std::vector<std::pair<int, int>>;

class SinSafraTab : public test::ScreenTest {
 protected:
  TfrmParamPla& abreAba() {
    TfrmParamPla& f = open();
    EXPECT_TRUE(Input::clickMenu(*f.mnuSafra)) << lastError();
    return f;
  }
  // The server holds exactly these ranges; the tab is entered again to read them.
  void guarda(TfrmParamPla& f, const Faixas& faixas) {
    sql("DELETE FROM SINASAFRA");
    for (const auto& [inicio, fim] : faixas)
      sql("INSERT INTO SINASAFRA (VRLIMINFSAFR, VRLIMSUPSAFR, NMSINASAFRA, NRCORSINSAFR) VALUES (" +
          std::to_string(inicio) + ", " + std::to_string(fim) + ", 'Faixa " + std::to_string(inicio) + "', 255)");
    ASSERT_TRUE(Input::clickMenu(*f.mnuCardapio)) << lastError();
    ASSERT_TRUE(Input::clickMenu(*f.mnuSafra)) << lastError();
  }
  // Include, then start, end and description typed cell by cell; stops at
  // the first cell the screen refuses to leave.
  void digitaFaixa(TfrmParamPla& f, const std::string& inicio, const std::string& fim, const std::string& nome) {
    ASSERT_TRUE(Input::click(*f.sbtIncluir)) << lastError();
    DBGrid& g = *f.dbgSinalizadores;
    const int linha = g.row();
    const std::pair<const char*, std::string> celulas[] = {
        {"VRLIMINFSAFR", inicio}, {"VRLIMSUPSAFR", fim}, {"NMSINASAFRA", nome}};
    for (const auto& [campo, texto] : celulas) {
      if (!Input::moveToCell(g, linha, campo)) return;
      if (!texto.empty()) Input::editCell(g, texto);
    }
  }
  std::string colunaAtual(TfrmParamPla& f) {
    const Field* campo = f.dbgSinalizadores->selectedField();
    return campo ? campo->fieldName() : "";
  }
  int faixasGuardadas() {
    return static_cast<int>(database()->query("SELECT VRLIMINFSAFR FROM SINASAFRA").rows.size());
  }
};

// Stored ranges and a new one: the message, where the focus is left, and
// whether the new range is stored.
TEST_F(SinSafraTab, OverlapRulesOfStoredAndNewRanges) {
  struct Case {
    Faixas guardadas;
    const char *inicio, *fim;
    const char* mensagem;  // "" when the range is stored
    const char* coluna;
  };
  const Case cases[] = {
      {{}, "0", "100", "", "VRLIMINFSAFR"},
      {{{10, 20}}, "5", "25", "Intervalo informado sobrepõe outros intervalos.", "NMSINASAFRA"},
      {{{10, 20}}, "12", "15", "Início da faixa dentro de outro intervalo.", "VRLIMINFSAFR"},
      {{{10, 20}}, "20", "25", "Início da faixa dentro de outro intervalo.", "VRLIMINFSAFR"},
      {{{10, 20}}, "5", "10", "Fim da faixa dentro de outro intervalo.", "VRLIMSUPSAFR"},
      {{{10, 20}}, "5", "15", "Fim da faixa dentro de outro intervalo.", "VRLIMSUPSAFR"},
      {{{10, 20}}, "21", "30", "", "VRLIMINFSAFR"},
      {{{10, 20}}, "0", "9", "", "VRLIMINFSAFR"},
      {{{10, 20}, {40, 50}}, "21", "60", "Intervalo informado sobrepõe outros intervalos.", "NMSINASAFRA"},
      {{{10, 20}, {40, 50}}, "21", "39", "", "VRLIMINFSAFR"},
  };
  TfrmParamPla& f = abreAba();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.inicio) + " a " + c.fim + " sobre " + std::to_string(c.guardadas.size()));
    guarda(f, c.guardadas);
    const std::size_t antes = errors().size();
    digitaFaixa(f, c.inicio, c.fim, "Nova");
    if (errors().size() == antes) Input::click(*f.sbtConfirmar);
    EXPECT_EQ(errors().size() == antes ? "" : lastError(), c.mensagem);
    EXPECT_EQ(colunaAtual(f), c.coluna);
    const int esperadas = static_cast<int>(c.guardadas.size()) + (*c.mensagem ? 0 : 1);
    EXPECT_EQ(faixasGuardadas(), esperadas);
    if (f.cdsSinaSafra->editing()) {
      ASSERT_TRUE(Input::click(*f.sbtCancelar));
    }
  }
}

// The checks of one range on its own: value typed, message, focus, rows stored.
TEST_F(SinSafraTab, EachCheckOfANewRangeWithItsMessageAndFocus) {
  struct Case {
    const char *inicio, *fim, *nome;
    const char* mensagem;
    const char* coluna;
  };
  const Case cases[] = {
      {"101", "", "", "Início da faixa deve estar entre 0 e 100%.", "VRLIMINFSAFR"},
      {"10", "101", "", "Fim da faixa deve estar entre 0 e 100%.", "VRLIMSUPSAFR"},
      {"30", "25", "", "Fim da faixa deve ser maior ou igual ao início da faixa.", "VRLIMSUPSAFR"},
      {"", "25", "Nova", "Início da faixa deve ser informado.", "VRLIMINFSAFR"},  // only when posting
      {"10", "", "Nova", "Fim da faixa deve ser informado.", "VRLIMSUPSAFR"},
      {"10", "25", "", "Descrição deve ser informada.", "NMSINASAFRA"},
  };
  TfrmParamPla& f = abreAba();
  guarda(f, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.inicio) + " a " + c.fim);
    const std::size_t antes = errors().size();
    digitaFaixa(f, c.inicio, c.fim, c.nome);
    if (errors().size() == antes) Input::click(*f.sbtConfirmar);
    ASSERT_GT(errors().size(), antes);
    EXPECT_EQ(lastError(), c.mensagem);
    EXPECT_EQ(colunaAtual(f), c.coluna);
    EXPECT_EQ(f.cdsSinaSafra->state(), DataSetState::Insert);
    EXPECT_EQ(faixasGuardadas(), 0);
    ASSERT_TRUE(Input::click(*f.sbtCancelar));
  }
}

// A new range gets the default colour and is drawn in it; a start typed
// with decimals is stored whole; the colour comes from the colour dialog
// and digits typed in its cell do nothing; save, reopen, reload.
TEST_F(SinSafraTab, ColourWholeLimitsSaveAndReload) {
  {
    TfrmParamPla& f = abreAba();
    guarda(f, {});
    EXPECT_TRUE(f.sbtIncluir->enabled());
    EXPECT_FALSE(f.sbtVerificar->enabled());
    EXPECT_FALSE(f.dbgSinalizadores->enabled());
    digitaFaixa(f, "12,7", "40", "Entressafra");
    ClientDataSet& ds = *f.cdsSinaSafra;
    EXPECT_DOUBLE_EQ(ds.fieldByName("VRLIMINFSAFR").asFloat(), 12);
    EXPECT_DOUBLE_EQ(ds.fieldByName("NRCORSINSAFR").asFloat(), 4227072);
    EXPECT_EQ(ds.fieldByName("NRCORSINSAFR").displayText(), "");
    DBGrid& g = *f.dbgSinalizadores;
    ASSERT_TRUE(Input::moveToCell(g, g.row(), "NRCORSINSAFR"));
    Input::editCell(g, "123");
    EXPECT_DOUBLE_EQ(ds.fieldByName("NRCORSINSAFR").asFloat(), 4227072);
    const std::vector<DrawOp> ops = g.paintCell(g.row(), g.columnOf("NRCORSINSAFR"));
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back().kind, DrawOp::Kind::FillRect);
    EXPECT_EQ(ops.back().color, 4227072);
    Input::answerNextColor(rgb(255, 0, 0));
    ASSERT_TRUE(Input::clickEditButton(g)) << lastError();
    EXPECT_DOUBLE_EQ(ds.fieldByName("NRCORSINSAFR").asFloat(), 255);
    ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    EXPECT_TRUE(
        hasRow("SELECT 1 FROM SINASAFRA WHERE VRLIMINFSAFR = 12 AND VRLIMSUPSAFR = 40 "
               "AND NMSINASAFRA = 'Entressafra' AND NRCORSINSAFR = 255"));
    EXPECT_TRUE(f.sbtIncluir->enabled());
    ASSERT_TRUE(Input::closeForm(f));
  }
  TfrmParamPla& f = abreAba();
  ClientDataSet& ds = *f.cdsSinaSafra;
  ASSERT_EQ(ds.recordCount(), 1);
  EXPECT_EQ(ds.fieldByName("VRLIMINFSAFR").displayText(), "12 %");
  EXPECT_EQ(ds.fieldByName("NMSINASAFRA").asString(), "Entressafra");
  // A colour that is not a number is drawn in the default colour.
  sql("UPDATE SINASAFRA SET NRCORSINSAFR = NULL");
  ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
  DBGrid& g = *f.dbgSinalizadores;
  EXPECT_EQ(g.paintCell(0, g.columnOf("NRCORSINSAFR")).back().color, 4227072);
}

// Alter changes the name and colour of a stored range, never its limits;
// delete removes it; the last delete leaves only include.
TEST_F(SinSafraTab, AlterKeepsTheLimitsAndDeleteEmptiesTheList) {
  TfrmParamPla& f = abreAba();
  guarda(f, {{10, 20}});
  ClientDataSet& ds = *f.cdsSinaSafra;
  DBGrid& g = *f.dbgSinalizadores;
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  EXPECT_EQ(colunaAtual(f), "NMSINASAFRA");
  Input::editCell(g, "Safra Alta");
  ASSERT_TRUE(Input::moveToCell(g, 0, "VRLIMINFSAFR"));
  Input::editCell(g, "5");
  EXPECT_DOUBLE_EQ(ds.fieldByName("VRLIMINFSAFR").asFloat(), 10);
  for (SpeedButton* b : {f.sbtIncluir, f.sbtAlterar, f.sbtExcluir}) EXPECT_FALSE(b->enabled()) << b->name();
  EXPECT_FALSE(f.tshFilial->enabled());
  EXPECT_FALSE(f.tshNDPCAL->enabled());
  EXPECT_FALSE(f.tshCardapio->enabled());
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_TRUE(hasRow("SELECT 1 FROM SINASAFRA WHERE VRLIMINFSAFR = 10 AND NMSINASAFRA = 'Safra Alta'"));
  EXPECT_TRUE(f.tshFilial->enabled());
  EXPECT_TRUE(f.tshNDPCAL->enabled());

  // Cancel of an alter gives the stored name back.
  ASSERT_TRUE(Input::click(*f.sbtAlterar));
  Input::editCell(g, "Outra");
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  EXPECT_EQ(ds.fieldByName("NMSINASAFRA").asString(), "Safra Alta");
  EXPECT_EQ(ds.changeCount(), 0);

  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtExcluir)) << lastError();
  EXPECT_EQ(faixasGuardadas(), 0);
  EXPECT_FALSE(g.enabled());
  EXPECT_TRUE(f.sbtIncluir->enabled());
  EXPECT_FALSE(f.sbtAlterar->enabled());
}

// Two operators add ranges that overlap: the second is refused by the
// check against what the first one stored, and the first one's range stays.
TEST_F(SinSafraTab, TheSecondOperatorsOverlappingRangeIsRefused) {
  TfrmParamPla& f = abreAba();
  guarda(f, {});
  test::OutroOperador outro(server());
  EXPECT_EQ(outro.altera("GetSinaSafra", "SetSinaSafra",
                         [](ClientDataSet& lista) {
                           lista.appendRecord({Variant(0.0), Variant(50.0), Variant("Primeiro"), Variant(255.0)});
                         }),
            "");
  digitaFaixa(f, "40", "60", "Segundo");
  EXPECT_EQ(lastError(), "Início da faixa dentro de outro intervalo.");
  EXPECT_TRUE(
      hasRow("SELECT 1 FROM SINASAFRA WHERE VRLIMINFSAFR = 0 AND VRLIMSUPSAFR = 50 AND NMSINASAFRA = 'Primeiro'"));
  EXPECT_EQ(faixasGuardadas(), 1);
}

// After the error the cell keeps its text selected, so the next digits
// replace it, as in a desktop grid.
TEST_F(SinSafraTab, AfterACellsErrorTypingReplacesItsText) {
  TfrmParamPla& f = abreAba();
  guarda(f, {{10, 20}});
  digitaFaixa(f, "12", "15", "Nova");
  ASSERT_EQ(lastError(), "Início da faixa dentro de outro intervalo.");
  ASSERT_EQ(colunaAtual(f), "VRLIMINFSAFR");
  DBGrid& g = *f.dbgSinalizadores;
  EXPECT_EQ(g.editorText(), "12");
  EXPECT_TRUE(Input::typeText("30"));
  EXPECT_EQ(g.editorText(), "30");
}

}  // namespace
}  // namespace pp
