// Typing on the screen as a user does right after alter: the box the focus
// went to shows its text selected, and what is typed replaces it.
#include <gtest/gtest.h>

#include <string>

#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/records_fixture.h"

namespace pp {
namespace {

class Typing : public test::RecordsTest {};

// Alter chosen with the tab's page control focused: the focus goes to the
// tab's first box, a masked nutrient code on "Cardápio", a plain group code
// full to its length on "Grupo de Operadores".
TEST_F(Typing, AfterAlterTheSelectedTextIsWhatTypingReplaces) {
  struct Case {
    const char* tab;
    MenuItem* TfrmParamPla::*menu;
  };
  const Case cases[] = {{"Cardápio", &TfrmParamPla::mnuCardapio},
                        {"Grupo de Operadores", &TfrmParamPla::mnuGrupoOperador}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    TfrmParamPla& f = open();
    ASSERT_TRUE(Input::clickMenu(*(f.*c.menu))) << lastError();
    ASSERT_TRUE(Input::click(*f.pgcPlanejGeral)) << lastError();
    ASSERT_TRUE(altera()) << lastError();
    auto* edit = dynamic_cast<Edit*>(f.activeControl());
    ASSERT_NE(edit, nullptr);
    const std::string shown = edit->editText();
    EXPECT_EQ(edit->selText(), shown);
    EXPECT_TRUE(Input::typeText("9"));
    EXPECT_EQ(edit->text(), "9");
    ASSERT_TRUE(cancela()) << lastError();
    ASSERT_TRUE(Input::closeForm(f));
  }
}

}  // namespace
}  // namespace pp
