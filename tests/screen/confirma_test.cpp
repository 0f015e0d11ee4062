// Confirm, cancel and verify on the tabs with a case of their own, and a
// server that stops in the middle of a confirm.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

namespace fs = std::filesystem;

class ConfirmCancelVerify : public test::ScreenTest {
 protected:
  ConfirmCancelVerify() {
    folder_ = fs::temp_directory_path() / ("plaparam-shell-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
  }
  ~ConfirmCancelVerify() override { fs::remove_all(folder_); }

  // Tab `item` of page "Filial" for branch 0004, with the branch loaded by
  // leaving the code for `first`.
  TfrmParamPla& abreAba(MenuItem& (*item)(TfrmParamPla&), Control& (*first)(TfrmParamPla&)) {
    TfrmParamPla& f = open();
    EXPECT_TRUE(Input::clickMenu(item(f)));
    EXPECT_TRUE(Input::focus(first(f)));
    return f;
  }
  static bool chamou(const TfrmParamPla& f, const std::string& method) {
    const auto& log = f.netParamPla->callLog();
    return std::find(log.begin(), log.end(), method) != log.end();
  }

  fs::path folder_;
};

MenuItem& requisicao(TfrmParamPla& f) { return *f.mnuRequisicao; }
Control& arquivo(TfrmParamPla& f) { return *f.dbeArquivo; }
MenuItem& consumo(TfrmParamPla& f) { return *f.mnuCalcConsPlan; }
Control& percentual(TfrmParamPla& f) { return *f.dbePorcAcres; }

// The directory is required, and written with its program code to
// "cdsdiretorio.cds" in the user's data folder, made when missing.
TEST_F(ConfirmCancelVerify, RequisitionDirectoryIsRequiredAndWrittenLocally) {
  TfrmParamPla& f = abreAba(requisicao, arquivo);
  f.pastaDiretorio = (folder_ / "dados").string();
  ASSERT_TRUE(Input::click(*f.sbtAlterar));
  ASSERT_EQ(f.cdsParamGeral->state(), DataSetState::Edit);
  ASSERT_TRUE(Input::replaceText(*f.medDiretorio, ""));
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_EQ(lastError(), "Diretório do arquivo de requisição deve ser informado.");
  EXPECT_TRUE(f.medDiretorio->focused());
  EXPECT_EQ(f.cdsParamGeral->state(), DataSetState::Edit);

  // typing in the box edits the directory row (the tab's key handler); the
  // directory must exist
  const std::string pasta = (folder_ / "requisicoes").string() + "/";
  fs::create_directories(folder_ / "requisicoes");
  f.cdsDiretorio->isEmpty() ? f.cdsDiretorio->insert() : f.cdsDiretorio->edit();
  ASSERT_TRUE(Input::replaceText(*f.medDiretorio, pasta));
  ASSERT_TRUE(Input::click(*f.sbtConfirmar));
  EXPECT_EQ(f.cdsParamGeral->state(), DataSetState::Browse);
  EXPECT_EQ(f.cdsDiretorio->state(), DataSetState::Browse);
  const fs::path file = folder_ / "dados" / "cdsdiretorio.cds";
  ASSERT_TRUE(fs::exists(file));
  ClientDataSet copia;
  copia.loadFromFile(file.string());
  EXPECT_EQ(copia.fieldByName("CDPROGRAMA").asString(), "PLA05100");
  EXPECT_EQ(copia.fieldByName("DSDIRETORIO").asString(), pasta);
}

TEST_F(ConfirmCancelVerify, AnUnwritableFolderIsAClearErrorAndLosesNoEdit) {
  TfrmParamPla& f = abreAba(requisicao, arquivo);
  fs::create_directories(folder_);
  std::ofstream(folder_ / "arquivo") << "não é uma pasta";
  f.pastaDiretorio = (folder_ / "arquivo" / "dados").string();
  ASSERT_TRUE(Input::click(*f.sbtAlterar));
  const std::string pasta = folder_.string() + "/";
  f.cdsDiretorio->isEmpty() ? f.cdsDiretorio->insert() : f.cdsDiretorio->edit();
  ASSERT_TRUE(Input::replaceText(*f.medDiretorio, pasta));
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_NE(lastError().find("Não foi possível criar a pasta"), std::string::npos) << lastError();
  EXPECT_TRUE(f.cdsDiretorio->editing());
  EXPECT_EQ(f.medDiretorio->text(), pasta);
  EXPECT_TRUE(f.sbtConfirmar->enabled());
}

TEST_F(ConfirmCancelVerify, CancelOnCardapioAsksAndReloadsTheGeneralRecord) {
  TfrmParamPla& f = open();
  ASSERT_TRUE(Input::click(*f.sbtAlterar));
  f.cdsParamGeral->fieldByName("QTDIABLOQCAR").setAsInteger(9);
  services().messages().answers.push_back(ModalResult::No);
  EXPECT_FALSE(Input::click(*f.sbtCancelar));
  EXPECT_EQ(f.cdsParamGeral->state(), DataSetState::Edit);
  EXPECT_EQ(f.cdsParamGeral->fieldByName("QTDIABLOQCAR").asInteger(), 9);
  f.netParamPla->clearCallLog();
  services().messages().answers.push_back(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtCancelar));
  EXPECT_EQ(f.cdsParamGeral->state(), DataSetState::Browse);
  EXPECT_EQ(f.cdsParamGeral->fieldByName("QTDIABLOQCAR").asInteger(), 2);
  EXPECT_TRUE(chamou(f, "GetParamGeral"));
  EXPECT_TRUE(f.sbtAlterar->enabled());
  EXPECT_TRUE(f.tshFilial->enabled());
}

