/*
 * Drives the form controls both as a program does, through their setters, and as a user does,
 * through Input, and checks which events each way fires. Each test builds its controls on a
 * FormFixture, lets the handlers count or log, and compares the log with the state left behind.
 * The dialog tests queue answers through Input first, then read what was asked from the fixture's
 * services. Later tests cover anchors, colours and the notices a control sends to its observers.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/errors.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/checklistbox.h"
#include "forms/colordialog.h"
#include "forms/combobox.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/panels.h"
#include "forms/radiogroup.h"
#include "forms/services.h"
#include "forms/spinedit.h"
#include "recorder.h"

namespace pp::test {
namespace {

// The three clicks are the first setChecked(true), the user's click that clears the mark, and the
// space key that sets it again. Once disabled, the box refuses the click and keeps its mark.
TEST(CheckBox, ChangingTheMarkFiresOnClickByProgramAndByUser) {
  FormFixture t;
  CheckBox& chb = make<CheckBox>(t.form, t.form, "chbCusto");
  int clicks = 0;
  chb.onClick = [&](Control&) { ++clicks; };
  chb.setChecked(true);
  chb.setChecked(true);  // no change, no click
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Input::click(chb));
  EXPECT_FALSE(chb.checked());
  EXPECT_TRUE(chb.focused());
  Input::key(chb, keys::space);
  EXPECT_TRUE(chb.checked());
  EXPECT_EQ(clicks, 3);
  chb.setEnabled(false);
  EXPECT_FALSE(Input::click(chb));
  EXPECT_TRUE(chb.checked());
}

// Exclusion works among the children of one parent, so other, placed on the form, keeps its mark.
// Unchecking ref adds nothing to the log: its single "ref;" comes from being checked.
TEST(RadioButton, CheckingOneUnchecksItsSiblings) {
  FormFixture t;
  Panel& pan = make<Panel>(t.form, t.form, "panExibe");
  RadioButton& ref = make<RadioButton>(t.form, pan, "rbtRefer");
  RadioButton& card = make<RadioButton>(t.form, pan, "rbtReferCard");
  RadioButton& other = make<RadioButton>(t.form, t.form, "rbtOutro");
  std::string clicks;
  ref.onClick = [&](Control&) { clicks += "ref;"; };
  card.onClick = [&](Control&) { clicks += "card;"; };
  other.setChecked(true);
  ref.setChecked(true);
  EXPECT_TRUE(Input::click(card));
  EXPECT_FALSE(ref.checked());
  EXPECT_TRUE(card.checked());
  EXPECT_TRUE(other.checked());  // another parent
  EXPECT_EQ(clicks, "ref;card;");
}

TEST(RadioGroup, ItemIndexChangesFireOnClick) {
  FormFixture t;
  RadioGroup& rgp = make<RadioGroup>(t.form, t.form, "rgpRateio");
  rgp.setItems({"Nenhum", "Por serviço", "Por prato"});
  std::vector<int> seen;
  // The index is read inside the handler, so the list also proves that the new index is in place
  // before the event fires.
  rgp.onClick = [&](Control&) { seen.push_back(rgp.itemIndex()); };
  rgp.setItemIndex(0);
  EXPECT_TRUE(Input::pickItem(rgp, 2));
  // Up moves from item 2 to 1. The pick of item 3 after it is out of range for three items (0 to
  // 2), so it is refused and leaves no entry.
  Input::key(rgp, keys::up);
  EXPECT_FALSE(Input::pickItem(rgp, 3));
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 1}));
  // New items drop the selection, even though index 0 would exist in the new list.
  rgp.setItems({"Só um"});
  EXPECT_EQ(rgp.itemIndex(), -1);
}

TEST(ComboBox, AUsersPickFiresOnClickAndOnChangeTheProgramsDoesNot) {
  FormFixture t;
  ComboBox& cbb = make<ComboBox>(t.form, t.form, "cbbTipoCusto");
  cbb.setStyle(ComboStyle::DropDownList);
  cbb.setItems({"Médio", "Último", "Padrão"});
  std::string log;
  cbb.onClick = [&](Control&) { log += "click;"; };
  cbb.onChange = [&](Control& c) { log += "change:" + c.text() + ";"; };
  // The program's selection changes the text but stays silent; the log must still be empty before
  // the user's pick.
  cbb.setItemIndex(1);
  EXPECT_EQ(cbb.text(), "Último");
  EXPECT_EQ(log, "");
  EXPECT_TRUE(Input::pickItem(cbb, "Padrão"));
  EXPECT_EQ(cbb.itemIndex(), 2);
  // A pick fires the click before the change, and the change handler already reads the new text.
  EXPECT_EQ(log, "click;change:Padrão;");
  log.clear();
  Input::type(cbb, "m");  // a drop-down list jumps to the item starting with the letter
  EXPECT_EQ(cbb.text(), "Médio");
  cbb.setText("nada");  // not an item: no selection
  EXPECT_EQ(cbb.itemIndex(), -1);
  EXPECT_EQ(cbb.text(), "");
  EXPECT_FALSE(Input::pickItem(cbb, "nada"));
}

TEST(ComboBox, ADropDownTakesTypedText) {
  FormFixture t;
  ComboBox& cbb = make<ComboBox>(t.form, t.form, "cbbComensais");
  cbb.setItems({"10", "20"});
  cbb.setMaxLength(3);
  int changes = 0;
  cbb.onChange = [&](Control&) { ++changes; };
  Input::type(cbb, "2");
  Input::type(cbb, "0");
  EXPECT_EQ(cbb.itemIndex(), 1);
  Input::replaceText(cbb, "1234");
  EXPECT_EQ(cbb.text(), "123");
  EXPECT_EQ(cbb.itemIndex(), -1);
  // Five changes fit one for each character accepted: "2" and "0", then "1", "2" and "3". The "4"
  // is cut by the maximum length of 3 and counts for nothing.
  EXPECT_EQ(changes, 5);
}

// The log notes the item and its new state. Item 0 is marked silently by the program, so the
// user's toggles give "1+" and then "0-", and space acts on the current item 0 to give "0+".
TEST(CheckListBox, UserTogglesFireOnClickCheckProgramChangesDoNot) {
  FormFixture t;
  CheckListBox& clb = make<CheckListBox>(t.form, t.form, "clbAutAlter");
  clb.setItems({"Cardápio", "Receita"});
  std::vector<std::string> checks;
  clb.onClickCheck = [&](Control&) {
    checks.push_back(std::to_string(clb.itemIndex()) + (clb.checked(clb.itemIndex()) ? "+" : "-"));
  };
  clb.setChecked(0, true);
  EXPECT_TRUE(Input::toggleCheck(clb, 1));
  EXPECT_TRUE(Input::toggleCheck(clb, 0));
  Input::key(clb, keys::space);
  EXPECT_EQ(checks, (std::vector<std::string>{"1+", "0-", "0+"}));
  // An index beyond the list is merely refused when the user acts; the program's setChecked(5,
  // true) at the end throws for the same index.
  EXPECT_FALSE(Input::toggleCheck(clb, 5));
  int clicks = 0;
  clb.onClick = [&](Control&) { ++clicks; };
  EXPECT_TRUE(Input::pickItem(clb, 1));  // a click on the text
  EXPECT_EQ(clb.itemIndex(), 1);
  EXPECT_TRUE(clb.checked(1));  // its mark stays
  EXPECT_EQ(clicks, 1);
  // Picking the text fired onClick alone, so the list of checks has not grown.
  EXPECT_EQ(checks.size(), 3u);
  EXPECT_THROW(clb.setChecked(5, true), Error);
}

TEST(SpinEdit, ValueFollowsTheTextWithinTheLimits) {
  FormFixture t;
  SpinEdit& spe = make<SpinEdit>(t.form, t.form, "speDias");
  spe.setMinValue(0);
  spe.setMaxValue(99);
  EXPECT_EQ(spe.value(), 0);
  int changes = 0;
  spe.onChange = [&](Control&) { ++changes; };
  // The program's value is brought into range at once: 150 becomes 99.
  spe.setValue(150);
  EXPECT_EQ(spe.text(), "99");
  Input::replaceText(spe, "1a,2");  // letters and separators are not typed
  EXPECT_EQ(spe.text(), "12");
  Input::key(spe, keys::up);
  EXPECT_EQ(spe.value(), 13);
  // An empty text is allowed while editing and reads as the value 0.
  Input::replaceText(spe, "");
  EXPECT_EQ(spe.value(), 0);
  // Only a lower bound, since four edits took place (the set value, the typed text, the up key and
  // the clearing) and typing may fire more than once.
  EXPECT_GE(changes, 4);
}

TEST(SpinEdit, LeavingBringsTheTextIntoRange) {
  struct Case {
    const char* typed;
    const char* left;  // the text once the focus has gone
  };
  // Numbers outside 0 to 999 go to the nearer limit, including 99999999999, which does not fit a
  // 32-bit integer. A lone "-" becomes "0", but an empty text stays empty.
  const Case cases[] = {
      {"-5", "0"}, {"1500", "999"}, {"42", "42"}, {"-", "0"}, {"", ""}, {"99999999999", "999"},
  };
  for (const Case& c : cases) {
    FormFixture t;
    SpinEdit& spe = make<SpinEdit>(t.form, t.form, "speDias");
    Edit& other = make<Edit>(t.form, t.form, "edtOutro");
    spe.setMinValue(0);
    spe.setMaxValue(999);
    std::string seenOnExit;
    // The text is taken during the exit event; a check after the move alone could not tell whether
    // the range was applied before or after the handler ran.
    spe.onExit = [&](Control&) { seenOnExit = spe.text(); };
    Input::replaceText(spe, c.typed);
    ASSERT_TRUE(Input::focus(other));
    EXPECT_EQ(spe.text(), c.left) << c.typed;
    EXPECT_EQ(seenOnExit, c.left) << c.typed;  // OnExit reads the value in range
  }
}

// A parent growing by 40 by 20 pixels moves or stretches each child by
// the edges it is anchored to.
TEST(Anchors, ChildrenKeepTheirDistanceToTheEdgesTheyAreAnchoredTo) {
  struct Case {
    Anchors anchors;
    std::array<int, 4> after;  // left, top, right, bottom
  };
  // The child starts with the edges 10, 10, 60, 40. Anchored right only, it moves by the full 40
  // to 50 and 100; anchored on both sides, it keeps left 10 and stretches to 100; with no anchor
  // it moves by half the growth, 20 and 10, to 30, 20, 80, 50.
  const Case cases[] = {
      {{true, true, false, false}, {10, 10, 60, 40}},   {{true, true, true, true}, {10, 10, 100, 60}},
      {{false, true, true, false}, {50, 10, 100, 40}},  {{true, false, false, true}, {10, 30, 60, 60}},
      {{false, false, false, false}, {30, 20, 80, 50}},
  };
  for (const Case& c : cases) {
    FormFixture t;
    Panel& pnl = make<Panel>(t.form, t.form, "pnlFundo");
    // The parent has its first size before the child is placed and anchored, so only the later
    // step to 240 by 120 acts as growth.
    pnl.setBounds(0, 0, 200, 100);
    Edit& edt = make<Edit>(t.form, pnl, "edtAncorado");
    edt.setBounds(10, 10, 50, 30);
    edt.setAnchors(c.anchors);
    pnl.setBounds(0, 0, 240, 120);
    EXPECT_EQ((std::array<int, 4>{edt.left(), edt.top(), edt.left() + edt.width(), edt.top() + edt.height()}), c.after)
        << c.anchors.left << c.anchors.top << c.anchors.right << c.anchors.bottom;
  }
}

TEST(SpeedButton, GroupedButtonsStayDownOneAtATime) {
  FormFixture t;
  SpeedButton& a = make<SpeedButton>(t.form, t.form, "sbtA");
  SpeedButton& b = make<SpeedButton>(t.form, t.form, "sbtB");
  // The shared group index ties the two buttons together: pressing b releases a, with no call on a
  // by the test.
  a.setGroupIndex(1);
  b.setGroupIndex(1);
  int clicks = 0;
  b.onClick = [&](Control&) { ++clicks; };
  EXPECT_TRUE(Input::click(a));
  EXPECT_TRUE(Input::click(b));
  EXPECT_FALSE(a.down());
  EXPECT_TRUE(b.down());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(t.form.activeControl(), nullptr);  // speed buttons never take the focus
}

TEST(Services, DialogsAnswerFromTheScriptAndRecordWhatWasAsked) {
  FormFixture t;
  // Answers are queued before the dialog is called, because the call returns its result directly
  // instead of waiting for a user.
  Input::answerNext(ModalResult::No);
  EXPECT_EQ(messageDlg("Cancelar alterações?", DialogType::Confirmation, DialogButton::Yes | DialogButton::No),
            ModalResult::No);
  // Without a queued answer the default button answers.
  EXPECT_EQ(messageDlg("Pronto.", DialogType::Information, DialogButton::Ok), ModalResult::Ok);
  const auto& asked = t.services.messages().asked;
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].text, "Cancelar alterações?");
  EXPECT_EQ(asked[0].buttons.names(), "Yes,No");
  EXPECT_EQ(asked[0].type, DialogType::Confirmation);

  ColorDialog cld;
  cld.setColor(4227072);
  bool closed = false;
  cld.onClose = [&](ColorDialog&) { closed = true; };
  // No colour is queued, so the dialog counts as cancelled.
  EXPECT_FALSE(cld.execute());  // cancelled: the colour stays
  EXPECT_EQ(cld.color(), 4227072);
  Input::answerNextColor(colors::red);
  EXPECT_TRUE(cld.execute());
  EXPECT_EQ(cld.color(), colors::red);
  EXPECT_TRUE(closed);
  // Each entry is the colour the dialog opened with. Both are 4227072 because the cancelled call
  // changed nothing and the second was recorded before red was chosen.
  EXPECT_EQ(t.services.colors().asked, (std::vector<Color>{4227072, 4227072}));

  // The variable is passed by reference and ends up holding the chosen directory.
  std::string dir = "C:\\req\\";
  Input::answerNextDirectory("/srv/req/");
  EXPECT_TRUE(selectDirectory("Diretório", dir, true));
  EXPECT_EQ(dir, "/srv/req/");
}

// The text dialog answers from the script in order; a cancel, or no
// answer at all, leaves the value as it was; strict refuses to guess.
TEST(Services, TextDialogAnswersFromTheScriptAndKeepsTheValueWhenCancelled) {
  FormFixture t;
  Input::answerNextText("Safra das escolas");
  // The false marks this answer as a cancel, so its text must never reach nome.
  Input::answerNextText("ignorado", false);
  std::string nome = "Rascunho";
  EXPECT_TRUE(inputQuery("Salvar perfil", "Nome do perfil:", nome));
  EXPECT_EQ(nome, "Safra das escolas");
  EXPECT_FALSE(inputQuery("Salvar perfil", "Nome do perfil:", nome));
  EXPECT_EQ(nome, "Safra das escolas");
  EXPECT_FALSE(inputQuery("Salvar perfil", "Nome do perfil:", nome)) << "nothing queued";
  EXPECT_EQ(nome, "Safra das escolas");
  const auto& asked = t.services.texts().asked;
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].title, "Salvar perfil");
  EXPECT_EQ(asked[0].prompt, "Nome do perfil:");
  // The record keeps the value each dialog opened with: "Rascunho" for the first, and for the
  // second the name the first had already stored.
  EXPECT_EQ(asked[0].value, "Rascunho");
  EXPECT_EQ(asked[1].value, "Safra das escolas");

  // With an empty queue, strict turns the quiet cancel seen above into an exception, so a test
  // notices a dialog it did not expect.
  t.services.texts().strict = true;
  EXPECT_THROW(inputQuery("Salvar perfil", "Nome do perfil:", nome), std::logic_error);
}

TEST(Services, GuardsRestoreTheCursorAndHideTheBusyIndicatorOnFailure) {
  FormFixture t;
  // The throw unwinds both guards before the catch body runs, so the checks after the block see
  // what their destructors did.
  try {
    CursorGuard cursor(Cursor::HourGlass);
    BusyGuard busy(1, "Copiando parâmetros para filiais.");
    EXPECT_EQ(Screen::cursor(), Cursor::HourGlass);
    throw Error("falhou");
  } catch (const Error&) {
  }
  EXPECT_EQ(Screen::cursor(), Cursor::Default);
  EXPECT_FALSE(t.services.busy().visible);
  EXPECT_EQ(t.services.busy().log, (std::vector<std::string>{"show:1:Copiando parâmetros para filiais.", "hide"}));
  EXPECT_EQ(t.services.cursor().log, (std::vector<Cursor>{Cursor::HourGlass, Cursor::Default}));
}

TEST(Colors, NamesAndSystemColours) {
  EXPECT_EQ(colorFromName("clBtnFace"), colors::btnFace);
  // Names, "$" with hexadecimal digits and plain decimal numbers are all accepted; an unknown name
  // gives no value instead of a default colour.
  EXPECT_EQ(colorFromName("$000080FF"), 0x000080FF);
  EXPECT_EQ(colorFromName("4227072"), 4227072);
  EXPECT_EQ(colorFromName("clNada"), std::nullopt);
  EXPECT_EQ(colorName(colors::infoBk), "clInfoBk");
  EXPECT_EQ(colorName(0x123456), "$00123456");
  EXPECT_EQ(colorToRgb(colors::window), colors::white);
  // Red is the lowest byte and blue the highest: rgb(1, 2, 3) is 3 * 65536 + 2 * 256 + 1 =
  // 0x030201.
  EXPECT_EQ(colorToRgb(rgb(1, 2, 3)), 0x030201);
}

}  // namespace
}  // namespace pp::test

namespace pp::test {
namespace {

TEST(Observers, AViewHearsPropertyChangesAndTheStartOfDestruction) {
  FormFixture t;
  // Made with plain new because the test deletes the control itself, to hear what is told during
  // destruction.
  auto* edit = new Edit(&t.form);
  edit->setParent(&t.form);
  std::vector<std::string> heard;
  bool stillAControl = false;
  const int id = edit->addObserver([&](Component& c, std::string_view p) {
    heard.emplace_back(p);
    // Once a derived destructor has finished, dynamic_cast no longer finds that class. The cast
    // succeeds only if the notice comes while the WinControl part is still alive, which an
    // observer needs in order to use the control.
    if (p == prop::destroying) stillAControl = dynamic_cast<WinControl*>(&c) != nullptr;
  });
  edit->setText("x");
  edit->setEnabled(false);
  edit->setEnabled(false);  // no change, nothing told
  delete edit;
  EXPECT_EQ(heard, (std::vector<std::string>{"text", "enabled", "destroying"}));
  EXPECT_TRUE(stillAControl);
  (void)id;
}

}  // namespace
}  // namespace pp::test
