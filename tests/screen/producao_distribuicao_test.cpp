// Tab "Produção e Distribuição" as a planner sets the meal distribution:
// the exit and entry operation types checked against the server's list,
// the lookups, the day counters that start an edit when typed, and the
// save read back after reopening.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/pagecontrol.h"
#include "forms/spinedit.h"
#include "host/btn_pesquisa.h"
#include "host/search_service.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/records_fixture.h"

namespace pp {
namespace {

class ProducaoDistribuicao : public test::RecordsTest {
 protected:
  TfrmParamPla& abre() {
    TfrmParamPla& f = open();
    abreFilial(*f.tshProducaoDistribucao);
    return f;
  }
  std::string stored(const std::string& column) {
    return cell("SELECT " + column + " FROM PARAMPLANEJA WHERE CDFILIAL = '0004'");
  }
};

// Each kind lists its own operation types only; a code is normalised to
// two characters before the lookup.
TEST_F(ProducaoDistribuicao, OperationTypesAreCheckedByKind) {
  struct Case {
    DBEdit* TfrmParamPla::*code;
    Edit* TfrmParamPla::*name;
    const char* typed;
    const char* name_;  // null: refused
    const char* field;
    const char* indicatorField;
    const char* indicator;
  };
  const Case cases[] = {
      {&TfrmParamPla::dbeCdSaiTipoOper, &TfrmParamPla::edtNmSaiTipoOper, "11", "Transferência para Unidade",
       "CDTPDISTRSAID", "IDOPDISTRSAID", "S"},
      {&TfrmParamPla::dbeCdEntTipoOper, &TfrmParamPla::edtNmEntTipoOper, "21", "Recebimento de Transferência",
       "CDTPDISTRENTR", "IDOPDISTRENTR", "E"},
      {&TfrmParamPla::dbeCdSaiTipoOper, &TfrmParamPla::edtNmSaiTipoOper, "20", nullptr, "CDTPDISTRSAID", "", ""},
      {&TfrmParamPla::dbeCdEntTipoOper, &TfrmParamPla::edtNmEntTipoOper, "1", nullptr, "CDTPDISTRENTR", "", ""},
  };
  TfrmParamPla& f = abre();
  EXPECT_EQ(f.edtNmSaiTipoOper->text(), "Saída para Distribuição");
  EXPECT_EQ(f.edtNmEntTipoOper->text(), "Entrada por Distribuição");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(altera()) << lastError();
    DBEdit& code = *(f.*c.code);
    ASSERT_TRUE(Input::replaceText(code, c.typed));
    EXPECT_EQ((f.*c.name)->text(), "");  // a changed code clears its name while editing
    const bool left = Input::focus(*f.speDias);
    if (!c.name_) {
      EXPECT_FALSE(left);
      EXPECT_EQ(lastError(), "Tipo de Operação não cadastrada.");
      EXPECT_EQ(code.text(), "");
      EXPECT_TRUE(code.focused());
      const std::string before = stored(c.field);
      ASSERT_TRUE(cancela());
      EXPECT_EQ(stored(c.field), before);
      EXPECT_EQ(code.text(), before);
      continue;
    }
    ASSERT_TRUE(left) << lastError();
    EXPECT_EQ((f.*c.name)->text(), c.name_);
    EXPECT_EQ(f.cdsParamPlaneja->fieldByName(c.indicatorField).asString(), c.indicator);
    ASSERT_TRUE(confirma()) << lastError();
    EXPECT_EQ(stored(c.field), c.typed);
    EXPECT_EQ(stored(c.indicatorField), c.indicator);
  }
}

TEST_F(ProducaoDistribuicao, LeavingACodeWhileBrowsingRefreshesTheNameOnly) {
  TfrmParamPla& f = abre();
  f.edtNmSaiTipoOper->setText("");
  ASSERT_TRUE(Input::focus(*f.dbeCdSaiTipoOper));
  ASSERT_TRUE(Input::focus(*f.speDias)) << lastError();
  EXPECT_EQ(f.edtNmSaiTipoOper->text(), "Saída para Distribuição");
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_EQ(f.cdsParamPlaneja->changeCount(), 0);
}

TEST_F(ProducaoDistribuicao, APickFromTheListStartsTheEditAndTheIndicatorFollowsOnLeaving) {
  sql("UPDATE PARAMPLANEJA SET IDOPDISTRSAID = 'X' WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abre();
  ASSERT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  search().pickKey("12");
  ASSERT_TRUE(Input::click(*f.btnPesqSaiTipoOper)) << lastError();
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  EXPECT_EQ(f.dbeCdSaiTipoOper->text(), "12");
  EXPECT_EQ(f.edtNmSaiTipoOper->text(), "Saída por Perda");
  EXPECT_EQ(f.cdsParamPlaneja->fieldByName("IDOPDISTRSAID").asString(), "X");
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(stored("CDTPDISTRSAID"), "12");
  EXPECT_EQ(stored("IDOPDISTRSAID"), "S");
}

// Typing a day count starts the edit by itself; the three counts are
// stored and shown to the next user.
TEST_F(ProducaoDistribuicao, DayCountersStartTheEditAndAreStoredAndShownAfterReopening) {
  sql("UPDATE PARAMPLANEJA SET QTVALIDPRODCONG = NULL WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abre();
  EXPECT_EQ(f.speDias->value(), 3);
  EXPECT_EQ(f.speDiasCong->value(), 0);  // empty shows 0
  ASSERT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  ASSERT_TRUE(Input::replaceText(*f.speDiasCong, "90"));
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  ASSERT_TRUE(Input::replaceText(*f.speDias, "999"));
  ASSERT_TRUE(Input::replaceText(*f.speDiasResf, "5"));
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(stored("QTDIAVALPRODA"), "999");
  EXPECT_EQ(stored("QTVALIDPRODCONG"), "90");
  EXPECT_EQ(stored("QTVALIDPRODRESF"), "5");

  Input::closeForm(f);
  TfrmParamPla& g = abre();
  EXPECT_EQ(g.speDias->value(), 999);
  EXPECT_EQ(g.speDiasCong->value(), 90);
  EXPECT_EQ(g.speDiasResf->value(), 5);
  EXPECT_EQ(g.cdsParamPlaneja->state(), DataSetState::Browse);  // shown by the screen, no edit
}

// The refresh after a save or a cancel sets the counters: a value set by
// the program starts no edit, also in the counter that has the focus.
TEST_F(ProducaoDistribuicao, TheRefreshOfAFocusedCounterStartsNoEdit) {
  TfrmParamPla& f = abre();
  ASSERT_EQ(f.speDias->value(), 3);
  for (const bool confirmando : {false, true}) {
    SCOPED_TRACE(confirmando ? "confirm" : "cancel");
    ASSERT_TRUE(Input::replaceText(*f.speDias, "045"));
    ASSERT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
    ASSERT_TRUE(f.speDias->focused());
    if (confirmando) {
      ASSERT_TRUE(confirma()) << lastError();
    } else {
      cancela();
    }
    EXPECT_EQ(f.speDias->value(), confirmando ? 45 : 3);
    EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
    EXPECT_FALSE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.sbtAlterar->enabled());
  }
}

}  // namespace
}  // namespace pp
