#pragma once
// Single-line text entry with caret and selection, maximum length, case
// conversion, read-only flag and an optional edit mask (MaskEdit publishes
// the mask; data-aware edits take the mask of their field).
#include <string>

#include "forms/control.h"
#include "forms/mask.h"

namespace pp {

enum class CharCase { Normal, Upper, Lower };

class Edit : public WinControl {
 public:
  explicit Edit(Component* owner = nullptr);
  std::string_view className() const override { return "TEdit"; }

  // The value: with a mask, literals dropped unless saved and placeholders
  // read as blanks. setText fires OnChange when the text changes and clears
  // Modified; a new text puts the caret at its start, the same text keeps
  // the selection.
  std::string text() const override;
  void setText(const std::string& s) override;
  // What the box shows (with a mask: every position, placeholders included).
  std::string editText() const { return toUtf8(edit_); }

  int maxLength() const { return maxLength_; }  // characters; 0: no limit
  void setMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }
  void setCharCase(CharCase c);
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool on);
  void setAutoSelect(bool on) { autoSelect_ = on; }
  const EditMask& editMask() const { return mask_; }
  // Raises Error for a malformed mask. Keeps the current value.
  void setEditMask(const std::string& maskText);
  // Set by user input, cleared by setText.
  bool modified() const { return modified_; }
  void setModified(bool on) { modified_ = on; }

  // Caret and selection, in characters.
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void setSelStart(int pos);
  void setSelLength(int n);
  void selectAll();
  std::string selText() const;
  // Where a click past the text puts the caret: after the last character;
  // in a masked edit on the input position after the last one filled (the
  // first input position of an empty one), never behind the placeholders.
  int textEnd() const;
  // A click on character position `pos` of the focused edit: the caret goes
  // there, or to textEnd() when that is past it (the blanks of a mask take
  // no typing before the positions ahead are filled).
  void clickAt(int pos);

  // What the user's keys do (each asks beginUserEdit first and returns
  // false when nothing changed): type text at the caret replacing the
  // selection, erase before or after the caret. Text a mask refuses
  // entirely changes nothing, asks no hook and is reported to the form
  // (Form::refuseKey), as is a key beginUserEdit refuses.
  bool userInsert(const std::string& utf8);
  bool userBackspace();
  bool userDelete();

  bool canModify() const override { return !readOnly_; }
  // Raises Error when a masked text lacks a required position.
  virtual void validateEdit();
  // What leaving does to a masked text the user changed: the '!' runs
  // aligned, then validateEdit().
  void finishMaskedEntry();
  // Whether typing `ch` over the selection would change anything the mask
  // allows (always true without a mask).
  bool acceptsChar(char32_t ch) const;

  bool focusOnClick() const override { return canFocus(); }
  void doEnter() override;
  void doExit() override;
  void applyKey(Key& key, ShiftState shift) override;
  void applyChar(char32_t& ch) override;

 protected:
  // Replaces the edit text without the user-edit hooks; fires OnChange
  // when it changed.
  void setEditTextRaw(std::u32string t, bool byUser);
  // Multi-line subclasses accept line breaks.
  virtual bool multiLine() const { return false; }
  std::u32string convertCase(std::u32string s) const;

 private:
  bool insertPlain(const std::u32string& s);
  bool insertMasked(const std::u32string& s);
  bool erasePlain(bool before);
  bool eraseMasked(bool before);
  void clampSelection();
  // Runs a user edit: asks beginUserEdit (keeping the caret should the hook
  // refresh the text) and then `apply`.
  template <class F>
  bool userEdit(F apply);

  std::u32string edit_;
  int maxLength_ = 0;
  CharCase charCase_ = CharCase::Normal;
  bool readOnly_ = false;
  bool autoSelect_ = true;
  bool modified_ = false;
  EditMask mask_;
  int selStart_ = 0;
  int selLength_ = 0;
  std::u32string enterText_;  // the text when the focus came, for Escape
};

// An edit whose mask is part of its design.
class MaskEdit : public Edit {
 public:
  explicit MaskEdit(Component* owner = nullptr) : Edit(owner) {}
  std::string_view className() const override { return "TMaskEdit"; }
};

}  // namespace pp
