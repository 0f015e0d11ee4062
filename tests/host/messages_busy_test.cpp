// Message tables and the busy animation.
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/scripted_services.h"
#include "host/messages.h"
#include "host/showavi.h"

namespace pp {
namespace {

TEST(TMessages, GivesTextsByKeyAndShowsThemThroughTheDialogService) {
  ScriptedServices services;
  TMessages msg;
  msg.setName("msgPadrao");
  msg.loadText("# comentário\nExcl|Confirma a exclusão?\n\nSUCESSO|Exportação realizada com sucesso.\n", "t.msg");
  EXPECT_EQ(msg.msg("Excl"), "Confirma a exclusão?");
  EXPECT_EQ(msg.msg("sucesso"), "Exportação realizada com sucesso.");  // keys ignore case
  EXPECT_EQ(msg.find("SetPerSistema"), nullptr);

  services.messages().answers.push_back(ModalResult::No);
  EXPECT_EQ(msg.showMsg("Excl", DialogType::Confirmation, DialogButton::Yes | DialogButton::No), ModalResult::No);
  ASSERT_EQ(services.messages().asked.size(), 1u);
  EXPECT_EQ(services.messages().asked[0].text, "Confirma a exclusão?");
  EXPECT_EQ(services.messages().asked[0].type, DialogType::Confirmation);
}

TEST(TMessages, AnUnknownKeyIsAProgrammingErrorNamingKeyAndTable) {
  TMessages msg;
  msg.setName("msgPadrao");
  msg.loadText("A|a\n", "msgPadrao_pla01900.msg");
  try {
    msg.msg("NAO_EXISTE");
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "a chave \"NAO_EXISTE\" não existe na tabela de mensagens msgPadrao (msgPadrao_pla01900.msg)");
  }
  EXPECT_THROW(TMessages().msg("A"), std::logic_error);  // no table loaded
}

TEST(TMessages, LoadsTheHostsOwnEmbeddedTable) {
  TMessages msg;
  msg.setMessages("msgMensagensPadroes.msg");
  EXPECT_FALSE(msg.msg("Excl").empty());
  EXPECT_FALSE(msg.msg("Canc").empty());
}

TEST(Showavi, MatchedPairsNestAndAnExtraCloseDoesNothing) {
  ScriptedServices services;
  Showavi::ActiveShowAvi(nullptr, 6);
  EXPECT_TRUE(Showavi::IsActive());
  EXPECT_EQ(Showavi::CurrentText(), "Aguarde, carregando dados...");
  Showavi::ActiveShowAvi(nullptr, 1, "Copiando parâmetros para filiais.");
  EXPECT_EQ(Showavi::CurrentKind(), 1);
  EXPECT_EQ(Showavi::CurrentText(), "Copiando parâmetros para filiais.");
  Showavi::DeactiveShowAvi();
  EXPECT_TRUE(services.busy().visible);  // the outer animation is back
  EXPECT_EQ(Showavi::CurrentKind(), 6);
  Showavi::DeactiveShowAvi();
  Showavi::DeactiveShowAvi();  // an error path closing twice
  EXPECT_FALSE(Showavi::IsActive());
  EXPECT_FALSE(services.busy().visible);
  EXPECT_EQ(services.busy().log,
            (std::vector<std::string>{"show:6:Aguarde, carregando dados...", "show:1:Copiando parâmetros para filiais.",
                                      "show:6:Aguarde, carregando dados...", "hide"}));
}

}  // namespace
}  // namespace pp
