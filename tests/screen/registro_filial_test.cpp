// The branch record's life on the screen, driven as a user: every rule
// that refuses a post, with its message and the control that gets the
// focus, the values a post writes from the plain controls, the default
// branch's hold on the record tab by tab, a new record's defaults and a
// cancel that shows the stored values again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/input.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/records_fixture.h"

namespace pp {
namespace {

class BranchRecord : public test::RecordsTest {
 protected:
  TfrmParamPla& abre(const std::string& branch = "0002", int module = 43) {
    session().filiProc = branch;
    session().moduloAtiv = module;
    return open();
  }
  Control* focused() { return form().activeControl(); }
};

// One refusal: on `tab`, in edit, `arrange` types what the user types; the
// post is refused with `message`, the focus is on `focus` (null: where it
// was), the record stays in edit and the database as it was.
struct Refusal {
  const char* name;
  TabSheet* TfrmParamPla::*tab;
  std::function<void(TfrmParamPla&)> arrange;
  const char* message;
  std::function<Control*(TfrmParamPla&)> focus;
};

TEST_F(BranchRecord, EveryPostRuleRefusesWithItsMessageAndFocus) {
  sql("UPDATE PARAMPLANEJA SET IDCALPADCMP = 'N', CDTPCUSTCMP = NULL, VRINDCALCMP = NULL WHERE CDFILIAL = '0002'");
  sql("UPDATE PARAMPLANEJA SET IDUTREQUPRAT = 'N', CDTPRCONSFIX = NULL, CDPRACONSFIX = NULL, CDTPRCONSPER = NULL, "
      "CDPRACONSPER = NULL, CDTCACONSFIX = NULL, CDTCACONSPER = NULL WHERE CDFILIAL = '0002'");
  using F = TfrmParamPla;
  const Refusal cases[] = {
      {"nutriente desconhecido", &F::tshPlanejamento, [](F& f) { Input::replaceText(*f.dbeCdNutriente1, "99"); },
       "Nutriente não cadastrado.", [](F& f) -> Control* { return f.dbeCdNutriente1; }},
      {"serviço desconhecido", &F::tshPlanejamento, [](F& f) { Input::replaceText(*f.dbeServReti, "99999"); },
       "Serviço não cadastrado.", [](F& f) -> Control* { return f.dbeServReti; }},
      {"custo padrão sem tipo", &F::tshPlanejamento, [](F& f) { Input::click(*f.dckVerifCustCalc); },
       "Tipo de Custo deve ser informado.", [](F& f) -> Control* { return f.cbbTipoCustoCmp; }},
      {"custo padrão sem índice", &F::tshPlanejamento,
       [](F& f) {
         Input::click(*f.dckVerifCustCalc);
         Input::pickItem(*f.cbbTipoCustoCmp, 0);
       },
       "Índice do custo padrão deve ser informado.", [](F& f) -> Control* { return f.dbeIndiceCust; }},
      {"índice zero", &F::tshPlanejamento,
       [](F& f) {
         Input::click(*f.dckVerifCustCalc);
         Input::pickItem(*f.cbbTipoCustoCmp, 0);
         Input::replaceText(*f.dbeIndiceCust, "0");
       },
       "Índice do custo padrão deve ser diferente de zero.", [](F& f) -> Control* { return f.dbeIndiceCust; }},
      {"requisição sem tipo de prato fixo", &F::tshReqPrat, [](F& f) { Input::click(*f.dckRequisicao); },
       "Tipo de Prato consumo fixo deve ser informado.", [](F& f) -> Control* { return f.dbeTPConsFix; }},
      {"requisição sem tipo de prato per capita", &F::tshReqPrat,
       [](F& f) {
         Input::click(*f.dckRequisicao);
         Input::replaceText(*f.dbeTPConsFix, "01");
         Input::replaceText(*f.dbePratConsFix, "0101001000");
       },
       "Tipo de Prato consumo per capita deve ser informado.", [](F& f) -> Control* { return f.dbeTPConsPerc; }},
      {"tipo de prato desconhecido", &F::tshReqPrat, [](F& f) { Input::replaceText(*f.dbeTPConsFix, "99"); },
       "Tipo de Prato não cadastrado.", [](F& f) -> Control* { return f.dbeTPConsFix; }},
      {"prato desconhecido", &F::tshReqPrat, [](F& f) { Input::replaceText(*f.dbePratConsFix, "9999999999"); },
       "Prato não cadastrado.", [](F& f) -> Control* { return f.dbePratConsFix; }},
      {"tipo de operação desconhecido", &F::tshProducaoDistribucao,
       [](F& f) { Input::replaceText(*f.dbeCdSaiTipoOper, "99"); }, "Tipo de Operação não cadastrada.",
       [](F& f) -> Control* { return f.dbeCdSaiTipoOper; }},
      {"nome de prato sem código, em outra aba", &F::tshImpoEfet, [](F& f) { f.edtPratConsFix->setText("Arroz"); },
       "Prato default consumo fixo deve ser informado.", [](F&) -> Control* { return nullptr; }},
      {"container acima de 100", &F::tshDadosTransp, [](F& f) { Input::replaceText(*f.dbePeMinCont, "101"); },
       "Percentual mínimo por container deve ser entre 0 e 100%.", [](F& f) -> Control* { return f.dbePeMinCont; }},
      {"container negativo", &F::tshDadosTransp, [](F& f) { Input::replaceText(*f.dbePeMinCont, "-1"); },
       "Percentual mínimo por container deve ser entre 0 e 100%.", [](F& f) -> Control* { return f.dbePeMinCont; }},
  };
  TfrmParamPla& f = abre();
  const auto before = rows("PARAMPLANEJA");
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    abreFilial(*(f.*c.tab));
    ASSERT_TRUE(altera()) << lastError();
    ASSERT_TRUE(f.cdsParamPlaneja->editing());
    c.arrange(f);
    Control* const was = focused();
    EXPECT_FALSE(confirma());
    EXPECT_EQ(lastError(), c.message);
    Control* const expected = c.focus(f);
    EXPECT_EQ(focused(), expected ? expected : was);
    EXPECT_TRUE(f.cdsParamPlaneja->editing());
    EXPECT_EQ(rows("PARAMPLANEJA"), before);
    f.edtPratConsFix->setText("");
    cancela();  // on "Planejamento" the command ends silently
    EXPECT_FALSE(f.cdsParamPlaneja->editing()) << lastError();
  }
}

TEST_F(BranchRecord, ContainerPercentageFromZeroToHundredIsStoredAndBlankIsZero) {
  TfrmParamPla& f = abre();
  abreFilial(*f.tshImpoEfet);  // the branch record becomes the screen's current data set
  abreFilial(*f.tshDadosTransp);
  for (auto [typed, stored] : {std::pair{"0", "0"}, std::pair{"100", "100"}, std::pair{"", "0"}}) {
    SCOPED_TRACE(typed);
    ASSERT_TRUE(altera()) << lastError();
    ASSERT_TRUE(Input::replaceText(*f.dbePeMinCont, typed));
    ASSERT_TRUE(confirma()) << lastError();
    EXPECT_EQ(cell("SELECT VRPEMINCONT FROM PARAMPLANEJA WHERE CDFILIAL = '0002'"), stored);
  }
}

// The menu-type names of the central kitchen's defaults, in modules 56 and
// 76 only.
TEST_F(BranchRecord, MenuTypeNameWithoutItsCodeIsRefusedInTheCentralKitchenModules) {
  sql("UPDATE PARAMPLANEJA SET CDTCACONSFIX = NULL, CDTCACONSPER = NULL WHERE CDFILIAL = '0002'");
  TfrmParamPla& f = abre("0002", 56);
  abreFilial(*f.tshReqPrat);
  for (auto [name, message] :
       {std::pair{f.edtTipoCardFix, "Tipo de cardápio consumo fixo deve ser informado."},
        std::pair{f.edtTipoCardPer, "Tipo de cardápio consumo per capita deve ser informado."}}) {
    ASSERT_TRUE(altera()) << lastError();
    ASSERT_TRUE(Input::replaceText(*name, "Cardápio sem código"));
    EXPECT_FALSE(confirma());
    EXPECT_EQ(lastError(), message);
    name->setText("");
    ASSERT_TRUE(cancela()) << lastError();
  }
}

TEST_F(BranchRecord, PostOnPlanejamentoWritesTheFlagsOfItsBoxesAndClearsWhatIsOff) {
  sql("UPDATE PARAMPLANEJA SET IDCONSGRPRAT = NULL, IDCUSPADCAR = NULL, IDRESTRCARD = NULL, IDENVMAILCARD = NULL, "
      "IDCALPADCMP = 'N', CDTPCUSTCMP = '03', VRINDCALCMP = 1.5, IDCOMCUSPERC = 'C' WHERE CDFILIAL = '0002'");
  TfrmParamPla& f = abre();
  abreFilial(*f.tshPlanejamento);
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(Input::click(*f.dckRestrCard));
  ASSERT_TRUE(Input::pickItem(*f.cbbComensais, 0));
  f.cbbTpRetiPadr->setItemIndex(-1);
  ASSERT_TRUE(confirma()) << lastError();
  auto stored = [&](const char* field) {
    return cell(std::string("SELECT ") + field + " FROM PARAMPLANEJA WHERE CDFILIAL = '0002'");
  };
  EXPECT_EQ(stored("IDRESTRCARD"), "S");
  for (const char* flag : {"IDCONSGRPRAT", "IDCUSPADCAR", "IDENVMAILCARD", "IDCALPADCMP"})
    EXPECT_EQ(stored(flag), "N") << flag;
  EXPECT_EQ(stored("CDTPCUSTCMP"), "");
  EXPECT_EQ(stored("VRINDCALCMP"), "0");
  EXPECT_EQ(stored("IDCOMCUSPERC"), "T");
  EXPECT_EQ(stored("CDTPRETIPADR"), "");
}

// The stored cost type of the purchase-needs check shows in its box, so a
// post with the check on passes it.
TEST_F(BranchRecord, StoredCostTypeIsShownAndKeptByAPost) {
  sql("UPDATE PARAMPLANEJA SET IDCALPADCMP = 'S', CDTPCUSTCMP = '03', VRINDCALCMP = 1.5 WHERE CDFILIAL = '0002'");
  TfrmParamPla& f = abre();
  abreFilial(*f.tshPlanejamento);
  EXPECT_GE(f.cbbTipoCustoCmp->itemIndex(), 0);
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(Input::click(*f.dckRestrCard));
  f.cbbTpRetiPadr->setItemIndex(-1);
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(cell("SELECT CDTPCUSTCMP FROM PARAMPLANEJA WHERE CDFILIAL = '0002'"), "03");
  EXPECT_EQ(cell("SELECT IDCALPADCMP FROM PARAMPLANEJA WHERE CDFILIAL = '0002'"), "S");
}

TEST_F(BranchRecord, SafraPostTakesTheConsideredItemsOfTheApproval) {
  sql("UPDATE PARAMPLANEJA SET IDCONSPROD = 'XFP', IDALTCOMCARD = NULL WHERE CDFILIAL = '0002'");
  TfrmParamPla& f = abre();
  abreFilial(*f.tshSafra);
  EXPECT_FALSE(f.chbMatPrima->checked());
  EXPECT_TRUE(f.chbConsFixo->checked());
  EXPECT_TRUE(f.chbConsPerCa->checked());
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(Input::click(*f.chbMatPrima));
  ASSERT_TRUE(Input::click(*f.chbConsPerCa));
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(cell("SELECT IDCONSPROD FROM PARAMPLANEJA WHERE CDFILIAL = '0002'"), "CFX");
  EXPECT_EQ(cell("SELECT IDALTCOMCARD FROM PARAMPLANEJA WHERE CDFILIAL = '0002'"), "N");
}

// A branch without a record gets one when page "Filial" opens on tab
// "Safra e Cardápio": the colours of a new record and the default import
// layout.
TEST_F(BranchRecord, NewRecordStartsWithTheDefaultColoursAndLayout) {
  sql("DELETE FROM PARAMPLANEJA WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abre("0004");
  abreFilial(*f.tshSafra);
  // back to page "Filial" with the tab shown: its entry finds no record
  ASSERT_TRUE(Input::selectTab(*f.pgcPadrao, *f.tshPadrao)) << lastError();
  ASSERT_TRUE(Input::selectTab(*f.pgcPadrao, *f.tshFilial)) << lastError();
  EXPECT_EQ(cell("SELECT CDPARPLANEJA FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "1");
  EXPECT_EQ(cell("SELECT TXLAYOUTCATR FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "  111111 334455 66 77 22 ");
  EXPECT_EQ(cell("SELECT NRCORSAFRA FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "4227072");
  EXPECT_EQ(cell("SELECT NRCORCARDESP FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "");
}

// On a branch that takes its planning parameters from 0002, the record may
// not start an edit except on the two tabs the branch keeps for itself;
// the stock connection is closed again each time.
TEST_F(BranchRecord, DefaultBranchHoldsTheRecordOnEveryTabButMetasAndTransport) {
  TfrmParamPla& f = abre("0005");
  for (TabSheet* tab : f.pgcPlanejFili->pages()) {
    SCOPED_TRACE(tab->name());
    abreFilial(*tab);
    if (f.cdsParamPlaneja->editing()) {
      ASSERT_TRUE(cancela());
    }
    const bool own = tab == f.tshRISL || tab == f.tshDadosTransp;
    std::string refusal;
    try {
      f.cdsParamPlaneja->edit();
    } catch (const Error& e) {
      refusal = e.what();
    }
    EXPECT_EQ(refusal.empty(), own) << refusal;
    if (!own) {
      EXPECT_NE(refusal.find("filial padrão 0002"), std::string::npos) << refusal;
    }
    EXPECT_EQ(f.cdsParamPlaneja->editing(), own);
    EXPECT_FALSE(f.netEstoque->connected());
    if (own) f.cdsParamPlaneja->cancel();
  }
}

TEST_F(BranchRecord, DefaultBranchRefusalReachesTheUserAndTheBoxesShowTheRecordAgain) {
  TfrmParamPla& f = abre("0005");
  abreFilial(*f.tshPlanejamento);
  const bool was = f.dckZeroCusto->checked();
  EXPECT_FALSE(Input::click(*f.dckZeroCusto));
  EXPECT_NE(lastError().find("Operação bloqueada!"), std::string::npos) << lastError();
  EXPECT_FALSE(f.cdsParamPlaneja->editing());
  EXPECT_EQ(f.dckZeroCusto->checked(), was);
  // the alter of tab "Elaboração do Cardápio" edits the record itself
  abreFilial(*f.tshElCardapio);
  services().errors().errors.clear();
  EXPECT_FALSE(altera());
  EXPECT_NE(lastError().find("Operação bloqueada!"), std::string::npos) << lastError();
  EXPECT_FALSE(f.cdsParamPlaneja->editing());
  // transport data are the branch's own
  abreFilial(*f.tshDadosTransp);
  ASSERT_TRUE(altera()) << lastError();
  EXPECT_TRUE(f.cdsParamPlaneja->editing());
}

TEST_F(BranchRecord, CancelShowsTheStoredValuesAgainAndReloadsTheLists) {
  sql("UPDATE PARAMPLANEJA SET IDCONSPROD = 'CFP', NRCORSAFRA = 4227072 WHERE CDFILIAL = '0002'");
  TfrmParamPla& f = abre();
  abreFilial(*f.tshSafra);
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(Input::click(*f.chbConsFixo));
  f.pnlSafra->setColor(colors::yellow);
  f.netParamPla->clearCallLog();
  ASSERT_TRUE(cancela()) << lastError();
  EXPECT_FALSE(f.cdsParamPlaneja->editing());
  EXPECT_EQ(f.pnlSafra->color(), 4227072);
  EXPECT_EQ(f.cdsParamPlaneja->fieldByName("IDCONSPROD").asString(), "CFP");
  const auto& calls = f.netParamPla->callLog();
  for (const char* m : {"GetConsumo", "GetcardDesc"})
    EXPECT_NE(std::find(calls.begin(), calls.end(), m), calls.end()) << m;
}

}  // namespace
}  // namespace pp