// Verify reloads the withdrawal data always; the branch record only when a
// branch is chosen.
TEST_F(ConfirmCancelVerify, VerifyReloadsWhatItsTabShows) {
  session().filiProc = "";
  TfrmParamPla& f = open();
  f.netParamPla->clearCallLog();
  ASSERT_TRUE(Input::click(*f.sbtVerificar));
  EXPECT_TRUE(chamou(f, "GetUtilRetiMere"));
  EXPECT_FALSE(chamou(f, "GetParamPlaneja"));
  ASSERT_TRUE(Input::replaceText(*f.medCdFilial, "0004"));
  ASSERT_TRUE(Input::focus(*f.dbeCdNutriente1));
  f.netParamPla->clearCallLog();
  ASSERT_TRUE(Input::click(*f.sbtVerificar));
  EXPECT_TRUE(chamou(f, "GetParamPlaneja"));
  EXPECT_TRUE(chamou(f, "getTipoReti"));
  ASSERT_TRUE(Input::clickMenu(*f.mnuCalNDPCAL));
  f.netParamPla->clearCallLog();
  ASSERT_TRUE(Input::click(*f.sbtVerificar));
  EXPECT_TRUE(chamou(f, "GetNDPCAL"));
  EXPECT_FALSE(chamou(f, "GetParamPlaneja"));
  EXPECT_EQ(errors().size(), 0u);
}

// Planned consumption: nothing changed, nothing sent; a new increase
// percentage is saved and copied to the default-branch data.
TEST_F(ConfirmCancelVerify, PlannedConsumptionSavesOnlyWhatChanged) {
  TfrmParamPla& f = abreAba(consumo, percentual);
  ASSERT_TRUE(f.cdsProdNAlt->active());
  ASSERT_FALSE(f.cdsProdNAlt->isEmpty());
  ASSERT_TRUE(Input::click(*f.sbtAlterar));
  EXPECT_EQ(f.cdsProdNAlt->state(), DataSetState::Edit);
  EXPECT_FALSE(f.tshPlanejamento->enabled());
  f.netParamPla->clearCallLog();
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_FALSE(chamou(f, "setProdNAlt"));
  EXPECT_TRUE(f.tshPlanejamento->enabled());

  ASSERT_TRUE(Input::click(*f.sbtAlterar));
  ASSERT_TRUE(Input::replaceText(*f.dbePorcAcres, "7"));
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_TRUE(chamou(f, "setProdNAlt"));
  EXPECT_FALSE(f.netEstoque->connected());
  EXPECT_TRUE(hasRow("SELECT 1 FROM PARAMFILIAL WHERE CDFILIAL = '0004' AND VRPERCENTACRES = 7"));
}

// The server stops while the user edits: confirm shows an error naming the
// server, nothing is stored, and the edit stays to be confirmed again.
TEST_F(ConfirmCancelVerify, ServerDownInTheMiddleOfAConfirmKeepsTheEdit) {
  TfrmParamPla& f = abreAba(consumo, percentual);
  ASSERT_TRUE(Input::click(*f.sbtAlterar));
  ASSERT_TRUE(Input::replaceText(*f.dbePorcAcres, "7"));
  stopServer();
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_NE(lastError().find("PLA01900.rdmParamPla"), std::string::npos) << lastError();
  EXPECT_FALSE(hasRow("SELECT 1 FROM PARAMFILIAL WHERE CDFILIAL = '0004' AND VRPERCENTACRES = 7"));
  EXPECT_GT(f.cdsPercAcres->changeCount(), 0);
  EXPECT_EQ(f.dbePorcAcres->field()->asFloat(), 7.0);
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  EXPECT_TRUE(f.sbtCancelar->enabled());
  // any other command names the server too, and the screen stays usable
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_NE(lastError().find("PLA01900.rdmParamPla"), std::string::npos);
  EXPECT_EQ(f.dbePorcAcres->field()->asFloat(), 7.0);
}

}  // namespace
}  // namespace pp
