// Tab "Requisição/Retirada por Prato" as a planner sets the consumption
// defaults: dishes typed by code against the branch's own and the standard
// dishes, dish types and menu types checked on leaving their boxes, the
// name boxes, the lookups, and the save read back after reopening.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "host/btn_pesquisa.h"
#include "host/search_service.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/records_fixture.h"

namespace pp {
namespace {

class ReqPrat : public test::RecordsTest {
 protected:
  ReqPrat() {
    sql("INSERT INTO PRATO (CDPRATO, CDFILAUXPRAT, CDNVPRATO, NMPRATO, CDTIPOPRAT) VALUES "
        "('0909009001', 'P', '4', 'Padrão Teste', '09'), ('0909009002', 'P', '4', 'Padrão Duplicado', '09'), "
        "('0909009002', '0004', '4', 'Receita da Filial', '09'), ('0909009003', '0007', '4', 'Receita de Outra', "
        "'09')");
    sql("UPDATE PARAMPLANEJA SET CDTPRCONSFIX = NULL, CDPRACONSFIX = NULL, CDFILCONSFIX = NULL, CDTPRCONSPER = NULL, "
        "CDPRACONSPER = NULL, CDFILCONSPER = NULL");
  }
  TfrmParamPla& abre(const std::string& branch = "0004", int module = 43) {
    session().filiProc = branch;
    session().moduloAtiv = module;
    TfrmParamPla& f = open();
    abreFilial(*f.tshReqPrat);
    return f;
  }
  std::string stored(const std::string& column, const std::string& branch = "0004") {
    return cell("SELECT " + column + " FROM PARAMPLANEJA WHERE CDFILIAL = '" + branch + "'");
  }
  // Types `code` into `box` and leaves it for the dish-type box beside it.
  bool digitaELeave(DBEdit& box, const std::string& code, Control& next) {
    return Input::replaceText(box, code) && Input::focus(next);
  }
};

// The branch's own dish of a code comes before the standard one; a dish
// only another branch owns is unknown here.
TEST_F(ReqPrat, ADishCodeResolvesToTheBranchsOwnDishElseTheStandardOne) {
  struct Case {
    const char* code;
    const char* name;
    const char* owner;  // null: refused
  };
  const Case cases[] = {{"0909009001", "Padrão Teste", "P"},
                        {"0909009002", "Receita da Filial", "0004"},
                        {"0909009003", nullptr, nullptr},
                        {"0909009999", nullptr, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    sql("UPDATE PARAMPLANEJA SET CDPRACONSFIX = NULL, CDFILCONSFIX = NULL");
    TfrmParamPla& f = abre();
    ASSERT_TRUE(f.dbePratConsFix->enabled());
    ASSERT_TRUE(altera()) << lastError();
    const bool left = digitaELeave(*f.dbePratConsFix, c.code, *f.dbeTPConsFix);
    if (!c.owner) {
      EXPECT_FALSE(left);
      EXPECT_EQ(lastError(), "Prato não cadastrado.");
      EXPECT_TRUE(f.dbePratConsFix->focused());
      EXPECT_TRUE(f.cdsParamPlaneja->fieldByName("CDPRACONSFIX").asString().empty());
      EXPECT_EQ(f.edtPratConsFix->text(), "");
      ASSERT_TRUE(cancela());
    } else {
      ASSERT_TRUE(left) << lastError();
      EXPECT_EQ(f.edtPratConsFix->text(), c.name);
      EXPECT_EQ(f.stFilConsFix, c.owner);
      ASSERT_TRUE(confirma()) << lastError();
      EXPECT_EQ(stored("CDPRACONSFIX"), c.code);
      EXPECT_EQ(stored("CDFILCONSFIX"), c.owner);
    }
    Input::closeForm(f);
  }
}

// Confirm with the focus still in a code box: the dish found by the code
// gives its owner, the save reports success, and verify shows the names.
TEST_F(ReqPrat, ConfirmFromACodeBoxStoresTheDishOwnerAndReportsSuccess) {
  struct Case {
    DBEdit* TfrmParamPla::*box;
    Edit* TfrmParamPla::*name;
    const char* code;
    const char* field;
    const char* ownerField;
    const char* owner;  // null: a dish type, which has no owner
    const char* shown;
  };
  const Case cases[] = {
      {&TfrmParamPla::dbePratConsFix, &TfrmParamPla::edtPratConsFix, "0909009002", "CDPRACONSFIX", "CDFILCONSFIX",
       "0004", "Receita da Filial"},
      {&TfrmParamPla::dbePratConsPerc, &TfrmParamPla::edtPratConsPerc, "0909009001", "CDPRACONSPER", "CDFILCONSPER",
       "P", "Padrão Teste"},
      {&TfrmParamPla::dbeTPConsFix, &TfrmParamPla::edtTPConsFix, "1", "CDTPRCONSFIX", nullptr, nullptr,
       "Prato Principal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    TfrmParamPla& f = abre();
    ASSERT_TRUE(altera()) << lastError();
    ASSERT_TRUE(Input::replaceText(*(f.*c.box), c.code));
    ASSERT_TRUE((f.*c.box)->focused());
    const std::size_t antes = errors().size();
    EXPECT_TRUE(confirma()) << lastError();
    EXPECT_EQ(errors().size(), antes) << lastError();
    EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
    EXPECT_EQ(stored(c.field), (f.*c.box)->text());
    if (c.owner) {
      EXPECT_EQ(stored(c.ownerField), c.owner);
    }
    ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
    EXPECT_EQ((f.*c.name)->text(), c.shown);
    Input::closeForm(f);
    app().processReleases();
  }
}

TEST_F(ReqPrat, DishTypesAreWrittenAtTheirWidthAndAnUnknownOneIsRefused) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(digitaELeave(*f.dbeTPConsPerc, "5", *f.dbePratConsPerc)) << lastError();
  EXPECT_EQ(f.dbeTPConsPerc->text(), "05");
  EXPECT_EQ(f.edtTPConsPerc->text(), "Salada");
  EXPECT_FALSE(digitaELeave(*f.dbeTPConsFix, "99", *f.dbePratConsFix));
  EXPECT_EQ(lastError(), "Tipo de Prato não cadastrado.");
  EXPECT_EQ(f.dbeTPConsFix->text(), "");
  EXPECT_TRUE(f.dbeTPConsFix->focused());
  ASSERT_TRUE(Input::focus(*f.dbePratConsFix)) << lastError();  // an empty box is no error
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(stored("CDTPRCONSPER"), "05");
}

// A dish typed by code shows its name; the name typed over it is stored
// with the dish and its owner, and the next user finds both.
TEST_F(ReqPrat, ANameTypedBesideADishIsStoredAndShownAfterReopening) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(digitaELeave(*f.dbePratConsFix, "0909009002", *f.dbeTPConsPerc)) << lastError();
  EXPECT_EQ(f.edtPratConsFix->text(), "Receita da Filial");
  ASSERT_TRUE(Input::replaceText(*f.edtPratConsFix, "Receita Nova"));
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(cell("SELECT NMPRATO FROM PRATO WHERE CDPRATO = '0909009002' AND CDFILAUXPRAT = '0004'"), "Receita Nova");
  EXPECT_EQ(cell("SELECT NMPRATO FROM PRATO WHERE CDPRATO = '0909009002' AND CDFILAUXPRAT = 'P'"), "Padrão Duplicado");

  Input::closeForm(f);
  TfrmParamPla& g = abre();
  EXPECT_EQ(g.edtPratConsFix->text(), "Receita Nova");
  EXPECT_EQ(g.cdsParamPlaneja->fieldByName("CDPRACONSFIX").asString(), "0909009002");
  EXPECT_FALSE(g.btpPratConsFix->enabled());  // a given default is replaced only after clearing it
  EXPECT_TRUE(g.btpPratConsPerc->enabled());
}

TEST_F(ReqPrat, TypingANameStartsTheEditAndAChangedCodeClearsItsName) {
  sql("UPDATE PARAMPLANEJA SET CDTPRCONSFIX = '01' WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abre();
  EXPECT_EQ(f.edtTPConsFix->text(), "Prato Principal");
  ASSERT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  // The name fills its 15 characters: the key is dropped (refused), yet
  // typing started the edit.
  EXPECT_FALSE(Input::type(*f.edtTPConsFix, "!"));
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  ASSERT_TRUE(cancela());
  EXPECT_EQ(f.edtTPConsFix->text(), "Prato Principal");
  ASSERT_TRUE(Input::key(*f.edtTPConsFix, keys::del));
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  f.cdsParamPlaneja->fieldByName("CDTPRCONSFIX").setAsString("02");
  EXPECT_EQ(f.edtTPConsFix->text(), "");
}

TEST_F(ReqPrat, ADishPickedFromTheListWhileBrowsingStartsTheEditAndKeepsItsOwner) {
  TfrmParamPla& f = abre();
  ASSERT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  search().pickKey("0909009002");
  ASSERT_TRUE(Input::click(*f.btpPratConsPerc)) << lastError();
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  EXPECT_FALSE(f.edtPratConsPerc->text().empty());
  const std::string owner = f.cdsParamPlaneja->fieldByName("CDFILCONSPER").asString();
  EXPECT_TRUE(owner == "P" || owner == "0004") << owner;
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(stored("CDPRACONSPER"), "0909009002");
}

// Menu types exist for a central kitchen of modules 56 and 76 only.
TEST_F(ReqPrat, MenuTypesAreCheckedOnlyWhereTheirPanelsShow) {
  sql("UPDATE PARAMPLANEJA SET CDTCACONSFIX = NULL, CDTCACONSPER = NULL WHERE CDFILIAL = '0002'");
  {
    TfrmParamPla& f = abre("0002", 43);
    EXPECT_FALSE(f.panTpCardFix->visible());
    Input::closeForm(f);
  }
  TfrmParamPla& f = abre("0002", 56);
  ASSERT_TRUE(f.panTpCardFix->visible());
  ASSERT_TRUE(f.dbeTipoCardFix->enabled());
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(digitaELeave(*f.dbeTipoCardFix, "2", *f.dbeTipoCardPer)) << lastError();
  EXPECT_EQ(f.dbeTipoCardFix->text(), "0000000002");
  EXPECT_EQ(f.edtTipoCardFix->text(), "Cardápio Hospitalar");
  EXPECT_FALSE(digitaELeave(*f.dbeTipoCardPer, "77", *f.dbeTipoCardFix));
  EXPECT_EQ(lastError(), "Tipo de cardápio não cadastrado.");
  EXPECT_EQ(f.dbeTipoCardPer->text(), "0000000077");  // the box keeps its text
  EXPECT_TRUE(f.dbeTipoCardPer->focused());
  ASSERT_TRUE(Input::replaceText(*f.dbeTipoCardPer, ""));
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(stored("CDTCACONSFIX", "0002"), "0000000002");
}

}  // namespace
}  // namespace pp
