/*
 * Connects the edit, memo, check box, radio group and combo box to a data field. Each constructor
 * gives wire() a show and a write callback, which the link runs when data moves towards the
 * control or back into the field. User input starts with beginUserEdit(), which asks the link for
 * an edit, and ends with userEdited(), which marks the link modified. The check box and radio
 * group commit at that moment, while the other controls leave the value pending.
 */
#include "forms/db/db_controls.h"

#include "data/field.h"
#include "forms/form.h"

namespace pp {

// An unbound or unmodifiable link is refused here, before the data set is asked to enter edit
// state.
bool FieldBinding::beginChange() {
  if (!link_.field() || !link_.canModify()) return false;
  return link_.edit();
}

// The callbacks keep `this` and a reference to the control, so both must stay at their address
// while the link can fire.
void FieldBinding::wire(Control& control, std::function<void()> show, std::function<void()> write) {
  link_.onDataChange = show;
  link_.onEditingChange = show;
  link_.onActiveChange = show;
  link_.onUpdateData = [this, write = std::move(write)] {
    // The write callbacks use field() without a null check and rely on this test.
    if (link_.isModified() && link_.field()) write();
  };
  link_.onFocusControl = [&control] {
    if (!control.canFocus()) return false;
    control.setFocus();
    return true;
  };
}

namespace {
// Whether the value is among the ';'-separated values.
bool inValues(const std::string& value, const std::string& values) {
  // Compares whole segments, case included. With "S;Y" the first pass tests "S" (start 0, end 1)
  // and the second tests "Y" from start 2, so "S;Y" itself or a part of a longer segment does not
  // match.
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = values.find(';', start);
    if (values.compare(start, end == std::string::npos ? std::string::npos : end - start, value) == 0) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

// Without a ';' find() gives npos, and substr() then returns the whole string.
std::string firstValue(const std::string& values) { return values.substr(0, values.find(';')); }
}  // namespace

// ---------------------------------------------------------------- DBEdit

DBEdit::DBEdit(Component* owner) : DataBound<Edit>(owner) {
  binding_.wire(
      *this, [this] { showField(); }, [this] { writeField(); });
}

bool DBEdit::canModify() const { return Edit::canModify() && binding_.field() && binding_.link().canModify(); }

// The control's own read-only flag is tested first, so a read-only box does not put the data set
// into edit state.
bool DBEdit::beginUserEdit() { return Edit::canModify() && binding_.beginChange(); }

void DBEdit::userEdited() { binding_.changed(); }

void DBEdit::showField() {
  Field* f = binding_.field();
  if (!f) {
    // The mask goes before the text: with a mask still set, setText() would format the empty value
    // through it.
    setEditMask("");
    Edit::setText("");
    return;
  }
  // The mask must be in place before the text below, because Edit::setText() formats with the
  // current one.
  if (editMask().maskText() != f->editMask()) setEditMask(f->editMask());
  // A text field limits what can be typed, unless the control sets its own limit.
  if (maxLength() == 0 || maxLengthFromField_) {
    const bool text = f->dataType() == FieldType::Text || f->dataType() == FieldType::FixedText;
    // The flag remembers that the limit came from a field, so it can be replaced later. A text
    // field of size 20 sets 20; rebinding to a number field then clears the flag and sets 0, which
    // means no limit.
    maxLengthFromField_ = text && f->size() > 0;
    setMaxLength(maxLengthFromField_ ? f->size() : 0);
  }
  const bool editText = focused() && binding_.link().canModify();
  Edit::setText(editText ? f->text() : f->displayText());
}

void DBEdit::writeField() {
  // Throws on an incomplete masked text before the field is touched.
  validateEdit();
  binding_.field()->setText(text());
}

void DBEdit::doEnter() {
  // Refreshed before the base runs, because Edit::doEnter() records the text for Escape and may
  // select it. A pending change is left as typed.
  if (!binding_.link().isModified()) showField();
  Edit::doEnter();
}

void DBEdit::doExit() {
  // May throw from the mask check, in which case the refresh below is skipped and the typed text
  // stays in the box.
  Edit::doExit();
  if (!binding_.link().isModified()) showField();
}

void DBEdit::applyKey(Key& key, ShiftState shift) {
  // Escape drops what was typed and shows the field again.
  if (key == keys::escape && binding_.link().isModified()) {
    binding_.link().reset();
    showField();
    selectAll();
    key = 0;
    return;
  }
  Edit::applyKey(key, shift);
}

void DBEdit::applyChar(char32_t& ch) {
  const Field* f = binding_.field();
  // Refusing here keeps the character from reaching userInsert(), so no edit is started for it.
  // Without a field the base gets the character, and beginUserEdit() refuses the typing.
  if (f && !f->isValidChar(ch)) {
    ch = 0;
    if (Form* form = this->form()) form->refuseKey();
    return;
  }
  Edit::applyChar(ch);
}

// ---------------------------------------------------------------- DBMemo

DBMemo::DBMemo(Component* owner) : DataBound<Memo>(owner) {
  binding_.wire(
      *this, [this] { showField(); }, [this] { binding_.field()->setAsString(text()); });
}

bool DBMemo::canModify() const { return Memo::canModify() && binding_.field() && binding_.link().canModify(); }

bool DBMemo::beginUserEdit() { return Memo::canModify() && binding_.beginChange(); }

void DBMemo::showField() {
  Field* f = binding_.field();
  // The memo shows the same string whether or not it has the focus, unlike DBEdit, which switches
  // between edit and display text.
  Memo::setText(f ? f->asString() : std::string());
}

void DBMemo::applyKey(Key& key, ShiftState shift) {
  if (key == keys::escape && binding_.link().isModified()) {
    binding_.link().reset();
    showField();
    key = 0;
    return;
  }
  Memo::applyKey(key, shift);
}

// ---------------------------------------------------------------- DBCheckBox

DBCheckBox::DBCheckBox(Component* owner) : DataBound<CheckBox>(owner) {
  binding_.wire(
      *this, [this] { showField(); }, [this] { writeField(); });
}

void DBCheckBox::setValueChecked(const std::string& v) {
  valueChecked_ = v;
  // The field has not changed, but its mapping to a check state may have, so the state is worked
  // out again.
  showField();
}

void DBCheckBox::setValueUnchecked(const std::string& v) {
  valueUnchecked_ = v;
  showField();
}

void DBCheckBox::writeField() {
  // A grayed box stands for neither value, so the field keeps what it has.
  if (state() == CheckState::Grayed) return;
  binding_.field()->setAsString(firstValue(checked() ? valueChecked_ : valueUnchecked_));
}

bool DBCheckBox::canModify() const { return binding_.field() && binding_.link().canModify(); }

bool DBCheckBox::beginUserEdit() { return binding_.beginChange(); }

void DBCheckBox::userEdited() {
  // Must come before commit(): the write callback runs only for a modified link.
  binding_.changed();
  binding_.commit();
}

void DBCheckBox::showField() {
  Field* f = binding_.field();
  if (!f) {
    setState(CheckState::Unchecked);
    return;
  }
  const std::string v = f->asString();
  // The checked values are tested before null, so a null field whose string form is listed shows
  // as checked. A value in neither list shows as unchecked.
  if (inValues(v, valueChecked_)) {
    setState(CheckState::Checked);
  } else if (allowGrayed() && f->isNull()) {
    setState(CheckState::Grayed);
  } else {
    setState(CheckState::Unchecked);
  }
}

// ---------------------------------------------------------------- DBRadioGroup

DBRadioGroup::DBRadioGroup(Component* owner) : DataBound<RadioGroup>(owner) {
  binding_.wire(
      *this, [this] { showField(); }, [this] { binding_.field()->setAsString(value()); });
}

void DBRadioGroup::setValues(std::vector<std::string> values) {
  values_ = std::move(values);
  showField();
}

// With items A, B, C and values 1, 2, index 0 gives "1" and index 2 falls back to the caption "C".
// An index outside the items, such as -1 for no pick, gives an empty string.
std::string DBRadioGroup::valueOf(int index) const {
  if (index < 0 || index >= static_cast<int>(items().size())) return {};
  return index < static_cast<int>(values_.size()) ? values_[static_cast<std::size_t>(index)]
                                                  : items()[static_cast<std::size_t>(index)];
}

std::string DBRadioGroup::value() const { return valueOf(itemIndex()); }

bool DBRadioGroup::canModify() const { return binding_.field() && binding_.link().canModify(); }

bool DBRadioGroup::beginUserEdit() { return binding_.beginChange(); }

void DBRadioGroup::userEdited() {
  binding_.changed();
  binding_.commit();
}

void DBRadioGroup::showField() {
  Field* f = binding_.field();
  int index = -1;
  if (f) {
    const std::string v = f->asString();
    // Stops at the first match, so of two items with equal values the earlier one is picked. No
    // match or no field leaves -1.
    for (int i = 0; i < static_cast<int>(items().size()) && index < 0; ++i)
      if (valueOf(i) == v) index = i;
  }
  if (index != itemIndex()) setItemIndex(index);
}

// ---------------------------------------------------------------- DBComboBox

DBComboBox::DBComboBox(Component* owner) : DataBound<ComboBox>(owner) {
  binding_.wire(
      *this, [this] { showField(); }, [this] { binding_.field()->setText(text()); });
}

bool DBComboBox::canModify() const { return binding_.field() && binding_.link().canModify(); }

bool DBComboBox::beginUserEdit() { return binding_.beginChange(); }

void DBComboBox::showField() {
  Field* f = binding_.field();
  const std::string t = f ? f->text() : std::string();
  // A drop-down list can show only one of its items, so the text is looked up among them; the
  // other styles take it as it is.
  if (style() == ComboStyle::DropDownList) {
    setItemIndex(indexOf(t));
  } else {
    ComboBox::setText(t);
  }
}

}  // namespace pp
