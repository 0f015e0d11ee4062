#pragma once
// Data-aware controls: each shows one field of the data set behind its data
// source through a FieldDataLink. They show the field's display text, its
// edit text while they have the focus and may change it, mark the link
// modified when the user changes the value (typing into a browsing data set
// starts an edit when the source's AutoEdit allows it) and write back when
// the focus leaves them or the data set posts. Only a modified link writes
// back. DataSource and DataField can change at any time.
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

 private:
  FieldDataLink link_;
};

class DBEdit : public Edit {
 public:
  explicit DBEdit(Component* owner = nullptr);
  std::string_view className() const override { return "TDBEdit"; }

  DataSource* dataSource() const { return binding_.dataSource(); }
  void setDataSource(DataSource* source) { binding_.setDataSource(source); }
  const std::string& dataField() const { return binding_.dataField(); }
  void setDataField(const std::string& name) { binding_.setDataField(name); }
  Field* field() const { return binding_.field(); }
  FieldDataLink& dataLink() { return binding_.link(); }

  bool canModify() const override;
  bool beginUserEdit() override;
  void userEdited() override;
  void commitOnExit() override { binding_.commit(); }
  void doEnter() override;
  void doExit() override;
  void applyKey(Key& key, ShiftState shift) override;

 protected:
  // Shows the field: its edit text while focused and modifiable, else its
  // display text; an empty box without a field.
  void showField();
  virtual void writeField();

  FieldBinding binding_;
};

class DBMemo : public Memo {
 public:
  explicit DBMemo(Component* owner = nullptr);
  std::string_view className() const override { return "TDBMemo"; }

  DataSource* dataSource() const { return binding_.dataSource(); }
  void setDataSource(DataSource* source) { binding_.setDataSource(source); }
  const std::string& dataField() const { return binding_.dataField(); }
  void setDataField(const std::string& name) { binding_.setDataField(name); }
  Field* field() const { return binding_.field(); }
  FieldDataLink& dataLink() { return binding_.link(); }

  bool canModify() const override;
  bool beginUserEdit() override;
  void userEdited() override { binding_.changed(); }
  void commitOnExit() override { binding_.commit(); }
  void applyKey(Key& key, ShiftState shift) override;

 private:
  void showField();
  FieldBinding binding_;
};

// Checked when the field equals ValueChecked ("S"), unchecked otherwise
// (empty included); writes ValueChecked or ValueUnchecked. Several checked
// values may be given separated by ';' (the first is written).
class DBCheckBox : public CheckBox {
 public:
  explicit DBCheckBox(Component* owner = nullptr);
  std::string_view className() const override { return "TDBCheckBox"; }

  DataSource* dataSource() const { return binding_.dataSource(); }
  void setDataSource(DataSource* source) { binding_.setDataSource(source); }
  const std::string& dataField() const { return binding_.dataField(); }
  void setDataField(const std::string& name) { binding_.setDataField(name); }
  Field* field() const { return binding_.field(); }
  FieldDataLink& dataLink() { return binding_.link(); }
  const std::string& valueChecked() const { return valueChecked_; }
  void setValueChecked(const std::string& v);
  const std::string& valueUnchecked() const { return valueUnchecked_; }
  void setValueUnchecked(const std::string& v);

  bool canModify() const override;
  bool beginUserEdit() override;
  // The new mark goes into the field at once, as the user sees it.
  void userEdited() override;
  void commitOnExit() override { binding_.commit(); }

 private:
  void showField();
  bool showing_ = false;  // the program's own change of the mark
  FieldBinding binding_;
  std::string valueChecked_ = "True";
  std::string valueUnchecked_ = "False";
};

// One item per value: Values[i] is stored when item i is picked (the
// item's caption when Values is shorter).
class DBRadioGroup : public RadioGroup {
 public:
  explicit DBRadioGroup(Component* owner = nullptr);
  std::string_view className() const override { return "TDBRadioGroup"; }

  DataSource* dataSource() const { return binding_.dataSource(); }
  void setDataSource(DataSource* source) { binding_.setDataSource(source); }
  const std::string& dataField() const { return binding_.dataField(); }
  void setDataField(const std::string& name) { binding_.setDataField(name); }
  Field* field() const { return binding_.field(); }
  FieldDataLink& dataLink() { return binding_.link(); }
  const std::vector<std::string>& values() const { return values_; }
  void setValues(std::vector<std::string> values);
  // The value of the picked item ("" for none).
  std::string value() const;

  bool canModify() const override;
  bool beginUserEdit() override;
  void userEdited() override;
  void commitOnExit() override { binding_.commit(); }

 private:
  void showField();
  std::string valueOf(int index) const;
  FieldBinding binding_;
  std::vector<std::string> values_;
};

// The field's text in the edit part; a pick or typing changes it.
class DBComboBox : public ComboBox {
 public:
  explicit DBComboBox(Component* owner = nullptr);
  std::string_view className() const override { return "TDBComboBox"; }

  DataSource* dataSource() const { return binding_.dataSource(); }
  void setDataSource(DataSource* source) { binding_.setDataSource(source); }
  const std::string& dataField() const { return binding_.dataField(); }
  void setDataField(const std::string& name) { binding_.setDataField(name); }
  Field* field() const { return binding_.field(); }
  FieldDataLink& dataLink() { return binding_.link(); }

  bool canModify() const override;
  bool beginUserEdit() override;
  void userEdited() override { binding_.changed(); }
  void commitOnExit() override { binding_.commit(); }

 private:
  void showField();
  FieldBinding binding_;
};

}  // namespace pp
