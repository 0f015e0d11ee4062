// Tab "Requisição em TXT" as a user sets up the requisition files: the
// keys of the file-name pattern, the directory checked on a real
// temporary folder, the browse dialog, the save of both settings read back
// after the screen is opened again, a refused save and cancel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host/btn_pesquisa.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/records_fixture.h"

namespace pp {
namespace {

namespace fs = std::filesystem;

class RequisicaoTxt : public test::RecordsTest {
 protected:
  RequisicaoTxt() {
    // short: the directory column holds 100 characters
    static int n = 0;
    pasta_ = fs::temp_directory_path() / ("ppreq-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_ / "saida");
    sql("UPDATE DIRETORIOS SET DSDIRETORIO = '" + saida() + "' WHERE CDPROGRAMA = 'PLA05100'");
  }
  ~RequisicaoTxt() override { fs::remove_all(pasta_); }

  // An existing directory, with its final separator.
  std::string saida() const { return (pasta_ / "saida").string() + "/"; }
  TfrmParamPla& abre() {
    TfrmParamPla& f = open();
    f.pastaDiretorio = (pasta_ / "local").string();
    abreFilial(*f.tshRequisicao);
    return f;
  }
  std::string diretorioGravado() { return cell("SELECT DSDIRETORIO FROM DIRETORIOS WHERE CDPROGRAMA = 'PLA05100'"); }
  std::string padraoGravado() { return cell("SELECT TXNMARQUREQU FROM PARAMGERAL"); }

  fs::path pasta_;
};

TEST_F(RequisicaoTxt, PatternTakesExactlyTheKeysOfItsGrammar) {
  struct Case {
    const char* pattern;
    int caret;  // -1: at the end
    const char* key;
    bool accepted;
  };
  const Case cases[] = {
      {"REQ1111", -1, "1", false},                             // the year is complete
      {"REQ1111", 3, "1", false},   {"REQ11", -1, "1", true},  // extends the run
      {"REQ11_22", -1, "1", false},                            // a second run of 1
      {"REQ11_22", -1, "2", false},                            // the month is complete
      {"REQ11_22", -1, "3", true},  {"", -1, "4", true},
      {"R", -1, "6", true},         {"REQ1133", 6, " ", false},  // a space splits the run of 3
      {"REQ11", 3, " ", true},                                   // after the prefix, before the year
      {"REQ11", -1, "7", true},                                  // 0, 7, 8, 9 and letters are literal
      {"REQ11", -1, "0", true},     {"REQ11", -1, "x", true},
      {"REQ11", -1, "é", true},     {"REQ11", -1, "\b", true},
  };
  TfrmParamPla& f = abre();
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_EQ(f.cdsParamGeral->state(), DataSetState::Edit);
  Field& padrao = f.cdsParamGeral->fieldByName("TXNMARQUREQU");
  for (const Case& c : cases) {
    const std::string pattern = c.pattern;
    SCOPED_TRACE("\"" + pattern + "\" + \"" + c.key + "\"");
    padrao.setAsString(pattern);
    ASSERT_TRUE(Input::focus(*f.dbeArquivo));
    f.dbeArquivo->setSelLength(0);
    f.dbeArquivo->setSelStart(c.caret < 0 ? static_cast<int>(f.dbeArquivo->text().size()) : c.caret);
    Input::type(*f.dbeArquivo, c.key);
    EXPECT_EQ(f.dbeArquivo->text() != pattern, c.accepted) << f.dbeArquivo->text();
  }
  EXPECT_TRUE(errors().empty());
}

TEST_F(RequisicaoTxt, ACharacterNoFileNameMayHoldIsRefusedWithItsMessage) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(altera()) << lastError();
  f.cdsParamGeral->fieldByName("TXNMARQUREQU").setAsString("REQ");
  for (const char* bad : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"}) {
    SCOPED_TRACE(bad);
    ASSERT_TRUE(Input::focus(*f.dbeArquivo));
    f.dbeArquivo->setSelStart(3);
    EXPECT_FALSE(Input::type(*f.dbeArquivo, bad));
    EXPECT_EQ(f.dbeArquivo->text(), "REQ");
    EXPECT_EQ(lastError(),
              "Os nomes de arquivos não podem conter nenhum dos seguintes caracteres: \\ / : * ? \" < > |.");
    EXPECT_EQ(f.cdsParamGeral->state(), DataSetState::Edit);
  }
}

TEST_F(RequisicaoTxt, LeavingTheDirectoryAddsTheSeparatorOrRefusesAMissingOne) {
  TfrmParamPla& f = abre();
  EXPECT_EQ(f.medDiretorio->text(), saida());
  ASSERT_TRUE(Input::replaceText(*f.medDiretorio, (pasta_ / "saida").string()));
  EXPECT_EQ(f.cdsDiretorio->state(), DataSetState::Edit);
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  ASSERT_TRUE(Input::focus(*f.dbeArquivo)) << lastError();
  EXPECT_EQ(f.medDiretorio->text(), saida());

  // a path is data: one that does not exist is refused, nothing is made
  const fs::path falta = pasta_ / "nao existe; rm -rf x";
  ASSERT_TRUE(Input::replaceText(*f.medDiretorio, falta.string()));
  EXPECT_FALSE(Input::focus(*f.dbeArquivo));
  EXPECT_EQ(lastError(), "Diretório não existe.");
  EXPECT_TRUE(f.medDiretorio->focused());
  EXPECT_FALSE(fs::exists(falta));

  // a file is no directory
  std::ofstream(pasta_ / "arquivo.txt") << "x";
  ASSERT_TRUE(Input::replaceText(*f.medDiretorio, (pasta_ / "arquivo.txt").string()));
  EXPECT_FALSE(Input::focus(*f.dbeArquivo));
  EXPECT_EQ(lastError(), "Diretório não existe.");
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_EQ(diretorioGravado(), saida());
}

TEST_F(RequisicaoTxt, PatternAndDirectoryAreStoredAndShownAfterReopening) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(altera()) << lastError();
  EXPECT_TRUE(f.dbeArquivo->focused());
  ASSERT_TRUE(Input::replaceText(*f.dbeArquivo, "PED_1111-22-33_666666"));
  fs::create_directories(pasta_ / "nova");
  ASSERT_TRUE(Input::replaceText(*f.medDiretorio, (pasta_ / "nova").string()));
  ASSERT_TRUE(confirma()) << lastError();
  const std::string nova = (pasta_ / "nova").string() + "/";
  EXPECT_EQ(padraoGravado(), "PED_1111-22-33_666666");
  EXPECT_EQ(diretorioGravado(), nova);
  EXPECT_EQ(f.cdsDiretorio->state(), DataSetState::Browse);
  ClientDataSet local;
  local.loadFromFile((pasta_ / "local" / "cdsdiretorio.cds").string());
  EXPECT_EQ(local.fieldByName("DSDIRETORIO").asString(), nova);

