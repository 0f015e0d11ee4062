// Closing the screen with an edit pending asks whether to save: Sim saves
// and closes (or stays when the save is refused), Não drops the edit and
// closes, Cancelar stays with the typed text. Nothing pending: no question.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "forms/db/db_controls.h"
#include "forms/input.h"
#include "forms/scripted_services.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/records_fixture.h"

namespace pp {
namespace {

class Closing : public test::RecordsTest {
 protected:
  std::string diasBloqueados() { return cell("SELECT QTDIABLOQCAR FROM PARAMGERAL"); }
  // Tab "Cardápio" in editing with the blocked days typed.
  TfrmParamPla& editaDias(const std::string& dias) {
    TfrmParamPla& f = open();
    EXPECT_TRUE(altera()) << lastError();
    EXPECT_TRUE(Input::replaceText(*f.dbeBloqAlt, dias));
    return f;
  }
  const std::vector<ScriptedMessageDialog::Asked>& asked() { return services().messages().asked; }
};

TEST_F(Closing, CancelarStaysWithTheTypedText) {
  const std::string before = diasBloqueados();
  TfrmParamPla& f = editaDias("7");
  Input::answerNext(ModalResult::Cancel);
  EXPECT_FALSE(Input::closeForm(f));
  ASSERT_EQ(asked().size(), 1u);
  EXPECT_EQ(asked().back().text, "Deseja gravar as alterações?");
  EXPECT_EQ(asked().back().buttons, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
  EXPECT_TRUE(f.visible());
  EXPECT_TRUE(f.cdsParamGeral->editing());
  EXPECT_EQ(f.dbeBloqAlt->text(), "7");
  EXPECT_EQ(diasBloqueados(), before);
  EXPECT_TRUE(errors().empty());
}

TEST_F(Closing, NaoDropsTheEditAndCloses) {
  const std::string before = diasBloqueados();
  TfrmParamPla& f = editaDias("7");
  Input::answerNext(ModalResult::No);
  EXPECT_TRUE(Input::closeForm(f));
  EXPECT_EQ(frmParamPla, nullptr);
  EXPECT_EQ(diasBloqueados(), before);
}

TEST_F(Closing, SimSavesAndClosesOrStaysWhenTheSaveIsRefused) {
  TfrmParamPla& f = editaDias("7");
  ASSERT_TRUE(Input::replaceText(*f.dbeCdCarboi, "001"));
  ASSERT_TRUE(Input::replaceText(*f.dbeCdProteinas, "001"));
  Input::answerNext(ModalResult::Yes);
  EXPECT_FALSE(Input::closeForm(f));
  EXPECT_EQ(lastError(), "Códigos não podem ser iguais.");
  EXPECT_TRUE(f.visible());
  EXPECT_TRUE(f.cdsParamGeral->editing());
  ASSERT_TRUE(Input::replaceText(*f.dbeCdProteinas, "002"));
  Input::answerNext(ModalResult::Yes);
  EXPECT_TRUE(Input::closeForm(f)) << lastError();
  EXPECT_EQ(frmParamPla, nullptr);
  EXPECT_EQ(diasBloqueados(), "7");
}

TEST_F(Closing, NothingPendingClosesWithoutAQuestion) {
  TfrmParamPla& f = open();
  EXPECT_TRUE(Input::closeForm(f));
  EXPECT_TRUE(asked().empty());
  EXPECT_EQ(frmParamPla, nullptr);
}

}  // namespace
}  // namespace pp
