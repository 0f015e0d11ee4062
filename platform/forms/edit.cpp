/*
 * Implements a text box that keeps its content as UTF-32, so caret and selection count code
 * points, with an optional mask over it. Keys arrive in applyKey() and applyChar() and become
 * userInsert(), userBackspace() or userDelete(). These go through userEdit(), which asks
 * beginUserEdit() for permission before the text changes. Both user edits and program changes such
 * as setText() store their result through setEditTextRaw(), which clamps the selection and fires
 * the change notification.
 */
#include "forms/edit.h"

#include <algorithm>

#include "core/errors.h"
#include "forms/form.h"

namespace pp {

Edit::Edit(Component* owner) : WinControl(owner) { setColor(colors::window); }

std::string Edit::text() const { return mask_.empty() ? toUtf8(edit_) : mask_.value(edit_); }

void Edit::setText(const std::string& s) {
  std::u32string t = mask_.empty() ? convertCase(toU32(s)) : mask_.format(s);
  // Cleared before the comparison, so setting the same text again also ends the modified state.
  modified_ = false;
  // The same text again (a record shown anew as it goes into editing)
  // keeps what is selected: typing replaces what the box shows selected.
  if (t == edit_) return;
  selStart_ = 0;
  selLength_ = 0;
  setEditTextRaw(std::move(t), false);
}

void Edit::setCharCase(CharCase c) {
  if (c == charCase_) return;
  charCase_ = c;
  // Only the converted text is stored, so going back to Normal does not bring the earlier case
  // back. A masked text is left alone.
  if (mask_.empty()) setEditTextRaw(convertCase(edit_), false);
}

void Edit::setReadOnly(bool on) { update(readOnly_, on, prop::readOnly); }

void Edit::setEditMask(const std::string& maskText) {
  if (maskText == mask_.maskText()) return;
  // Read through the old mask before it is replaced, so that its literals are not taken for part
  // of the value. If the new mask is malformed, the constructor throws before the assignment and
  // the old mask and text stay.
  const std::string value = text();
  mask_ = maskText.empty() ? EditMask() : EditMask(maskText);
  setEditTextRaw(mask_.empty() ? toU32(value) : mask_.format(value), false);
}

std::u32string Edit::convertCase(std::u32string s) const {
  if (charCase_ == CharCase::Upper)
    for (auto& c : s) c = toUpper(c);
  if (charCase_ == CharCase::Lower)
    for (auto& c : s) c = toLower(c);
  return s;
}

// An equal text fires nothing. For a user edit, userEdited() runs before change(), so a data-aware
// control has already marked its link modified when change handlers run.
void Edit::setEditTextRaw(std::u32string t, bool byUser) {
  if (t == edit_) return;
  edit_ = std::move(t);
  clampSelection();
  if (byUser) modified_ = true;
  Control::setText(toUtf8(edit_));
  if (byUser) userEdited();
  change();
}

void Edit::clampSelection() {
  const int n = int(edit_.size());
  // The start is clamped first because the room for the length depends on it: with 5 characters,
  // start 7 and length 3 become 5 and 0.
  selStart_ = std::clamp(selStart_, 0, n);
  selLength_ = std::clamp(selLength_, 0, n - selStart_);
}

void Edit::setSelStart(int pos) {
  selStart_ = pos;
  selLength_ = 0;
  clampSelection();
  changed(prop::selection);
}

void Edit::setSelLength(int n) {
  selLength_ = n;
  clampSelection();
  changed(prop::selection);
}

void Edit::selectAll() {
  selStart_ = 0;
  selLength_ = int(edit_.size());
  changed(prop::selection);
}

std::string Edit::selText() const { return toUtf8(edit_.substr(selStart_, selLength_)); }

int Edit::textEnd() const { return int(mask_.empty() ? edit_.size() : mask_.inputEnd(edit_)); }

void Edit::clickAt(int pos) { setSelStart(std::min(pos, textEnd())); }

template <class F>
bool Edit::userEdit(F apply) {
  const std::u32string before = edit_;
  const int start = selStart_, length = selLength_;
  // A read-only edit, or one whose record cannot be edited, takes no key:
  // the form hears of it as of a key a mask refuses.
  if (!beginUserEdit()) {
    if (Form* f = form()) f->refuseKey();
    return false;
  }
  // The hook may have shown the field anew. If the text is unchanged, the saved caret and
  // selection go back; if it differs, the old positions would point at other characters, so those
  // left by the refresh stand.
  if (edit_ == before) {
    selStart_ = start;
    selLength_ = length;
    clampSelection();
  }
  return apply();
}

bool Edit::userInsert(const std::string& utf8) {
  const std::u32string s = toU32(utf8);
  if (mask_.empty()) return userEdit([&] { return insertPlain(s); });
  // Text the mask refuses starts no edit (a data-aware edit leaves its
  // record alone); the form hears of the refused key.
  if (!mask_.type(edit_, std::size_t(selStart_), std::size_t(selLength_), s).accepted) {
    if (Form* f = form()) f->refuseKey();
    return false;
  }
  return userEdit([&] { return insertMasked(s); });
}

bool Edit::userBackspace() {
  return userEdit([&] { return mask_.empty() ? erasePlain(true) : eraseMasked(true); });
}

bool Edit::userDelete() {
  return userEdit([&] { return mask_.empty() ? erasePlain(false) : eraseMasked(false); });
}

// With a limit of 5, text "abcd" and "bc" selected, "ad" remains and leaves room for 3. Typing
// "wxyz" inserts "wxy", giving "awxyd" with the caret at 4.
bool Edit::insertPlain(const std::u32string& s) {
  std::u32string ins = convertCase(s);
  std::u32string t = edit_;
  const std::size_t at = std::size_t(selStart_);
  t.erase(at, std::size_t(selLength_));
  if (maxLength_ > 0) {
    // A text set by the program may already exceed the limit; the comparison keeps the unsigned
    // subtraction from wrapping.
    const std::size_t room = std::size_t(maxLength_) > t.size() ? std::size_t(maxLength_) - t.size() : 0;
    if (ins.size() > room) {
      ins.resize(room);
      // Never keep half a line break.
      if (!ins.empty() && ins.back() == U'\r') ins.pop_back();
      // What does not fit is dropped: the form hears of the refused key.
      if (Form* f = form()) f->refuseKey();
    }
  }
  // Returns while only the local copy has lost the selection, so an insertion with no room does
  // not erase what was selected.
  if (ins.empty()) return false;
  t.insert(at, ins);
  selStart_ = int(at + ins.size());
  selLength_ = 0;
  setEditTextRaw(std::move(t), true);
  return true;
}

bool Edit::insertMasked(const std::u32string& s) {
  // Typed again: the edit start may have shown the text anew.
  const EditMask::Typing typed = mask_.type(edit_, std::size_t(selStart_), std::size_t(selLength_), s);
  if (!typed.accepted) return false;
  selStart_ = int(typed.caret);
  selLength_ = 0;
  if (typed.text == edit_) {  // only the caret moved past a literal
    changed(prop::selection);
    return false;
  }
  setEditTextRaw(typed.text, true);
  return true;
}

bool Edit::erasePlain(bool before) {
  std::u32string t = edit_;
  std::size_t at = std::size_t(selStart_);
  if (selLength_ > 0) {
    t.erase(at, std::size_t(selLength_));
  } else if (before) {
    if (at == 0) return false;
    // A CR LF pair goes as one: in "a\r\nb" with the caret at 3, backspace removes two characters
    // and leaves "ab" with the caret at 1.
    const std::size_t n = at >= 2 && t[at - 1] == U'\n' && t[at - 2] == U'\r' ? 2 : 1;
    t.erase(at - n, n);
    at -= n;
  } else {
    if (at >= t.size()) return false;
    const std::size_t n = at + 1 < t.size() && t[at] == U'\r' && t[at + 1] == U'\n' ? 2 : 1;
    t.erase(at, n);
  }
  selStart_ = int(at);
  selLength_ = 0;
  setEditTextRaw(std::move(t), true);
  return true;
}

// A masked text keeps its length: input positions are overwritten with the mask's blank and
// literals stay. Backspace moves the caret to the position it blanked, while delete leaves the
// caret in place.
bool Edit::eraseMasked(bool before) {
  std::u32string t = edit_;
  std::size_t caret = std::size_t(selStart_);
  if (selLength_ > 0) {
    for (int p = selStart_; p < selStart_ + selLength_; ++p)
      if (!mask_.isLiteral(std::size_t(p))) t[std::size_t(p)] = mask_.blank();
  } else if (before) {
    const std::size_t p = mask_.prevInput(caret);
    if (p == std::u32string::npos) return false;
    t[p] = mask_.blank();
    caret = p;
  } else {
    const std::size_t p = mask_.nextInput(caret);
    if (p >= mask_.length()) return false;
    t[p] = mask_.blank();
  }
  selStart_ = int(caret);
  selLength_ = 0;
  if (t == edit_) return false;
  setEditTextRaw(std::move(t), true);
  return true;
}

void Edit::validateEdit() {
  if (mask_.empty() || mask_.complete(edit_)) return;
  throw Error("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações.");
}

void Edit::doEnter() {
  // Kept for applyChar(), which puts it back when Escape arrives in a changed masked text.
  enterText_ = edit_;
  // An empty masked text has nothing to select: the caret waits at its
  // first input position.
  const bool blank = !mask_.empty() && edit_ == mask_.emptyText();
  if (autoSelect_ && !blank)
    selectAll();
  else if (!mask_.empty() && (blank || selStart_ > textEnd()))
    setSelStart(textEnd());  // typing must reach a position
  Control::doEnter();
}

void Edit::finishMaskedEntry() {
  // A masked text the user has not changed is not checked, so focus can pass through an incomplete
  // one without an error.
  if (mask_.empty() || !modified_) return;
  std::u32string j = mask_.justify(edit_);
  if (j != edit_) setEditTextRaw(std::move(j), false);
  validateEdit();
}

bool Edit::acceptsChar(char32_t ch) const {
  const std::u32string input(1, ch);
  // type() serves as a trial here: its result is only inspected, and the stored text does not
  // change.
  return mask_.empty() || mask_.type(edit_, std::size_t(selStart_), std::size_t(selLength_), input).accepted;
}

void Edit::doExit() {
  // Runs first, so an error from the mask check leaves before Control::doExit() is reached.
  finishMaskedEntry();
  Control::doExit();
}

void Edit::applyKey(Key& key, ShiftState shift) {
  const int n = int(edit_.size());
  const int end = selStart_ + selLength_;
  // With Shift the selection grows from the side the key points to.
  switch (key) {
    case keys::del:
      userDelete();
      return;
    case keys::left:
      if (shift.shift) {
        // With start 3 and length 2, Shift+Left gives start 2 and length 3, so the right end stays
        // at 5.
        if (selStart_ > 0) --selStart_, ++selLength_;
      } else {
        // With a selection, Left only collapses it to its start, and Right to its end; the caret
        // moves a step when nothing is selected.
        selStart_ = selLength_ > 0 ? selStart_ : std::max(selStart_ - 1, 0);
        selLength_ = 0;
      }
      break;
    case keys::right:
      if (shift.shift) {
        selLength_ = std::min(selLength_ + 1, n - selStart_);
      } else {
        selStart_ = selLength_ > 0 ? end : std::min(selStart_ + 1, n);
        selLength_ = 0;
      }
      break;
    case keys::home:
      // Uses the old right end as the length, so start 3 and length 2 become a selection from 0 to
      // 5.
      selLength_ = shift.shift ? end : 0;
      selStart_ = 0;
      break;
    case keys::end:
      if (shift.shift) {
        selLength_ = n - selStart_;
      } else {
        selStart_ = n;
        selLength_ = 0;
      }
      break;
    default:
      return;
  }
  changed(prop::selection);
}

void Edit::applyChar(char32_t& ch) {
  if (ch == chars::backspace) {
    userBackspace();
    return;
  }
  if (ch == chars::escape) {
    if (!mask_.empty() && modified_) {
      setEditTextRaw(enterText_, false);
      // Needed separately, because setEditTextRaw() does not clear the flag when restoring the
      // text.
      modified_ = false;
      selectAll();
    }
    return;
  }
  // Backspace and Escape are also below 32 and have been handled above; the remaining control
  // characters insert nothing.
  if (ch < 32) return;
  userInsert(toUtf8(ch));
}

}  // namespace pp
