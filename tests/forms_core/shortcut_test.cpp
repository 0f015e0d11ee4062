/*
 * Drives menu shortcuts through simulated key presses and checks who sees a key and in what order.
 * Handlers on the form, the edit and the menu items append to one log, so a single string shows
 * the whole route of a key; take() empties it between cases. The last test checks parseShortCut
 * alone, without a form.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "recorder.h"

namespace pp::test {
namespace {

// frmTest with KeyPreview: menu mnuArquivo > mnuGravar (Ctrl+S), mnuExcluir
// (Shift+Ctrl+Del); mnuAtualizar (F5) owned by the form in no menu; edtNome.
struct MenuForm : FormFixture {
  EventLog log;
  // Members are initialised in declaration order and these build on earlier ones: the menu is the
  // parent of mnuArquivo, itself the parent of the next two. Moving one up would use a reference
  // not yet bound.
  MainMenu& menu = *new MainMenu(&form);
  MenuItem& mnuArquivo = item("mnuArquivo", &menu, "");
  MenuItem& mnuGravar = item("mnuGravar", &mnuArquivo, "Ctrl+S");
  MenuItem& mnuExcluir = item("mnuExcluir", &mnuArquivo, "Shift+Ctrl+Del");
  MenuItem& mnuAtualizar = item("mnuAtualizar", nullptr, "F5");
  Edit& edit = make<Edit>(form, form, "edtNome");

  MenuForm() {
    form.setMenu(&menu);
    form.setKeyPreview(true);
    // The key is left unchanged, so it travels on; a handler that sets it to 0 stops it there.
    form.onKeyDown = [this](Control&, Key&, ShiftState) { log.add("form"); };
    edit.onKeyDown = [this](Control&, Key&, ShiftState) { log.add("edit"); };
  }

  MenuItem& item(const std::string& name, Component* parent, const std::string& shortCut) {
    auto* m = new MenuItem(&form);
    m->setName(name);
    m->setParent(parent);
    m->setShortCut(shortCut);
    m->onClick = [this](MenuItem& sender) { log.add("click:" + sender.name()); };
    return *m;
  }
};

TEST(ShortCuts, AShortcutClicksItsItemAfterTheFormsKeyDownAndBeforeTheControl) {
  MenuForm t;
  ASSERT_TRUE(Input::focus(t.edit));
  struct Case {
    Key key;
    ShiftState shift;
    const char* log;
  };
  const Case cases[] = {
      {'S', ShiftState::withCtrl(), "form;click:mnuGravar"},
      {keys::del, {true, true, false}, "form;click:mnuExcluir"},
      {keys::f5, {}, "form;click:mnuAtualizar"},        // an item in no menu
      {keys::f5, ShiftState::withCtrl(), "form;edit"},  // other modifiers: no shortcut
      {'S', {}, "form;edit"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Input::key(t.edit, c.key, c.shift));
    EXPECT_EQ(t.log.take(), c.log) << c.key;
  }
  // The key code is 'S', but without Shift the character typed is lower case.
  EXPECT_EQ(t.edit.text(), "s");  // only the plain key reached the edit

  // Without KeyPreview, or with nothing focused, the shortcut still fires.
  t.form.setKeyPreview(false);
  EXPECT_TRUE(Input::key(t.edit, 'S', ShiftState::withCtrl()));
  EXPECT_EQ(t.log.take(), "click:mnuGravar");
  // With no active control the form receives the key itself, so "form" is logged although
  // KeyPreview is off.
  t.form.setActiveControl(nullptr);
  EXPECT_TRUE(Input::press(keys::f5));
  EXPECT_EQ(t.log.take(), "form;click:mnuAtualizar");
}

TEST(ShortCuts, UnusableItemsAndDroppedKeysDoNotFireAndErrorsReachTheDisplay) {
  MenuForm t;
  ASSERT_TRUE(Input::focus(t.edit));
  t.mnuGravar.setEnabled(false);
  t.mnuArquivo.setEnabled(false);  // disables mnuExcluir with it
  t.mnuAtualizar.setVisible(false);
  EXPECT_TRUE(Input::key(t.edit, 'S', ShiftState::withCtrl()));
  EXPECT_TRUE(Input::key(t.edit, keys::del, {true, true, false}));
  EXPECT_TRUE(Input::key(t.edit, keys::f5));
  // The key of an unusable item is treated as an ordinary key and still reaches the edit.
  EXPECT_EQ(t.log.take(), "form;edit;form;edit;form;edit");

  t.mnuAtualizar.setVisible(true);
  // This handler logs nothing, so the empty log means neither the item nor the edit got F5.
  t.form.onKeyDown = [&](Control&, Key& k, ShiftState) { k = 0; };
  EXPECT_TRUE(Input::key(t.edit, keys::f5));
  EXPECT_EQ(t.log.take(), "");

  t.form.onKeyDown = nullptr;
  t.mnuAtualizar.onClick = [](MenuItem&) { throw Error("Nada a atualizar."); };
  // The click consumed the key before it failed: the edit logs nothing, and the error turns the
  // answer into false.
  EXPECT_FALSE(Input::key(t.edit, keys::f5));
  EXPECT_EQ(t.errors(), std::vector<std::string>{"Nada a atualizar."});
  EXPECT_EQ(t.log.take(), "");
}

TEST(ShortCuts, TextsAreReadAsMenusWriteThem) {
  struct Case {
    const char* text;
    KeyStroke stroke;
  };
  // Letter case does not matter. An unreadable part voids the whole text, so "Ctrl+" gives the
  // empty stroke, not Ctrl alone.
  const Case cases[] = {
      {"F2", {keys::f2, {}}},
      {"ctrl+s", {'S', ShiftState::withCtrl()}},
      {"Shift+Ctrl+Del", {keys::del, {true, true, false}}},
      {"Alt+F4", {keys::f4, ShiftState::withAlt()}},
      {"Ctrl+Enter", {keys::enter, ShiftState::withCtrl()}},
      {"Ctrl+1", {'1', ShiftState::withCtrl()}},
      {"Ins", {keys::insert, {}}},
      {"Ctrl+PgDn", {keys::pageDown, ShiftState::withCtrl()}},
      {"", {}},
      {"F13", {}},
      {"Ctrl+", {}},
      {"Hyper+A", {}},
      {"Ctrl+Ç", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseShortCut(c.text), c.stroke) << c.text;
}

}  // namespace
}  // namespace pp::test