  Input::closeForm(f);
  TfrmParamPla& g = abre();
  EXPECT_EQ(g.dbeArquivo->text(), "PED_1111-22-33_666666");
  EXPECT_EQ(g.medDiretorio->text(), nova);
}

TEST_F(RequisicaoTxt, AnEmptyPatternGetsTheDefaultWhenEditingStarts) {
  sql("UPDATE PARAMGERAL SET TXNMARQUREQU = NULL");
  TfrmParamPla& f = abre();
  EXPECT_EQ(f.dbeArquivo->text(), "");
  ASSERT_TRUE(altera()) << lastError();
  EXPECT_EQ(f.dbeArquivo->text(), "REQ11223344556666666666");
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(padraoGravado(), "REQ11223344556666666666");
}

TEST_F(RequisicaoTxt, BrowseDialogStartsOnTheTypedDirectoryAndItsAnswerLandsWithTheSeparator) {
  TfrmParamPla& f = abre();
  auto& dialog = services().directories();
  fs::create_directories(pasta_ / "escolhida");
  dialog.answers.push_back({true, (pasta_ / "escolhida").string()});
  ASSERT_TRUE(Input::click(*f.btpDiretorio)) << lastError();
  ASSERT_EQ(dialog.asked.size(), 1u);
  EXPECT_EQ(dialog.asked.back(), saida());
  EXPECT_EQ(f.medDiretorio->text(), (pasta_ / "escolhida").string() + "/");
  EXPECT_EQ(f.cdsDiretorio->state(), DataSetState::Edit);
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(diretorioGravado(), (pasta_ / "escolhida").string() + "/");

  // a typed directory that does not exist: the dialog starts on none; a
  // cancelled dialog keeps the box
  const std::string falta = (pasta_ / "falta").string();
  f.medDiretorio->setText(falta);
  dialog.answers.push_back({false, ""});
  ASSERT_TRUE(Input::click(*f.btpDiretorio)) << lastError();
  EXPECT_EQ(dialog.asked.back(), "");
  EXPECT_EQ(f.medDiretorio->text(), falta);
}

TEST_F(RequisicaoTxt, DirectoryTypedIntoAProgramWithoutRowIsInserted) {
  sql("DELETE FROM DIRETORIOS");
  TfrmParamPla& f = abre();
  EXPECT_EQ(f.medDiretorio->text(), "");
  ASSERT_TRUE(Input::key(*f.medDiretorio, keys::del));
  EXPECT_EQ(f.cdsDiretorio->state(), DataSetState::Browse);  // nothing to erase
  ASSERT_TRUE(Input::type(*f.medDiretorio, saida()));
  EXPECT_EQ(f.cdsDiretorio->state(), DataSetState::Insert);
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(diretorioGravado(), saida());
}

// Another user changed the directory after this screen read it: the server
// refuses, the file is not written and the typed directory stays pending.
TEST_F(RequisicaoTxt, ARefusedDirectoryShowsTheServersTextAndLosesNothing) {
  TfrmParamPla& f = abre();
  sql("UPDATE DIRETORIOS SET DSDIRETORIO = '/outro/' WHERE CDPROGRAMA = 'PLA05100'");
  fs::create_directories(pasta_ / "nova");
  ASSERT_TRUE(Input::replaceText(*f.medDiretorio, (pasta_ / "nova").string() + "/"));
  EXPECT_FALSE(confirma());
  EXPECT_FALSE(lastError().empty());
  EXPECT_EQ(diretorioGravado(), "/outro/");
  EXPECT_FALSE(fs::exists(pasta_ / "local" / "cdsdiretorio.cds"));
  EXPECT_TRUE(f.cdsDiretorio->editing());
  EXPECT_EQ(f.medDiretorio->text(), (pasta_ / "nova").string() + "/");
}

TEST_F(RequisicaoTxt, CancelShowsTheStoredDirectoryAgain) {
  TfrmParamPla& f = abre();
  ASSERT_TRUE(Input::replaceText(*f.medDiretorio, "/qualquer"));
  ASSERT_TRUE(f.cdsDiretorio->editing());
  Input::answerNext(ModalResult::Yes);
  Input::click(*f.sbtCancelar);
  EXPECT_EQ(f.cdsDiretorio->state(), DataSetState::Browse);
  EXPECT_EQ(f.cdsDiretorio->changeCount(), 0);
  EXPECT_EQ(f.medDiretorio->text(), saida());
  EXPECT_EQ(diretorioGravado(), saida());
}

// A directory stored from another workstation (a Windows path in the
// demo) does not lock the user on the tab while nothing is edited; a
// confirm of an edit checks it.
TEST_F(RequisicaoTxt, AStoredDirectoryThisMachineLacksIsCheckedOnlyWhenSaving) {
  sql("UPDATE DIRETORIOS SET DSDIRETORIO = 'C:\\Requisicoes\\' WHERE CDPROGRAMA = 'PLA05100'");
  TfrmParamPla& f = abre();
  EXPECT_EQ(f.medDiretorio->text(), "C:\\Requisicoes\\");
  abreFilial(*f.tshImpoEfet);
  EXPECT_TRUE(errors().empty()) << lastError();
  abreFilial(*f.tshRequisicao);
  ASSERT_TRUE(altera()) << lastError();
  EXPECT_FALSE(confirma());
  EXPECT_EQ(lastError(), "Diretório não existe.");
  EXPECT_TRUE(f.medDiretorio->focused());
  EXPECT_EQ(f.cdsParamGeral->state(), DataSetState::Edit);
}

// Root reads every directory: run as root (as CI does), the check is made
// as the unprivileged user, taken as the effective user only for it.
class ComoUsuarioComum {
 public:
  ComoUsuarioComum() : trocou_(::geteuid() == 0 && ::seteuid(kNobody) == 0) {}
  ~ComoUsuarioComum() {
    if (trocou_ && ::seteuid(0) != 0) std::abort();  // the rest of the run would not be root
  }
  ComoUsuarioComum(const ComoUsuarioComum&) = delete;
  ComoUsuarioComum& operator=(const ComoUsuarioComum&) = delete;
  bool comum() const { return ::geteuid() != 0; }

 private:
  static constexpr uid_t kNobody = 65534;
  bool trocou_;
};

TEST_F(RequisicaoTxt, ADirectoryThatCannotBeReadIsRefusedWithItsMessage) {
  const fs::path fechada = pasta_ / "fechada";
  fs::create_directories(fechada);
  fs::permissions(pasta_, fs::perms::others_exec, fs::perm_options::add);  // the way in stays open
  fs::permissions(fechada, fs::perms::none);
  struct Reabre {  // the folder is removed at the end of the test
    fs::path pasta;
    ~Reabre() { fs::permissions(pasta, fs::perms::owner_all); }
  } reabre{fechada};
  TfrmParamPla& f = abre();
  const ComoUsuarioComum usuario;
  ASSERT_TRUE(usuario.comum()) << "root could not take an unprivileged effective user";
  ASSERT_TRUE(Input::replaceText(*f.medDiretorio, fechada.string()));
  EXPECT_FALSE(Input::focus(*f.dbeArquivo));
  EXPECT_EQ(lastError(), "Diretório sem permissão de leitura.");
}

}  // namespace
}  // namespace pp
