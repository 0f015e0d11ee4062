/*
 * Tests which page of a PageControl or Notebook is active, who may change it and which events that
 * raises. A click through Input::selectTab first brings the focus to the page control, then asks
 * OnChanging, and runs OnChange only if the change is allowed; setActivePage switches without
 * either event. Controls on a page that is not active cannot take the focus. Most checks compare
 * the EventLog, where the order of entries matters, and take() empties it between steps.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/notebook.h"
#include "forms/pagecontrol.h"
#include "recorder.h"

namespace pp::test {
namespace {

// pgcPadrao: tshGeral (edtGeral), tshFilial (edtFilial), tshOculta (hidden tab)
struct Pages : FormFixture {
  EventLog log;
  PageControl& pgc = make<PageControl>(form, form, "pgcPadrao");
  TabSheet& tshGeral = make<TabSheet>(form, pgc, "tshGeral");
  // Members are initialised in the order they are declared, so each sheet must follow pgc and each
  // edit its sheet.
  Edit& edtGeral = make<Edit>(form, tshGeral, "edtGeral");
  TabSheet& tshFilial = make<TabSheet>(form, pgc, "tshFilial");
  Edit& edtFilial = make<Edit>(form, tshFilial, "edtFilial");
  TabSheet& tshOculta = make<TabSheet>(form, pgc, "tshOculta");
  bool allow = true;

  Pages() {
    // Hides only the tab: the sheet still belongs to the page control, and the program can make it
    // active.
    tshOculta.setTabVisible(false);
    for (Control* c : std::initializer_list<Control*>{&pgc, &tshGeral, &edtGeral, &tshFilial, &edtFilial})
      log.watchFocus(*c);
    // OnChanging runs while the old page is still active and OnChange after the switch, so
    // activePage() names the page being left in the first and the new one in the second.
    pgc.onChanging = [this](Control&, bool& a) {
      log.add("changing:" + pgc.activePage()->name());
      a = allow;
    };
    pgc.onChange = [this](Control&) { log.add("change:" + pgc.activePage()->name()); };
  }
};

TEST(PageControl, TheFirstSheetIsActiveAndOnlyItsControlsCanTakeTheFocus) {
  Pages t;
  EXPECT_EQ(t.pgc.activePage(), &t.tshGeral);
  EXPECT_TRUE(t.edtGeral.canFocus());
  EXPECT_FALSE(t.edtFilial.canFocus());
  // Two tabs for three sheets, since tshOculta's is hidden.
  EXPECT_EQ(t.pgc.visibleTabs().size(), 2u);
  EXPECT_EQ(t.tshFilial.pageIndex(), 1);
}

TEST(PageControl, AClickOnATabFocusesThePageControlAsksOnChangingAndChanges) {
  Pages t;
  ASSERT_TRUE(Input::focus(t.edtGeral));
  t.log.take();
  // The focus never leaves the page control, so it neither exits nor enters.
  EXPECT_TRUE(Input::selectTab(t.pgc, t.tshFilial));
  // The focus moves up from the edit to the page control before OnChanging is asked, so the exits
  // come first and run from the inner control outwards.
  EXPECT_EQ(t.log.take(), "exit:edtGeral;exit:tshGeral;changing:tshGeral;change:tshFilial");
  EXPECT_EQ(t.pgc.activePage(), &t.tshFilial);
  EXPECT_TRUE(t.pgc.focused());
  EXPECT_TRUE(Input::focus(t.edtFilial));
  EXPECT_EQ(t.log.take(), "enter:tshFilial;enter:edtFilial");
  // From outside, the click enters the page control first.
  Edit& outside = make<Edit>(t.form, t.form, "outside");
  ASSERT_TRUE(Input::focus(outside));
  t.log.take();
  EXPECT_TRUE(Input::selectTab(t.pgc, t.tshGeral));
  EXPECT_EQ(t.log.take(), "enter:pgcPadrao;changing:tshFilial;change:tshGeral");
}

TEST(PageControl, OnChangingVetoesTheChange) {
  Pages t;
  t.allow = false;
  EXPECT_FALSE(Input::selectTab(t.pgc, t.tshFilial));
  // The veto stops the page change but not the focus, which the click has already moved to the
  // page control.
  EXPECT_EQ(t.log.take(), "enter:pgcPadrao;changing:tshGeral");
  EXPECT_EQ(t.pgc.activePage(), &t.tshGeral);

  // An error raised while changing also refuses, and is shown.
  t.pgc.onChanging = [](Control&, bool&) { throw Error("Filial não cadastrada."); };
  EXPECT_FALSE(Input::selectTab(t.pgc, t.tshFilial));
  EXPECT_EQ(t.pgc.activePage(), &t.tshGeral);
  EXPECT_EQ(t.errors(), std::vector<std::string>{"Filial não cadastrada."});
  // Empty because the page control already has the focus and the handler that throws has replaced
  // the one that logs.
  EXPECT_EQ(t.log.take(), "");
}

TEST(PageControl, DisabledAndHiddenTabsRefuseTheClickWithoutEvents) {
  Pages t;
  t.tshFilial.setEnabled(false);
  EXPECT_FALSE(Input::selectTab(t.pgc, t.tshFilial));
  EXPECT_FALSE(Input::selectTab(t.pgc, t.tshOculta));
  EXPECT_EQ(t.log.take(), "");
  EXPECT_EQ(t.pgc.activePage(), &t.tshGeral);
  // The program may still show any sheet, without events.
  t.pgc.setActivePage(&t.tshOculta);
  EXPECT_EQ(t.pgc.activePage(), &t.tshOculta);
  EXPECT_EQ(t.log.take(), "");
}

TEST(PageControl, ArrowsOnTheFocusedPageControlStepThroughTheUsableTabs) {
  Pages t;
  // Makes four sheets, of which only the first and the last are usable. Right goes from index 0 to
  // 3 and then wraps to 0, and left wraps back to 3.
  TabSheet& tshMais = make<TabSheet>(t.form, t.pgc, "tshMais");
  t.tshFilial.setEnabled(false);
  ASSERT_TRUE(Input::focus(t.pgc));
  Input::press(keys::right);  // past the disabled and the hidden sheet
  EXPECT_EQ(t.pgc.activePage(), &tshMais);
  Input::press(keys::right);  // wraps around
  EXPECT_EQ(t.pgc.activePage(), &t.tshGeral);
  Input::press(keys::left);
  EXPECT_EQ(t.pgc.activePage(), &tshMais);
}

TEST(PageControl, ChangingThePageByProgramMovesAFocusInsideItToThePageControl) {
  Pages t;
  ASSERT_TRUE(Input::focus(t.edtGeral));
  t.log.take();
  t.pgc.setActivePage(&t.tshFilial);
  // The page control already contained the focus, so it logs no enter of its own, and a change by
  // program logs no changing or change.
  EXPECT_EQ(t.log.take(), "exit:edtGeral;exit:tshGeral");
  EXPECT_TRUE(t.pgc.focused());
}

TEST(PageControl, ASheetsEnterAndExitRunWhenTheFocusCrossesIt) {
  Pages t;
  // edtFilial can take the focus only once its sheet is active. Enter events then run from the
  // outermost container inwards, and exits in the reverse order.
  t.pgc.setActivePage(&t.tshFilial);
  ASSERT_TRUE(Input::focus(t.edtFilial));
  EXPECT_EQ(t.log.take(), "enter:pgcPadrao;enter:tshFilial;enter:edtFilial");
  Edit& outside = make<Edit>(t.form, t.form, "outside");
  ASSERT_TRUE(Input::focus(outside));
  EXPECT_EQ(t.log.take(), "exit:edtFilial;exit:tshFilial;exit:pgcPadrao");
}

TEST(Notebook, ShowsOnePageChosenByName) {
  FormFixture t;
  Notebook& nbk = make<Notebook>(t.form, t.form, "nbkServico");
  NotebookPage& def = nbk.addPage("Default");
  NotebookPage& reti = nbk.addPage("RetiAuto");
  // Placed on the second page, so it can take the focus only after "RetiAuto" is chosen.
  Edit& e = make<Edit>(t.form, reti, "edtReti");
  EXPECT_EQ(nbk.activePage(), "Default");
  EXPECT_TRUE(def.showing());
  EXPECT_FALSE(e.canFocus());
  nbk.setActivePage("RetiAuto");
  EXPECT_EQ(nbk.pageIndex(), 1);
  EXPECT_TRUE(e.canFocus());
  // An unknown name raises an Error.
  EXPECT_THROW(nbk.setActivePage("Nenhuma"), Error);
}

}  // namespace
}  // namespace pp::test
