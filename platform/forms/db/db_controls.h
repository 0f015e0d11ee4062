#pragma once
// Data-aware controls: each shows one field of the data set behind its data
// source through a FieldDataLink. They show the field's display text, its
// edit text while they have the focus and may change it, mark the link
// modified when the user changes the value (typing into a browsing data set
// starts an edit when the source's AutoEdit allows it) and write back when
// the focus leaves them or the data set posts. Only a modified link writes
// back. DataSource and DataField can change at any time.
#include <functional>
#include <string>
#include <vector>

#include "data/data_link.h"
#include "data/data_source.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/edit.h"
#include "forms/memo.h"
#include "forms/radiogroup.h"

namespace pp {

// The binding every data-aware control has: data source, field name and
// the link, wired to the control's show/write hooks.
class FieldBinding {
 public:
  FieldBinding() = default;
  FieldBinding(const FieldBinding&) = delete;
  FieldBinding& operator=(const FieldBinding&) = delete;

  DataSource* dataSource() const { return link_.dataSource(); }
  void setDataSource(DataSource* source) { link_.setDataSource(source); }
  const std::string& dataField() const { return link_.fieldName(); }
  void setDataField(const std::string& name) { link_.setFieldName(name); }
  Field* field() const { return link_.field(); }
  FieldDataLink& link() { return link_; }
  const FieldDataLink& link() const { return link_; }

  // Before a user change: starts an edit when allowed; false refuses it.
  bool beginChange();
  // After a user change: the value is pending until written back.
  void changed() { link_.modified(); }
  // Writes a pending change into the field (exit, post). An error keeps
  // the change pending and propagates.
  void commit() { link_.updateRecord(); }
  // The link shows the field through `show` when the data, the data set's
  // state or the binding change, writes through `write` only when the
  // control changed the value, and focuses `control` for its field.
  void wire(Control& control, std::function<void()> show, std::function<void()> write);

 private:
  FieldDataLink link_;
};

// The data-source properties every data-aware control publishes.
template <class Base>
class DataBound : public Base {
 public:
  using Base::Base;

  DataSource* dataSource() const { return binding_.dataSource(); }
  void setDataSource(DataSource* source) { binding_.setDataSource(source); }
  const std::string& dataField() const { return binding_.dataField(); }
  void setDataField(const std::string& name) { binding_.setDataField(name); }
  Field* field() const { return binding_.field(); }
  FieldDataLink& dataLink() { return binding_.link(); }
  void commitOnExit() override { binding_.commit(); }

 protected:
  FieldBinding binding_;
};

class DBEdit : public DataBound<Edit> {
 public:
  explicit DBEdit(Component* owner = nullptr);
  std::string_view className() const override { return "TDBEdit"; }

  bool canModify() const override;
  bool beginUserEdit() override;
  void userEdited() override;
  void doEnter() override;
  void doExit() override;
  void applyKey(Key& key, ShiftState shift) override;
  // A character the field does not take (a letter in a number) is refused
  // at key press, as a mask refuses one.
  void applyChar(char32_t& ch) override;

 protected:
  // Shows the field: its edit text while focused and modifiable, else its
  // display text; an empty box without a field.
  void showField();
  void writeField();

 private:
  bool maxLengthFromField_ = false;
};

class DBMemo : public DataBound<Memo> {
 public:
  explicit DBMemo(Component* owner = nullptr);
  std::string_view className() const override { return "TDBMemo"; }

  bool canModify() const override;
  bool beginUserEdit() override;
  void userEdited() override { binding_.changed(); }
  void applyKey(Key& key, ShiftState shift) override;

 private:
  void showField();
};

// Checked when the field equals ValueChecked ("S"), unchecked otherwise
// (empty included); writes ValueChecked or ValueUnchecked. Several checked
// values may be given separated by ';' (the first is written).
class DBCheckBox : public DataBound<CheckBox> {
 public:
  explicit DBCheckBox(Component* owner = nullptr);
  std::string_view className() const override { return "TDBCheckBox"; }

  const std::string& valueChecked() const { return valueChecked_; }
  void setValueChecked(const std::string& v);
  const std::string& valueUnchecked() const { return valueUnchecked_; }
  void setValueUnchecked(const std::string& v);
  bool canModify() const override;
  bool beginUserEdit() override;
  // The new mark goes into the field at once, as the user sees it.
  void userEdited() override;

 private:
  void showField();
  void writeField();
  std::string valueChecked_ = "True";
  std::string valueUnchecked_ = "False";
};

// One item per value: Values[i] is stored when item i is picked (the
// item's caption when Values is shorter).
class DBRadioGroup : public DataBound<RadioGroup> {
 public:
  explicit DBRadioGroup(Component* owner = nullptr);
  std::string_view className() const override { return "TDBRadioGroup"; }

  const std::vector<std::string>& values() const { return values_; }
  void setValues(std::vector<std::string> values);
  // The value of the picked item ("" for none).
  std::string value() const;
  bool canModify() const override;
  bool beginUserEdit() override;
  void userEdited() override;

 private:
  void showField();
  std::string valueOf(int index) const;
  std::vector<std::string> values_;
};

// The field's text in the edit part; a pick or typing changes it.
class DBComboBox : public DataBound<ComboBox> {
 public:
  explicit DBComboBox(Component* owner = nullptr);
  std::string_view className() const override { return "TDBComboBox"; }

  bool canModify() const override;
  bool beginUserEdit() override;
  void userEdited() override { binding_.changed(); }

 private:
  void showField();
};

}  // namespace pp
