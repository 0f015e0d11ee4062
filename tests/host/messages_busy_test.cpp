// Message tables and the busy animation.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/input.h"
#include "forms/scripted_services.h"
#include "host/consiste.h"
#include "host/messages.h"
#include "host/showavi.h"

namespace pp {
namespace {

TEST(TMessages, GivesTextsByKeyAndShowsThemThroughTheDialogService) {
  ScriptedServices services;
  TMessages msg;
  msg.setName("msgPadrao");
  // The sample mixes a comment line, a blank line and entries of the form key|text. The second
  // argument is the table's file name, which error texts quote.
  msg.loadText("# comentário\nExcl|Confirma a exclusão?\n\nSUCESSO|Exportação realizada com sucesso.\n", "t.msg");
  EXPECT_EQ(msg.msg("Excl"), "Confirma a exclusão?");
  EXPECT_EQ(msg.msg("sucesso"), "Exportação realizada com sucesso.");  // keys ignore case
  // find answers null for a missing key, where msg raises, so it suits keys that may be absent.
  EXPECT_EQ(msg.find("SetPerSistema"), nullptr);

  // The answer must be queued before showMsg runs, because the scripted service hands it out in
  // place of a user's click.
  services.messages().answers.push_back(ModalResult::No);
  EXPECT_EQ(msg.showMsg("Excl", DialogType::Confirmation, DialogButton::Yes | DialogButton::No), ModalResult::No);
  // This stops the test when nothing was asked, as the next lines read the first entry.
  ASSERT_EQ(services.messages().asked.size(), 1u);
  EXPECT_EQ(services.messages().asked[0].text, "Confirma a exclusão?");
  EXPECT_EQ(services.messages().asked[0].type, DialogType::Confirmation);
}

// The failure is a std::logic_error, and its text gives the key, the component's name and the
// loaded file, enough to find the faulty table.
TEST(TMessages, AnUnknownKeyIsAProgrammingErrorNamingKeyAndTable) {
  TMessages msg;
  msg.setName("msgPadrao");
  msg.loadText("A|a\n", "msgPadrao_pla01900.msg");
  try {
    msg.msg("NAO_EXISTE");
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "a chave \"NAO_EXISTE\" não existe na tabela de mensagens msgPadrao (msgPadrao_pla01900.msg)");
  }
  EXPECT_THROW(TMessages().msg("A"), std::logic_error);  // no table loaded
}

// What the host's failures look like when they end a user action: the
// error display shows the text (the last one shown is what tests read), a
// silent stop shows nothing.
TEST(ErrorDisplay, ShowsWhatTheHostsFailuresSayWhenTheyEndAUserAction) {
  ScriptedServices services;
  Application app;
  Form& form = app.createForm<Form>();
  auto* button = new Button(&form);
  button->setParent(&form);
  TMessages msg(&form);
  msg.setName("msgPadrao");
  msg.loadText("A|a\n", "msgPadrao_pla01900.msg");
  form.showForm();
  struct Case {
    std::function<void()> fails;
    const char* shown;  // null: nothing
  } cases[] = {
      {[] { Consiste::MensErro("Nutriente não cadastrado."); }, "Nutriente não cadastrado."},
      {[] { Consiste::MensErro(""); }, nullptr},
      {[&] { msg.msg("NAO_EXISTE"); },
       "a chave \"NAO_EXISTE\" não existe na tabela de mensagens msgPadrao (msgPadrao_pla01900.msg)"},
      {[] { Consiste::CheckResultServ(Variant(), true); }, "O servidor de aplicação não retornou resposta."},
  };
  for (const Case& c : cases) {
    // Clearing the list for each case makes the count of one below belong to this click alone.
    services.errors().errors.clear();
    // The handler is replaced on each turn and runs inside the click, while the case it refers to
    // still exists.
    button->onClick = [&](Control&) { c.fails(); };
    // The click reports false whenever an exception ended its handler, even for the silent stop
    // that displays nothing.
    EXPECT_FALSE(Input::click(*button));
    if (c.shown) {
      ASSERT_EQ(services.errors().errors.size(), 1u);
      EXPECT_EQ(services.errors().errors.back(), c.shown);
    } else {
      EXPECT_TRUE(services.errors().errors.empty());
    }
  }
}

TEST(TMessages, LoadsTheHostsOwnEmbeddedTable) {
  TMessages msg;
  msg.setMessages("msgMensagensPadroes.msg");
  EXPECT_FALSE(msg.msg("Excl").empty());
  EXPECT_FALSE(msg.msg("Canc").empty());
}

// Openings stack up: closing the inner one shows the outer kind and text again, and only the last
// matching close hides the window.
TEST(Showavi, MatchedPairsNestAndAnExtraCloseDoesNothing) {
  ScriptedServices services;
  // Kind 6 without a text of its own falls back to the standard loading text.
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
  // Showing the outer animation again is a new "show" entry, while the surplus close adds none, so
  // there is a single "hide" at the end.
  EXPECT_EQ(services.busy().log,
            (std::vector<std::string>{"show:6:Aguarde, carregando dados...", "show:1:Copiando parâmetros para filiais.",
                                      "show:6:Aguarde, carregando dados...", "hide"}));
}

}  // namespace
}  // namespace pp
