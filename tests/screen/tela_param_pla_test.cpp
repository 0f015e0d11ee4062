// Every tab sheet of both pages reaches the shell through its own tab
// class, in page order, with the menu item that selects it.
#include <gtest/gtest.h>

#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

class ScreenTabs : public test::ScreenTest {};

TEST_F(ScreenTabs, EverySheetHasItsTabInPageOrder) {
  TfrmParamPla& f = open();
  std::vector<TabSheet*> sheets = f.pgcPlanejGeral->pages();
  for (TabSheet* s : f.pgcPlanejFili->pages()) sheets.push_back(s);
  ASSERT_EQ(f.abas().size(), sheets.size());
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const AbaParamPla& aba = *f.abas()[i];
    EXPECT_EQ(&aba.folha(), sheets[i]) << sheets[i]->name();
    EXPECT_EQ(aba.geral(), i < f.pgcPlanejGeral->pages().size()) << sheets[i]->name();
    EXPECT_EQ(f.aba(sheets[i]), &aba);
  }
  EXPECT_EQ(f.aba(f.tshCardapio)->itemMenu(), f.mnuCardapio);
  EXPECT_EQ(f.aba(f.tshRISL)->itemMenu(), f.mnuMetas);
  EXPECT_EQ(f.aba(f.tshProducaoDistribucao)->itemMenu(), nullptr);  // the one tab without a menu item
}

}  // namespace
}  // namespace pp
