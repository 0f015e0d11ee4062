// The save of the branch record, driven as a user confirms a change:
// what reaches the database and the branches that use a default branch,
// the two error channels of SetParamPlaneja provoked with real data (a
// change made meanwhile by another user, a dependent whose copy the
// database refuses), the duty of requisition by dish, the names typed on
// tab "Requisição/Retirada por Prato" and the delete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host/context.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/records_fixture.h"

namespace pp {
namespace {

class BranchSave : public test::RecordsTest {
 protected:
  // The screen on branch 0002, the default branch of 0005 and 0008.
  TfrmParamPla& abreMatriz(int module = 43) {
    session().filiProc = "0002";
    session().moduloAtiv = module;
    return open();
  }
  std::string consProd(const std::string& branch) {
    return cell("SELECT IDCONSPROD FROM PARAMPLANEJA WHERE CDFILIAL = '" + branch + "'");
  }
  // "Consumo Fixo" switched on tab "Safra e Cardápio" and confirmed.
  bool trocaConsumoFixo(TfrmParamPla& f) {
    abreFilial(*f.tshSafra);
    EXPECT_TRUE(altera()) << lastError();
    EXPECT_TRUE(Input::click(*f.chbConsFixo));
    return confirma();
  }
  static bool called(const TNetConnection& net, const std::string& method) {
    for (const std::string& m : net.callLog())
      if (m == method) return true;
    return false;
  }
};

TEST_F(BranchSave, DefaultBranchChangeIsStoredAndReachesEveryBranchThatUsesIt) {
  sql("UPDATE PARAMPLANEJA SET IDCONSPROD = 'CFP'");
  TfrmParamPla& f = abreMatriz();
  ASSERT_TRUE(trocaConsumoFixo(f)) << lastError();
  for (const char* b : {"0002", "0005", "0008"}) {
    EXPECT_EQ(consProd(b), "CXP") << b;
    VariantArray args{Variant(b), Variant("PT")};  // as the dependents' screens read it
    const Variant r = f.netParamPla->appServer().call("GetParamPlaneja", args);
    EXPECT_EQ(r.asArray()[0]
                  .asPacket()
                  ->rows.at(0)
                  .at(static_cast<std::size_t>(r.asArray()[0].asPacket()->fieldIndex("IDCONSPROD")))
                  .toString(),
              "CXP")
        << b;
  }
  EXPECT_EQ(consProd("0004"), "CFP");  // no default branch
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_EQ(f.cdsParamPlaneja->changeCount(), 0);
  const auto& busy = services().busy().log;
  EXPECT_NE(std::find(busy.begin(), busy.end(), "show:1:Copiando parâmetros para filiais."), busy.end());
  EXPECT_FALSE(services().busy().visible);
  EXPECT_FALSE(f.netEstoque->connected());
  // read back from the server as the dependents' screens see it
  const auto& refreshed = host::context().cacheRefreshes;
  ASSERT_FALSE(refreshed.empty());
  EXPECT_EQ(refreshed.front(), std::vector<std::string>{"PARAMGERAL"});
}

// Another user changed the same parameter after the screen read the record:
// the server refuses the save (element 0) and nothing is written.
TEST_F(BranchSave, RefusedSaveShowsTheServersTextAndKeepsTheValuesOfBefore) {
  sql("UPDATE PARAMPLANEJA SET IDCONSPROD = 'CFP'");
  TfrmParamPla& f = abreMatriz();
  abreFilial(*f.tshSafra);
  sql("UPDATE PARAMPLANEJA SET IDCONSPROD = 'CXX' WHERE CDFILIAL = '0002'");
  const auto before = rows("PARAMPLANEJA");
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(Input::click(*f.chbConsFixo));
  EXPECT_FALSE(confirma());
  EXPECT_NE(lastError().find("alterado"), std::string::npos) << lastError();
  EXPECT_EQ(rows("PARAMPLANEJA"), before);
  EXPECT_EQ(f.cdsParamPlaneja->fieldByName("IDCONSPROD").asString(), "CFP");  // as before the post
  EXPECT_EQ(f.cdsParamPlaneja->changeCount(), 0);
  EXPECT_FALSE(services().busy().visible);
  EXPECT_FALSE(f.netEstoque->connected());
}

// The database refuses the copy into one dependent: the record is stored,
// no dependent changes, and the screen shows what the server holds.
TEST_F(BranchSave, FailedCopyIsReportedAndTheScreenShowsWhatTheServerStored) {
  struct Case {
    const char* tab;
    TabSheet* TfrmParamPla::*sheet;
  };
  const Case cases[] = {{"Safra e Cardápio", &TfrmParamPla::tshSafra},
                        {"Planejamento", &TfrmParamPla::tshPlanejamento},
                        {"Efetivos", &TfrmParamPla::tshImpoEfet}};
  sql("UPDATE PARAMPLANEJA SET IDCONSPROD = 'CFP', IDEFETCARDIA = 'N', IDRESTRCARD = 'N'");
  sql("CREATE TRIGGER RECUSA_0008 BEFORE UPDATE ON PARAMPLANEJA WHEN NEW.CDFILIAL = '0008' "
      "BEGIN SELECT RAISE(ABORT, 'filial 0008 bloqueada'); END");
  TfrmParamPla& f = abreMatriz();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    const auto dependents = rows("PARAMPLANEJA WHERE CDFILIAL <> '0002'");
    abreFilial(*(f.*c.sheet));
    ASSERT_TRUE(altera()) << lastError();
    const bool safra = c.sheet == &TfrmParamPla::tshSafra;
    const bool planejamento = c.sheet == &TfrmParamPla::tshPlanejamento;
    ASSERT_TRUE(Input::click(safra          ? static_cast<CheckBox&>(*f.chbConsFixo)
                             : planejamento ? *f.dckRestrCard
                                            : *f.dckEfetCardia));
    EXPECT_FALSE(confirma());
    EXPECT_EQ(lastError(), "Não foi possível copiar a parametrização da filial padrão para as demais filiais.");
    EXPECT_EQ(rows("PARAMPLANEJA WHERE CDFILIAL <> '0002'"), dependents);
    const char* field = safra ? "IDCONSPROD" : planejamento ? "IDRESTRCARD" : "IDEFETCARDIA";
    const std::string stored = cell(std::string("SELECT ") + field + " FROM PARAMPLANEJA WHERE CDFILIAL = '0002'");
    EXPECT_EQ(stored, safra ? "CXP" : "S");
    EXPECT_EQ(f.cdsParamPlaneja->fieldByName(field).asString(), stored);
    if (planejamento) {
      EXPECT_FALSE(f.cdsUtilRetiMere->editing());  // the school-meal setting was posted again
    }
    EXPECT_EQ(f.cdsParamPlaneja->changeCount(), 0);
    EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
    EXPECT_TRUE(f.sbtAlterar->enabled());
    EXPECT_TRUE(f.sbtVerificar->enabled());
    EXPECT_FALSE(services().busy().visible);
  }
}

TEST_F(BranchSave, RequisitionByDishMarksTheServicesOnlyWhenTheRecordAsksForIt) {
  for (const char* duty : {"N", "S"}) {
    SCOPED_TRACE(duty);
    sql(std::string("UPDATE PARAMPLANEJA SET IDUTREQUPRAT = '") + duty + "', IDCONSPROD = 'CFP'");
    sql("UPDATE SERVICO SET IDUTREQUPRAT = 'N'");
    TfrmParamPla& f = abreMatriz();
    f.netParamPla->clearCallLog();
    ASSERT_TRUE(trocaConsumoFixo(f)) << lastError();
    const bool obliged = std::string(duty) == "S";
    EXPECT_EQ(called(*f.netParamPla, "UpdIDServico"), obliged);
    EXPECT_EQ(cell("SELECT COUNT(*) FROM SERVICO WHERE CDFILIAL = '0002' AND IDUTREQUPRAT = 'S'") != "0", obliged);
    Input::closeForm(f);
  }
}

// The names typed beside the default dish type and menu type are stored
// with them; menu types only in the host modules of central kitchens.
TEST_F(BranchSave, NamesTypedOnRequisitionByDishAreStoredWithTheirCodes) {
  struct Case {
    int module;
    bool menuTypes;
  };
  for (const Case c : {Case{43, false}, Case{56, true}, Case{76, true}}) {
    SCOPED_TRACE(c.module);
    sql("UPDATE TIPOCARD SET NMTIPOCARD = 'Cardápio Padrão' WHERE CDFILCENTPME = '0002' AND CDTIPOCARD = '0000000001'");
    sql("UPDATE TIPOPRAT SET NMTIPOPRAT = 'Original' WHERE CDTIPOPRAT = '01'");
    sql("UPDATE PARAMPLANEJA SET CDTPRCONSFIX = '01', CDTCACONSFIX = '0000000001' WHERE CDFILIAL = '0002'");
    host::context().cacheRefreshes.clear();
    TfrmParamPla& f = abreMatriz(c.module);
    abreFilial(*f.tshReqPrat);
    ASSERT_TRUE(altera()) << lastError();
    ASSERT_TRUE(Input::replaceText(*f.edtTPConsFix, "Principal"));
    if (c.menuTypes) {
      ASSERT_TRUE(Input::replaceText(*f.edtTipoCardFix, "Cardápio da Casa"));
    }
    ASSERT_TRUE(confirma()) << lastError();
    EXPECT_EQ(cell("SELECT NMTIPOPRAT FROM TIPOPRAT WHERE CDTIPOPRAT = '01'"), "Principal");
    EXPECT_EQ(cell("SELECT NMTIPOCARD FROM TIPOCARD WHERE CDFILCENTPME = '0002' AND CDTIPOCARD = '0000000001'"),
              c.menuTypes ? "Cardápio da Casa" : "Cardápio Padrão");
    EXPECT_EQ(called(*f.netParamPla, "UpdTipoCard"), c.menuTypes);
    const auto& refreshed = host::context().cacheRefreshes;
    EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), std::vector<std::string>{"PRATO", "TIPOPRAT", "TIPOCARD"}),
              refreshed.end());
    Input::closeForm(f);
  }
}

TEST_F(BranchSave, DeletingTheRecordSendsItWithoutTheDefaultBranchUpdate) {
  TfrmParamPla& f = abreMatriz();
  abreFilial(*f.tshImpoEfet);
  f.netEstoque->clearCallLog();
  f.netParamPla->clearCallLog();
  host::context().cacheRefreshes.clear();
  f.cdsParamPlaneja->deleteRecord();
  EXPECT_EQ(cell("SELECT COUNT(*) FROM PARAMPLANEJA WHERE CDFILIAL = '0002'"), "0");
  EXPECT_TRUE(called(*f.netParamPla, "SetParamPlaneja"));
  EXPECT_FALSE(called(*f.netParamPla, "UpdIDServico"));
  EXPECT_TRUE(f.netEstoque->callLog().empty());
  EXPECT_EQ(host::context().cacheRefreshes, (std::vector<std::vector<std::string>>{{"PARAMGERAL"}}));
  EXPECT_EQ(f.cdsParamPlaneja->changeCount(), 0);
}

}  // namespace
}  // namespace pp
