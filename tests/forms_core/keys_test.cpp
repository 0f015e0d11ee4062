/*
 * Tests the path of a simulated key: key down, then key press if the key has a character, then the
 * control's own editing, with the form's handlers first when key preview is on. It covers how
 * handlers drop a key, what editing keys do to caret and selection, how length, case and read-only
 * limit typing, and which keys the form keeps for itself. The result of an Input call is checked
 * along with the text, since it tells whether the keys were accepted.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/packet.h"
#include "forms/buttons.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/memo.h"
#include "recorder.h"

namespace pp::test {
namespace {

// A focusable edit on a form, with handlers that log each key event. The edit is built from the
// base fixture's form, which exists before the members do. The handlers capture this, so a KeyForm
// must stay where it was built. Some tests replace or clear single handlers.
struct KeyForm : FormFixture {
  EventLog log;
  Edit& edit = make<Edit>(form, form, "edit1");

  KeyForm() {
    form.onKeyDown = [this](Control&, Key& k, ShiftState s) {
      log.add("form.down:" + std::to_string(k) + (s.ctrl ? "+ctrl" : ""));
    };
    form.onKeyPress = [this](Control&, char32_t& c) { log.add("form.press:" + std::to_string(c)); };
    edit.onKeyDown = [this](Control&, Key& k, ShiftState) { log.add("down:" + std::to_string(k)); };
    edit.onKeyPress = [this](Control&, char32_t& c) { log.add("press:" + std::to_string(c)); };
    edit.onChange = [this](Control& c) { log.add("change:" + c.text()); };
  }
};

TEST(Keys, KeyDownRunsBeforeKeyPressAndThePreviewFormSeesBothFirst) {
  KeyForm t;
  ASSERT_TRUE(Input::focus(t.edit));
  EXPECT_TRUE(Input::type(t.edit, "a"));
  // Key down carries the key's code and key press the character: typing "a" gives 65, the code of
  // the A key, and then 97. For "B" both numbers are 66.
  EXPECT_EQ(t.log.take(), "down:65;press:97;change:a");  // no preview: the form is silent
  t.form.setKeyPreview(true);
  EXPECT_TRUE(Input::type(t.edit, "B"));
  EXPECT_EQ(t.log.take(), "form.down:66;down:66;form.press:66;press:66;change:aB");
  // Keys without a character stop after key down.
  EXPECT_TRUE(Input::key(t.edit, keys::f12));
  EXPECT_EQ(t.log.take(), "form.down:123;down:123");
  // With Ctrl held, Enter still goes down as 13 but its character is 10, and this edit does not
  // change.
  EXPECT_TRUE(Input::key(t.edit, keys::enter, ShiftState::withCtrl()));
  EXPECT_EQ(t.log.take(), "form.down:13+ctrl;down:13;form.press:10;press:10");
}

TEST(Keys, AHandlerDropsAKeyBySettingItToZeroOrAborting) {
  KeyForm t;
  t.form.setKeyPreview(true);
  t.edit.setText("abc");
  ASSERT_TRUE(Input::focus(t.edit));  // caret at the end
  // Discards what the setup logged, so that each case below is compared with its own events only.
  t.log.take();
  // A key dropped at key down was used by the program; a character dropped
  // at key press was not typed, which the answer tells as a refusal.
  struct Case {
    const char* name;
    std::function<void()> install;
    const char* log;
    bool answer;
  };
  // The cases build on each other and must keep this order, since each install changes only some
  // handlers and inherits the rest. The second clears the form's key down handler for all that
  // follow. The fourth still has the fixture's form.press logger, hence "form.press:8", and the
  // fifth replaces it, so the character never reaches the edit.
  const Case cases[] = {
      {"form zeroes the key",
       [&] {
         t.form.onKeyDown = [&](Control&, Key& k, ShiftState) {
           t.log.add("form.down");
           k = 0;
         };
       },
       "form.down", true},
      {"control zeroes the key",
       [&] {
         t.form.onKeyDown = nullptr;
         t.edit.onKeyDown = [&](Control&, Key& k, ShiftState) {
           t.log.add("down");
           k = 0;
         };
       },
       "down", true},
      {"control aborts in key down",
       [&] {
         t.edit.onKeyDown = [&](Control&, Key&, ShiftState) {
           t.log.add("down");
           throw Abort();
         };
       },
       "down", false},
      {"control zeroes the character",
       [&] {
         t.edit.onKeyDown = nullptr;
         t.edit.onKeyPress = [&](Control&, char32_t& c) {
           t.log.add("press");
           c = 0;
         };
       },
       "form.press:8;press", false},
      {"form zeroes the character",
       [&] {
         t.form.onKeyPress = [&](Control&, char32_t& c) {
           t.log.add("form.press");
           c = 0;
         };
       },
       "form.press", false},
  };
  for (const Case& c : cases) {
    c.install();
    EXPECT_EQ(Input::key(t.edit, keys::backspace), c.answer) << c.name;
    EXPECT_EQ(t.log.take(), c.log) << c.name;
    EXPECT_EQ(t.edit.text(), "abc") << c.name;
  }
  // Abort is silent: it stops the key but leaves no message among the errors.
  EXPECT_TRUE(t.errors().empty());
}

TEST(Keys, EditingKeysActOnTheCaretAndSelection) {
  KeyForm t;
  t.edit.onChange = nullptr;
  t.edit.onKeyDown = nullptr;
  t.edit.onKeyPress = nullptr;
  t.edit.setText("abcd");
  ASSERT_TRUE(Input::focus(t.edit));
  // The caret starts after "d" at 4 and moves to 3, so backspace removes the "c" before it. Home
  // then puts it at 0, where del removes the "a" after it.
  Input::key(t.edit, keys::left);
  Input::key(t.edit, keys::backspace);  // erases "c"
  EXPECT_EQ(t.edit.text(), "abd");
  Input::key(t.edit, keys::home);
  Input::key(t.edit, keys::del);  // erases "a"
  EXPECT_EQ(t.edit.text(), "bd");
  Input::type(t.edit, "X");
  EXPECT_EQ(t.edit.text(), "Xbd");
  Input::key(t.edit, keys::end, ShiftState::withShift());  // selects "bd"
  EXPECT_EQ(t.edit.selText(), "bd");
  // The "y" replaces the selected "bd" and the "z" is inserted after it, which gives "Xyz".
  Input::type(t.edit, "yz");
  EXPECT_EQ(t.edit.text(), "Xyz");
  EXPECT_TRUE(Input::replaceText(t.edit, "Ação"));
  EXPECT_EQ(t.edit.text(), "Ação");
  EXPECT_TRUE(t.edit.modified());
}

TEST(Keys, MaximumLengthCaseAndReadOnlyLimitWhatTypingChanges) {
  KeyForm t;
  t.edit.onKeyPress = nullptr;
  t.edit.onKeyDown = nullptr;
  t.edit.onChange = nullptr;
  t.edit.setMaxLength(4);
  t.edit.setCharCase(CharCase::Upper);
  // The limit counts characters, not bytes: "AÇÃO" has 4 characters but takes 6 bytes in UTF-8,
  // and it fits.
  EXPECT_FALSE(Input::type(t.edit, "ação1"));  // the "1" is dropped: refused
  EXPECT_EQ(t.edit.text(), "AÇÃO");
  EXPECT_FALSE(Input::type(t.edit, "2"));
  EXPECT_EQ(t.edit.text(), "AÇÃO");
  // Makes room for one character, so that the "o" typed next is accepted and stored as "O".
  EXPECT_TRUE(Input::key(t.edit, keys::backspace));
  EXPECT_TRUE(Input::type(t.edit, "o"));
  t.edit.setReadOnly(true);
  // Keys with and without a character are refused alike, every time.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Input::key(t.edit, keys::del));
    EXPECT_FALSE(Input::key(t.edit, keys::del, ShiftState::withCtrl()));
    EXPECT_FALSE(Input::key(t.edit, keys::backspace));
  }
  EXPECT_TRUE(Input::key(t.edit, keys::home));  // moving the caret is no change
  Input::replaceText(t.edit, "zz");
  EXPECT_EQ(t.edit.text(), "AÇÃO");
  // Still set by the typing done before the edit became read-only.
  EXPECT_TRUE(t.edit.modified());
  t.edit.setText("novo");  // the program still writes; Modified clears
  EXPECT_EQ(t.edit.text(), "NOVO");
  EXPECT_FALSE(t.edit.modified());
}

TEST(Keys, TabEnterAndEscapeAreFormKeysUnlessTheControlWantsThem) {
  FormFixture t;
  Edit& e1 = make<Edit>(t.form, t.form, "e1");
  Memo& memo = make<Memo>(t.form, t.form, "memo");
  Button& ok = make<Button>(t.form, t.form, "btnOk");
  Button& cancel = make<Button>(t.form, t.form, "btnCancel");
  ok.setDefault(true);
  cancel.setCancel(true);
  std::string clicks;
  ok.onClick = [&](Control&) { clicks += "ok;"; };
  cancel.onClick = [&](Control&) { clicks += "cancel;"; };

  ASSERT_TRUE(Input::focus(e1));
  Input::press(keys::enter);
  Input::press(keys::escape);
  EXPECT_EQ(clicks, "ok;cancel;");
  // Tab follows the order of creation here: e1, memo, btnOk.
  Input::press(keys::tab);
  EXPECT_TRUE(memo.focused());
  Input::typeText("um\ndois");  // Enter breaks the memo's line
  // The single "\n" typed is stored as CR LF, and the default button is not clicked because the
  // memo takes Enter for itself.
  EXPECT_EQ(memo.text(), "um\r\ndois");
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{"um", "dois"}));
  EXPECT_EQ(clicks, "ok;cancel;");
  Input::press(keys::tab);  // a memo without WantTabs passes Tab on
  EXPECT_TRUE(ok.focused());
}

TEST(Keys, AMemoTakesExactlyItsMaximumLengthLineBreaksIncluded) {
  FormFixture t;
  Memo& memo = make<Memo>(t.form, t.form, "memo");
  memo.setMaxLength(10);
  Input::type(memo, "abcd\nefgh");  // 4 + CR LF + 4 = 10
  EXPECT_EQ(utf8Length(memo.text()), 10u);
  EXPECT_FALSE(Input::type(memo, "x"));  // the 11th character is refused
  EXPECT_EQ(memo.text(), "abcd\r\nefgh");
  Input::key(memo, keys::backspace);
  Input::key(memo, keys::backspace);
  Input::key(memo, keys::backspace);
  Input::key(memo, keys::backspace);
  // Four backspaces removed "efgh" and left "abcd" plus CR LF. This one takes both characters of
  // the break, so the length falls from 6 to 4.
  Input::key(memo, keys::backspace);  // the line break goes as one
  EXPECT_EQ(memo.text(), "abcd");
  // 4 + 6 digits reach the limit of 10, so the digits stay and only the break is refused.
  EXPECT_FALSE(Input::type(memo, "123456\n"));  // the break does not fit: never half of it
  EXPECT_EQ(memo.text(), "abcd123456");
}

}  // namespace
}  // namespace pp::test
