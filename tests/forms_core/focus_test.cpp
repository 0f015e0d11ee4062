/*
 * Checks how the focus moves through nested containers: which enter and exit events run, in what
 * order, and where the focus ends when a handler fails, redirects it or changes the controls.
 * FocusTree builds a small form and logs the events of its controls; a test moves the focus, then
 * takes the log as one string and compares it with the expected chain. Taking the log also empties
 * it, so tests discard the entries of their set-up before the step they examine. Errors raised in
 * handlers are read from the fixture's error list.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "forms/buttons.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/panels.h"
#include "recorder.h"

namespace pp::test {
namespace {

// frmTest
//   pnlA: edit1, grbInner: edit3
//   pnlB: edit2
struct FocusTree : FormFixture {
  EventLog log;
  // Members are initialised in the order written, so each container must stand before the controls
  // placed in it.
  Panel& pnlA = make<Panel>(form, form, "pnlA");
  Edit& edit1 = make<Edit>(form, pnlA, "edit1");
  GroupBox& grbInner = make<GroupBox>(form, pnlA, "grbInner");
  Edit& edit3 = make<Edit>(form, grbInner, "edit3");
  Panel& pnlB = make<Panel>(form, form, "pnlB");
  Edit& edit2 = make<Edit>(form, pnlB, "edit2");

  FocusTree() {
    // Logging sits in the controls' own onEnter and onExit. A test that assigns one of these
    // replaces the logging and must add the entry itself if it wants one.
    for (Control* c : std::initializer_list<Control*>{&pnlA, &edit1, &grbInner, &edit3, &pnlB, &edit2})
      log.watchFocus(*c);
  }
};

TEST(Focus, ChainsRunExitsInnermostFirstThenEntersOutermostFirst) {
  FocusTree t;
  struct Case {
    Edit* target;
    const char* chain;
  };
  // The cases share one tree, so each starts where the last one ended. Only containers not common
  // to both ends take part: from edit3 to edit1 the chain exits grbInner but leaves pnlA alone, as
  // it holds both.
  const Case cases[] = {
      {&t.edit1, "enter:pnlA;enter:edit1"},
      {&t.edit2, "exit:edit1;exit:pnlA;enter:pnlB;enter:edit2"},
      {&t.edit3, "exit:edit2;exit:pnlB;enter:pnlA;enter:grbInner;enter:edit3"},
      {&t.edit1, "exit:edit3;exit:grbInner;enter:edit1"},
      {&t.edit1, ""},  // already focused: nothing runs
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Input::focus(*c.target));
    EXPECT_EQ(t.log.take(), c.chain) << c.target->name();
    EXPECT_TRUE(c.target->focused());
    EXPECT_EQ(t.form.activeControl(), c.target);
  }
}

TEST(Focus, TheTargetCountsAsFocusedWhileTheEventsRun) {
  FocusTree t;
  ASSERT_TRUE(Input::focus(t.edit1));
  std::string seen;
  // Notes, for the control whose event runs, whether edit2 already counts as focused; even edit1's
  // exit must see it so.
  auto look = [&](Control& c) { seen += c.name() + (t.edit2.focused() ? ":edit2;" : ":other;"); };
  t.edit1.onExit = look;
  t.pnlB.onEnter = look;
  ASSERT_TRUE(Input::focus(t.edit2));
  EXPECT_EQ(seen, "edit1:edit2;pnlB:edit2;");
  // A refused move gives the focus back.
  t.edit2.onExit = [](Control&) { throw Error("x"); };
  // edit2 counted as losing the focus while its exit ran; the error must undo that.
  EXPECT_FALSE(Input::focus(t.edit1));
  EXPECT_EQ(t.form.activeControl(), &t.edit2);
}

TEST(Focus, DisabledOrInvisibleTargetsAndTheirContainersRefuseTheFocus) {
  FocusTree t;
  ASSERT_TRUE(Input::focus(t.edit1));
  // Drops the entries of the first move, so the empty log checked at the end speaks for the
  // refused moves alone.
  t.log.take();

  t.edit2.setEnabled(false);
  EXPECT_FALSE(t.edit2.canFocus());
  EXPECT_FALSE(Input::focus(t.edit2));
  t.edit2.setEnabled(true);
  t.pnlB.setEnabled(false);  // the own flag stays on, but it cannot be used
  EXPECT_TRUE(t.edit2.enabled());
  EXPECT_FALSE(t.edit2.effectiveEnabled());
  EXPECT_FALSE(Input::focus(t.edit2));
  t.pnlB.setEnabled(true);
  t.pnlB.setVisible(false);
  EXPECT_FALSE(Input::focus(t.edit2));
  // The program's setFocus throws where the user's attempt just returns false.
  EXPECT_THROW(t.edit2.setFocus(), Error);

  EXPECT_EQ(t.log.take(), "");
  EXPECT_EQ(t.form.activeControl(), &t.edit1);
  EXPECT_TRUE(t.errors().empty());  // a refused click shows nothing
}

TEST(Focus, AnErrorInAnyHandlerKeepsTheFocusAndReachesTheErrorDisplay) {
  // The four names are the steps of the move from edit1 to edit2 in order: two exits, then two
  // enters. Whichever fails, edit1 must keep the focus.
  for (const char* failing : {"edit1", "pnlA", "pnlB", "edit2"}) {
    FocusTree t;
    // The move to edit1 comes before the failing handler is set, or entering the controls could
    // already log or fail.
    ASSERT_TRUE(Input::focus(t.edit1));
    t.log.take();
    Control& c = *dynamic_cast<Control*>(t.form.findComponent(failing));
    auto fail = [&t, failing](Control&) {
      t.log.add(std::string("fail:") + failing);
      throw Error(std::string("falhou ") + failing);
    };
    if (c.name().rfind("edit1", 0) == 0 || c.name() == "pnlA")
      c.onExit = fail;
    else
      c.onEnter = fail;

    EXPECT_FALSE(Input::focus(t.edit2));
    EXPECT_EQ(t.form.activeControl(), &t.edit1) << failing;
    // Exactly one error must be shown, and the size is asserted before element 0 is read.
    ASSERT_EQ(t.errors().size(), 1u);
    EXPECT_EQ(t.errors()[0], std::string("falhou ") + failing);
  }
}

TEST(Focus, TheRestOfTheChainAfterAFailureIsNotRun) {
  FocusTree t;
  ASSERT_TRUE(Input::focus(t.edit1));
  t.log.take();
  // This handler takes the place of the logging one, so it writes its own entry before it raises;
  // pnlB and edit2 must then stay unentered.
  t.pnlA.onExit = [&](Control&) {
    t.log.add("exit:pnlA");
    throw Error("x");
  };
  EXPECT_FALSE(Input::focus(t.edit2));
  EXPECT_EQ(t.log.take(), "exit:edit1;exit:pnlA");
  // The next try starts again from edit1.
  t.log.watchFocus(t.pnlA);
  // With the logging handler back on pnlA, the same move succeeds and exits edit1 a second time,
  // since the failed try left it focused.
  EXPECT_TRUE(Input::focus(t.edit2));
  EXPECT_EQ(t.log.take(), "exit:edit1;exit:pnlA;enter:pnlB;enter:edit2");
}

TEST(Focus, AbortInAHandlerRefusesTheMoveSilently) {
  FocusTree t;
  ASSERT_TRUE(Input::focus(t.edit1));
  // Abort refuses the move like any other exception, but adds nothing to the error list.
  t.edit1.onExit = [](Control&) { throw Abort(); };
  EXPECT_FALSE(Input::focus(t.edit2));
  EXPECT_TRUE(t.edit1.focused());
  EXPECT_TRUE(t.errors().empty());
}

TEST(Focus, AValidationThatRefocusesAndRaisesLeavesTheFocusOnTheOffendingControl) {
  FocusTree t;
  ASSERT_TRUE(Input::focus(t.edit1));
  t.log.take();
  t.edit1.onExit = [&](Control&) {
    t.log.add("exit:edit1");
    // The call asks for the control that is being left. It must not start another round of exits,
    // so "exit:edit1" appears once, and the error after it still refuses the move.
    t.edit1.setFocus();
    throw Error("Filial deve ser informada.");
  };
  EXPECT_FALSE(Input::focus(t.edit3));
  EXPECT_EQ(t.log.take(), "exit:edit1");
  EXPECT_TRUE(t.edit1.focused());
  EXPECT_EQ(t.errors(), std::vector<std::string>{"Filial deve ser informada."});
}

TEST(Focus, AHandlerThatMovesTheFocusEndsTheInterruptedChain) {
  FocusTree t;
  ASSERT_TRUE(Input::focus(t.edit1));
  t.log.take();
  // Entering pnlB sends the focus to edit3 instead of edit2.
  t.pnlB.onEnter = [&](Control&) {
    t.log.add("enter:pnlB");
    t.edit3.setFocus();
  };
  // Carried out: the screen passed the focus on, as it meant to.
  EXPECT_TRUE(Input::focus(t.edit2));
  EXPECT_TRUE(t.errors().empty());
  // pnlB had been entered, so the redirect exits it before pnlA is entered again. edit2 was never
  // entered and has no entry.
  EXPECT_EQ(t.log.take(), "exit:edit1;exit:pnlA;enter:pnlB;exit:pnlB;enter:pnlA;enter:grbInner;enter:edit3");
  EXPECT_TRUE(t.edit3.focused());
  EXPECT_FALSE(t.edit2.focused());
}

// A container's OnEnter sends the focus on to a control of another panel
// (as the screen's branch filter does) and that redirect fails: the user's
// move fails as a whole, the focus goes back where it was, and every
// control entered on the way is exited again.
TEST(Focus, AFailingRedirectRestoresTheFocusWithEntersAndExitsPaired) {
  struct Case {
    const char* failing;  // the control whose handler raises
    bool onExit;
    bool redirect;  // pnlB's OnEnter sends the focus on to edit4
    const char* chain;
  };
  // A control whose own enter fails is not exited, but containers entered before it are. With
  // edit4 failing, pnlC gets its exit; with pnlC failing, only pnlB does. The return to edit1 runs
  // no enter events, so no chain ends with one.
  const Case cases[] = {
      {"edit4", false, true, "exit:edit1;exit:pnlA;enter:pnlB;exit:pnlB;enter:pnlC;fail:edit4;exit:pnlC"},
      {"pnlC", false, true, "exit:edit1;exit:pnlA;enter:pnlB;exit:pnlB;fail:pnlC"},
      {"pnlB", true, true, "exit:edit1;exit:pnlA;enter:pnlB;fail:pnlB"},
      // Without a redirect the container entered on the way is exited again.
      {"edit2", false, false, "exit:edit1;exit:pnlA;enter:pnlB;fail:edit2;exit:pnlB"},
  };
  for (const Case& c : cases) {
    FocusTree t;
    // pnlC and edit4 are not part of FocusTree, so they need their logging set here.
    Panel& pnlC = make<Panel>(t.form, t.form, "pnlC");
    Edit& edit4 = make<Edit>(t.form, pnlC, "edit4");
    t.log.watchFocus(pnlC);
    t.log.watchFocus(edit4);
    ASSERT_TRUE(Input::focus(t.edit1));
    t.log.take();
    // Set after edit1 has the focus; the failing handler below goes to another event or control,
    // so both stay in place.
    t.pnlB.onEnter = [&](Control&) {
      t.log.add("enter:pnlB");
      if (c.redirect) edit4.setFocus();
    };
    Control& failing = *dynamic_cast<Control*>(t.form.findComponent(c.failing));
    auto fail = [&t, &c](Control&) {
      t.log.add(std::string("fail:") + c.failing);
      throw Error("Código inválido.");
    };
    (c.onExit ? failing.onExit : failing.onEnter) = fail;

    EXPECT_FALSE(Input::focus(t.edit2)) << c.failing;
    EXPECT_EQ(t.log.take(), c.chain) << c.failing;
    EXPECT_EQ(t.form.activeControl(), &t.edit1) << c.failing;
    EXPECT_EQ(t.errors(), std::vector<std::string>{"Código inválido."}) << c.failing;
    // The next move starts from edit1 again: nothing else is exited.
    ASSERT_TRUE(Input::focus(t.edit3));
    // pnlA must not be entered again: after the failure it still counts as entered, although its
    // exit ran on the way out.
    EXPECT_EQ(t.log.take(), "exit:edit1;enter:grbInner;enter:edit3") << c.failing;
  }
}

TEST(Focus, AnExitHandlerRedirectingTheFocusDoesNotRunItsOwnExitAgain) {
  FocusTree t;
  ASSERT_TRUE(Input::focus(t.edit1));
  t.log.take();
  t.edit1.onExit = [&](Control&) {
    t.log.add("exit:edit1");
    // edit1's exit is already running when the focus is redirected, so it is not run again. pnlA
    // holds both edit1 and edit3 and is neither exited nor entered.
    t.edit3.setFocus();
  };
  EXPECT_TRUE(Input::focus(t.edit2));  // the focus left edit1: carried out
  EXPECT_EQ(t.log.take(), "exit:edit1;enter:grbInner;enter:edit3");
  EXPECT_TRUE(t.edit3.focused());
}

// An exit handler that keeps the focus (a rule putting it back, silently)
// refuses the move, and says so.
TEST(Focus, AnExitHandlerKeepingTheFocusRefusesTheMove) {
  FocusTree t;
  ASSERT_TRUE(Input::focus(t.edit1));
  // Unlike the validation above, this handler raises nothing. The refusal can therefore be told
  // only from the return value and lastRefusal().
  t.edit1.onExit = [&](Control&) { t.edit1.setFocus(); };
  EXPECT_FALSE(Input::focus(t.edit2));
  EXPECT_EQ(Input::lastRefusal(), Refusal::FocusKept);
  EXPECT_TRUE(t.edit1.focused());
  EXPECT_TRUE(t.errors().empty());
}

TEST(Focus, HidingOrDisablingTheFocusedControlMovesTheFocusOnInTabOrder) {
  FocusTree t;
  ASSERT_TRUE(Input::focus(t.edit1));
  t.log.take();
  struct Case {
    Control* changed;
    bool hide;  // else disable
    Control* focus;
    const char* chain;
  };
  // Each case builds on the one before. With edit1 disabled, the focus goes to edit3; hiding pnlA
  // takes edit3 away too and leaves edit2; disabling edit2 leaves no candidate, so both of its
  // exits run and nothing is entered.
  const Case cases[] = {
      {&t.edit1, false, &t.edit3, "exit:edit1;enter:grbInner;enter:edit3"},
      {&t.pnlA, true, &t.edit2, "exit:edit3;exit:grbInner;exit:pnlA;enter:pnlB;enter:edit2"},
      {&t.edit2, false, nullptr, "exit:edit2;exit:pnlB"},  // nothing left: the form has no focus
  };
  for (const Case& c : cases) {
    if (c.hide)
      c.changed->setVisible(false);
    else
      c.changed->setEnabled(false);
    EXPECT_EQ(t.log.take(), c.chain) << c.changed->name();
    EXPECT_EQ(t.form.activeControl(), c.focus) << c.changed->name();
  }
  // The search wraps around to the start of the tab order.
  t.pnlA.setVisible(true);
  // edit2 was disabled by the last case and must be usable again before it can take the focus.
  t.edit2.setEnabled(true);
  ASSERT_TRUE(Input::focus(t.edit2));
  t.log.take();
  t.pnlB.setEnabled(false);
  EXPECT_EQ(t.log.take(), "exit:edit2;exit:pnlB;enter:pnlA;enter:grbInner;enter:edit3");  // edit1 is still disabled
  EXPECT_TRUE(t.errors().empty());
}

TEST(Focus, DuringAUserActionTheFocusComesBackOnlyWhenTheActionIsOver) {
  FocusTree t;
  // A speed button does not take the focus when clicked, so edit1 is still focused when the
  // handler starts.
  auto& sbt = make<SpeedButton>(t.form, t.form, "sbtAlterar");
  struct Case {
    const char* name;
    std::function<void()> handler;
    Control* focus;
    const char* chain;
  };
  // The focus leaves a disabled control at once, but a new place is sought only after the handler
  // ends. That is why the first chain never touches edit3, and why the second enters pnlA and
  // edit1 again after exiting them.
  const Case cases[] = {
      {"a run of controls disabled: the focus skips them all",
       [&] {
         t.edit1.setEnabled(false);
         EXPECT_EQ(t.form.activeControl(), nullptr);  // left at once
         t.edit3.setEnabled(false);
       },
       &t.edit2, "exit:edit1;exit:pnlA;enter:pnlB;enter:edit2"},
      {"disabled and enabled again: the focus returns",
       [&] {
         t.edit1.setEnabled(false);
         t.edit1.setEnabled(true);
       },
       &t.edit1, "exit:edit1;exit:pnlA;enter:pnlA;enter:edit1"},
      {"the handler focuses a control itself",
       [&] {
         t.pnlA.setVisible(false);
         t.edit2.setFocus();
       },
       &t.edit2, "exit:edit1;exit:pnlA;enter:pnlB;enter:edit2"},
  };
  for (const Case& c : cases) {
    // The earlier cases leave controls disabled or hidden, so all three are restored before edit1
    // is focused.
    for (Control* x : std::initializer_list<Control*>{&t.pnlA, &t.edit1, &t.edit3}) {
      x->setVisible(true);
      x->setEnabled(true);
    }
    ASSERT_TRUE(Input::focus(t.edit1));
    t.log.take();
    sbt.onClick = [&](Control&) { c.handler(); };
    EXPECT_TRUE(Input::click(sbt));
    EXPECT_EQ(t.form.activeControl(), c.focus) << c.name;
    EXPECT_EQ(t.log.take(), c.chain) << c.name;
  }
}

TEST(Focus, AnErrorWhileTheFocusMovesOffAHiddenControlIsShownAndClearsTheFocus) {
  FocusTree t;
  ASSERT_TRUE(Input::focus(t.edit2));
  t.edit2.onExit = [](Control&) { throw Error("Código inválido."); };
  t.pnlB.setVisible(false);
  // A hidden control cannot keep the focus, so the failing exit does not put it back as a refused
  // move would; the form is left without a focused control.
  EXPECT_EQ(t.form.activeControl(), nullptr);
  EXPECT_EQ(t.errors(), std::vector<std::string>{"Código inválido."});
}

TEST(Focus, FreeingTheFocusedControlDropsTheFocusWithoutEvents) {
  FocusTree t;
  ASSERT_TRUE(Input::focus(t.edit2));
  t.log.take();
  // From here on t.edit2 refers to a destroyed object, so the rest of the test uses edit1 alone.
  delete &t.edit2;
  EXPECT_EQ(t.form.activeControl(), nullptr);
  EXPECT_EQ(t.log.take(), "");
  EXPECT_TRUE(Input::focus(t.edit1));
  // The chain starts with an enter: pnlB is not exited late for the control that was freed inside
  // it.
  EXPECT_EQ(t.log.take(), "enter:pnlA;enter:edit1");
}

TEST(Focus, TabOrderWalksNestedContainersAndSkipsWhatCannotTakeTheFocus) {
  FocusTree t;
  t.edit3.setTabStop(false);
  ASSERT_TRUE(Input::focus(t.edit1));
  std::vector<std::string> visited;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Input::press(keys::tab));
    visited.push_back(t.form.activeControl()->name());
  }
  // Tab from edit1 passes over edit3, which is no tab stop, to edit2, wraps around to edit1 and
  // reaches edit2 again.
  EXPECT_EQ(visited, (std::vector<std::string>{"edit2", "edit1", "edit2"}));
  ASSERT_TRUE(Input::press(keys::tab, ShiftState::withShift()));
  EXPECT_EQ(t.form.activeControl(), &t.edit1);

  t.edit3.setTabStop(true);
  // Asking for the next control leaves the focus where it is; these calls compare only the
  // answers.
  EXPECT_EQ(t.form.findNextControl(&t.edit1, true, true, false), &t.edit3);
  EXPECT_EQ(t.form.findNextControl(&t.edit1, true, true, true), nullptr);    // no direct child focusable
  EXPECT_EQ(t.pnlA.findNextControl(&t.edit3, true, true, false), &t.edit1);  // wraps within pnlA
  t.edit1.setTabOrder(5);                                                    // edit1 now follows grbInner within pnlA
  // With no starting control the search begins at the front of pnlA, where grbInner now comes
  // first and leads to edit3.
  EXPECT_EQ(t.pnlA.findNextControl(nullptr, true, true, false), &t.edit3);
  // Focuses the first usable control within the container, here edit2, the only one in pnlB.
  EXPECT_TRUE(t.pnlB.selectFirst());
  EXPECT_TRUE(t.edit2.focused());
}

}  // namespace
}  // namespace pp::test
