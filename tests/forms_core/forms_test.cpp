/*
 * Tests how forms open, close, activate and hand out focus, how a modal session runs, when menu
 * clicks are refused and how a component finds the ones it owns by name. A modal test queues its
 * steps in a ModalScript before it calls showModal, because that call returns only once the
 * session has ended; the steps run one after another inside it. What they record in captured
 * locals or an EventLog is checked afterwards. The tests share no state, as each builds its own
 * application or owner.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "forms/buttons.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "forms/panels.h"
#include "recorder.h"

namespace pp::test {
namespace {

// A form with one edit and two buttons whose modal results end a session. The dialog owns its
// controls, and their references are bound in the initialiser list because a reference member
// cannot be set later. Owner and parent are separate relations, so each control also needs
// setParent to be placed on the form.
struct Dialog : Form {
  Edit& edit;
  Button& btnOk;
  Button& btnCancel;
  explicit Dialog(Component* owner)
      : Form(owner), edit(*new Edit(this)), btnOk(*new Button(this)), btnCancel(*new Button(this)) {
    setName("frmDialog");
    edit.setName("edtNome");
    edit.setParent(this);
    btnOk.setName("btnOk");
    btnOk.setParent(this);
    btnOk.setModalResult(ModalResult::Ok);
    btnCancel.setName("btnCancel");
    btnCancel.setParent(this);
    btnCancel.setModalResult(ModalResult::Cancel);
    // Makes Escape act as a click on this button, so a session can be cancelled from the keyboard.
    btnCancel.setCancel(true);
  }
};

TEST(Modal, ShowModalReturnsWhenAButtonEndsTheSessionFedByTheModalLoop) {
  FormFixture t;
  ModalScript script;
  script.install(t.app);
  Dialog& dlg = t.app.createForm<Dialog>();
  std::string seen;
  script.push([&](Form& f) {
    EXPECT_EQ(&f, &dlg);
    EXPECT_EQ(Input::inputForm(), &dlg);
    Input::type(dlg.edit, "Matriz");
  });
  script.push([&](Form&) { Input::click(dlg.btnOk); });
  // This step stays in the script, because the click before it ends the session. That is why seen
  // is still empty and script.empty() is false at the end.
  script.push([&](Form&) { seen = "ran after the end"; });

  ModalResult r = ModalResult::None;
  Button& open = make<Button>(t.form, t.form, "btnAbrir");
  // showModal runs inside the click handler, so the click on btnAbrir returns only after the
  // dialog has closed, with r already set.
  open.onClick = [&](Control&) { r = dlg.showModal(); };
  EXPECT_TRUE(Input::click(open));
  EXPECT_EQ(r, ModalResult::Ok);
  EXPECT_EQ(dlg.edit.text(), "Matriz");
  EXPECT_EQ(seen, "");
  EXPECT_FALSE(dlg.visible());  // the default close action hides it
  EXPECT_EQ(t.app.activeForm(), &t.form);
  EXPECT_FALSE(script.empty());
}

TEST(Modal, FormsBehindAModalFormTakeNoInput) {
  FormFixture t;
  ModalScript script;
  script.install(t.app);
  Edit& behind = make<Edit>(t.form, t.form, "edtAtras");
  Dialog& dlg = t.app.createForm<Dialog>();
  bool refused = false;
  // Recorded during the session, since the same focus call succeeds once showModal has returned.
  // refused becomes true only if both calls are turned down.
  script.push([&](Form&) { refused = !Input::focus(behind) && !Input::closeForm(t.form); });
  script.push([&](Form&) { Input::press(keys::escape); });  // the cancel button
  EXPECT_EQ(dlg.showModal(), ModalResult::Cancel);
  EXPECT_TRUE(refused);
  EXPECT_TRUE(Input::focus(behind));
}

TEST(Modal, CloseHandlersDecideAndAnEmptyInputSourceCancels) {
  FormFixture t;
  ModalScript script;
  script.install(t.app);
  Dialog& dlg = t.app.createForm<Dialog>();
  int asked = 0;
  // Refuses the first request and accepts the next. The click on btnOk makes asked 1, and 1 > 1 is
  // false, so the dialog stays open; when the script has no step left, asked becomes 2 and the
  // dialog closes.
  dlg.onCloseQuery = [&](Form&, bool& canClose) { canClose = ++asked > 1; };
  dlg.onClose = [](Form&, CloseAction& a) { a = CloseAction::Free; };
  script.push([&](Form&) { Input::click(dlg.btnOk); });  // refused by OnCloseQuery
  script.push([&](Form&) { EXPECT_TRUE(dlg.visible()); });
  EXPECT_EQ(dlg.showModal(), ModalResult::Cancel);  // the script ran dry
  EXPECT_EQ(asked, 2);
  // Carries out the pending release, after which only t.form is left, hence the count of 1. The
  // dlg reference dangles from here on.
  t.app.processReleases();
  EXPECT_EQ(t.app.forms().size(), 1u);  // freed
}

TEST(Modal, AnErrorInsideTheSessionIsShownAndTheSessionGoesOn) {
  FormFixture t;
  ModalScript script;
  script.install(t.app);
  Dialog& dlg = t.app.createForm<Dialog>();
  // The error keeps btnOk's own result from ending the session: the next step still runs, and its
  // Yes is what showModal returns.
  dlg.btnOk.onClick = [](Control&) { throw Error("Selecione um grupo."); };
  script.push([&](Form&) { Input::click(dlg.btnOk); });
  script.push([&](Form&) { dlg.setModalResult(ModalResult::Yes); });
  EXPECT_EQ(dlg.showModal(), ModalResult::Yes);
  EXPECT_EQ(t.errors(), std::vector<std::string>{"Selecione um grupo."});
}

TEST(Forms, CloseRunsTheHandlerAndItsActionFreeingAfterTheAction) {
  FormFixture t;
  Form& child = t.app.createForm<Form>();
  child.setFormStyle(FormStyle::MDIChild);
  child.show();
  EXPECT_EQ(t.app.activeForm(), &child);
  std::vector<CloseAction> defaults;
  child.onClose = [&](Form&, CloseAction& a) { defaults.push_back(a); };
  EXPECT_TRUE(Input::closeForm(child));
  EXPECT_EQ(child.windowState(), WindowState::Minimized);  // an MDI child minimises by default
  child.setWindowState(WindowState::Normal);
  bool freed = false;
  // A freed form cannot be queried, so the observer notes its destruction in a local. After the
  // second closeForm the child reference dangles, and the remaining checks go through t.app.
  child.addObserver([&](Component&, std::string_view p) { freed = freed || p == prop::destroying; });
  child.onClose = [&](Form& f, CloseAction& a) {
    a = CloseAction::Free;
    EXPECT_EQ(&f, &child);
  };
  EXPECT_TRUE(Input::closeForm(child));
  EXPECT_TRUE(freed);
  EXPECT_EQ(t.app.mdiChildren().size(), 0u);
  EXPECT_EQ(t.app.activeForm(), &t.form);
  EXPECT_EQ(defaults, std::vector<CloseAction>{CloseAction::Minimize});
}

TEST(Forms, AnActiveControlSetBeforeShowingGetsTheFocusWhenShown) {
  // Locals are destroyed in reverse order, so services outlives the application declared after it.
  ScriptedServices services;
  Application app;
  Form& f = app.createForm<Form>();
  Edit& e = make<Edit>(f, f, "edtPrimeiro");
  EventLog log;
  log.watchFocus(e);
  // Before the form is shown the choice is only remembered: activeControl() stays null and the
  // enter event waits for show().
  f.setActiveControl(&e);
  EXPECT_EQ(f.activeControl(), nullptr);
  f.show();
  EXPECT_EQ(f.activeControl(), &e);
  EXPECT_EQ(log.take(), "enter:edtPrimeiro");
}

TEST(Forms, AFormShownWithoutAnActiveControlFocusesItsFirstControlInTabOrder) {
  ScriptedServices services;
  Application app;
  Form& f = app.createForm<Form>();
  Edit& segundo = make<Edit>(f, f, "edtSegundo");
  Edit& desabilitado = make<Edit>(f, f, "edtDesabilitado");
  Panel& pnl = make<Panel>(f, f, "pnlDados");
  Edit& semTab = make<Edit>(f, pnl, "edtSemTab");
  Edit& primeiro = make<Edit>(f, pnl, "edtPrimeiro");
  // The order is edtDesabilitado 0, pnlDados 1, edtSegundo 2. The first is disabled, so the panel
  // is next; inside it edtSemTab has no tab stop, which leaves edtPrimeiro. The panel logs its
  // enter before the edit because the focus passes through it.
  segundo.setTabOrder(2);
  desabilitado.setTabOrder(0);
  pnl.setTabOrder(1);
  desabilitado.setEnabled(false);
  semTab.setTabStop(false);
  EventLog log;
  for (Control* c : std::initializer_list<Control*>{&segundo, &pnl, &semTab, &primeiro}) log.watchFocus(*c);

  f.show();
  EXPECT_EQ(f.activeControl(), &primeiro);
  EXPECT_EQ(log.take(), "enter:pnlDados;enter:edtPrimeiro");
  f.hide();
  f.show();  // the focus it had stays
  EXPECT_EQ(log.take(), "");
  EXPECT_EQ(f.activeControl(), &primeiro);

  // A focus given by OnActivate wins.
  Form& g = app.createForm<Form>();
  Edit& a = make<Edit>(g, g, "edtA");
  Edit& b = make<Edit>(g, g, "edtB");
  log.watchFocus(a);
  log.watchFocus(b);
  // edtA would be the first in tab order. The log holds only edtB's enter, so the default choice
  // is not made first and then replaced.
  g.onActivate = [&](Form&) { b.setFocus(); };
  g.show();
  EXPECT_EQ(g.activeControl(), &b);
  EXPECT_EQ(log.take(), "enter:edtB");
}

TEST(Forms, ActivationEventsFollowTheActiveForm) {
  FormFixture t;
  EventLog log;
  Form& a = t.app.createForm<Form>();
  Form& b = t.app.createForm<Form>();
  a.onActivate = [&](Form&) { log.add("activate:a"); };
  a.onDeactivate = [&](Form&) { log.add("deactivate:a"); };
  b.onActivate = [&](Form&) { log.add("activate:b"); };
  a.onShow = [&](Form&) { log.add("show:a"); };
  a.show();
  b.show();
  // The form is already visible, so it is activated again without a second show:a. b has neither
  // an OnShow nor an OnDeactivate handler, so it adds only activate:b to the log.
  a.show();  // brings it back to the front
  EXPECT_EQ(log.take(), "show:a;activate:a;deactivate:a;activate:b;activate:a");
}

TEST(Menu, ClickingAnItemRunsItsHandlerUnlessItOrAParentIsDisabled) {
  FormFixture t;
  auto& menu = *new MainMenu(&t.form);
  auto& geral = *new MenuItem(&t.form);
  auto& cardapio = *new MenuItem(&t.form);
  geral.setName("mnuGeral");
  cardapio.setName("mnuCardapio");
  // The form owns the menu and both items, while setParent builds the tree in which cardapio hangs
  // under geral. findItem asks the menu and findComponent the owner, so both relations are needed.
  geral.setParent(&menu);
  cardapio.setParent(&geral);
  t.form.setMenu(&menu);
  int clicks = 0;
  cardapio.onClick = [&](MenuItem&) { ++clicks; };
  EXPECT_EQ(menu.findItem("MNUCARDAPIO"), &cardapio);
  EXPECT_EQ(t.form.findComponent("mnuCardapio"), &cardapio);  // the form owns it
  EXPECT_TRUE(Input::clickMenu(cardapio));
  // cardapio itself stays enabled, so the refusal comes from its parent alone and clicks stays at
  // 1.
  geral.setEnabled(false);
  EXPECT_FALSE(Input::clickMenu(cardapio));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace pp::test

namespace pp {
namespace {

// Names are found whatever their case, follow renames and removals, and
// the first component of a name wins.
TEST(Components, FindByNameFollowsRenamesAndRemovals) {
  Component owner;
  auto* a = new Component(&owner);
  a->setName("edtNome");
  EXPECT_EQ(owner.findComponent("EDTNOME"), a);  // the lookup builds the index
  auto* b = new Component(&owner);
  b->setName("edtNome");  // a second of that name: the first wins
  auto* c = new Component(&owner);
  c->setName("btnOk");
  EXPECT_EQ(owner.findComponent("edtnome"), a);
  EXPECT_EQ(owner.findComponent("BtnOK"), c);
  // This leaves b as the only edtNome, so the index built by the first lookup must give up the old
  // entry and still find the second component of that name.
  a->setName("edtAntigo");
  EXPECT_EQ(owner.findComponent("edtNome"), b);
  EXPECT_EQ(owner.findComponent("edtAntigo"), a);
  delete b;
  EXPECT_EQ(owner.findComponent("edtNome"), nullptr);
  // Once released, c is no longer found through the old owner, and the test has to delete it
  // itself.
  c->setOwner(nullptr);
  EXPECT_EQ(owner.findComponent("btnOk"), nullptr);
  delete c;
  EXPECT_EQ(owner.findComponent(""), nullptr);
}

}  // namespace
}  // namespace pp
