// Every group and panel of both forms holds its children whole, as each
// host module lays the screen out: no visible child reaches past its
// group's or panel's edges (a cut caption or frame).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comparacao/Cli_pla01903.h"
#include "export/Cli_pla01901.h"
#include "forms/control.h"
#include "forms/input.h"
#include "forms/panels.h"
#include "forms/radiogroup.h"
#include "historico/Cli_pla01902.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

bool holdsWhole(const Control& c) {
  return dynamic_cast<const GroupBox*>(&c) || dynamic_cast<const Panel*>(&c) || dynamic_cast<const RadioGroup*>(&c);
}

// A child partly inside its parent: the part outside is cut away. One
// wholly outside is not shown at all (in modules 56 and 76 the group
// "Cores do Cardápio" is made too low for its fourth colour, which is so
// left out).
bool cut(const Control& c, const Control& parent) {
  const int right = c.left() + c.width(), bottom = c.top() + c.height();
  const bool inside = c.left() >= 0 && c.top() >= 0 && right <= parent.width() && bottom <= parent.height();
  const bool outside = right <= 0 || bottom <= 0 || c.left() >= parent.width() || c.top() >= parent.height();
  return !inside && !outside;
}

// "grbCorLinhaCar (254x89): pnlCorCardEsp 12,70 230x22" for each child
// that is cut.
void collectOverflows(const WinControl& parent, std::vector<std::string>& out) {
  // Containers hidden now (the branch's pages before a branch is chosen)
  // are looked into as well; hidden children are not shown, so they fit.
  for (const Control* c : parent.controls()) {
    if (c->visible() && holdsWhole(parent) && c->align() == Align::None && parent.width() > 0 && parent.height() > 0 &&
        cut(*c, parent))
      out.push_back(parent.name() + " (" + std::to_string(parent.width()) + "x" + std::to_string(parent.height()) +
                    "): " + c->name() + " " + std::to_string(c->left()) + "," + std::to_string(c->top()) + " " +
                    std::to_string(c->width()) + "x" + std::to_string(c->height()));
    if (const auto* win = dynamic_cast<const WinControl*>(c)) collectOverflows(*win, out);
  }
}

class LayoutFit : public test::ScreenTest {};

TEST_F(LayoutFit, NoChildReachesPastItsGroupOrPanelInAnyHostModule) {
  struct Case {
    int module;
    const char* cardPadr;  // IDUTCARDPADR of the general record
  };
  for (const Case c : {Case{43, "N"}, Case{27, "D"}, Case{27, "N"}, Case{56, "N"}, Case{76, "N"}}) {
    SCOPED_TRACE(std::to_string(c.module) + " " + c.cardPadr);
    sql(std::string("UPDATE PARAMGERAL SET IDUTCARDPADR = '") + c.cardPadr + "'");
    session().moduloAtiv = c.module;
    TfrmParamPla& f = open();
    std::vector<std::string> overflows;
    collectOverflows(f, overflows);
    TfrmExpParam& exp = app().createForm<TfrmExpParam>();
    collectOverflows(exp, overflows);
    exp.release();
    TfrmHistorico& historico = app().createForm<TfrmHistorico>();
    collectOverflows(historico, overflows);
    historico.release();
    TfrmComparaFiliais& comparacao = app().createForm<TfrmComparaFiliais>();
    collectOverflows(comparacao, overflows);
    comparacao.release();
    EXPECT_EQ(overflows, std::vector<std::string>{});
    ASSERT_TRUE(Input::closeForm(f));
  }
}

}  // namespace
}  // namespace pp
