#pragma once
// A data link is how a control hears from its data source: subclass it and
// override the hooks, or use FieldDataLink for a control that shows one
// field. The data set and the data source never see the control itself.
#include <functional>
#include <string>

#include "data/client_dataset.h"

namespace pp {

class DataSource;

class DataLink {
 public:
  DataLink() = default;
  virtual ~DataLink();
  DataLink(const DataLink&) = delete;
  DataLink& operator=(const DataLink&) = delete;

  DataSource* dataSource() const { return source_; }
  // Rebinding: the link hears activeChanged and, when active, dataSetChanged.
  void setDataSource(DataSource* source);
  ClientDataSet* dataSet() const;  // the source's data set, null when none
  // A source that is enabled and points at an open data set.
  bool active() const;
  // Active and the data set is in edit or insert.
  bool editing() const;
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool v) { readOnly_ = v; }

  // Before a control changes its field: puts a browsing data set into edit
  // when the source allows it (AutoEdit). True when the data set is editing
  // afterwards and the link is not read-only.
  bool edit();
  // Makes the control write its pending edit into the field now.
  void updateRecord();

 protected:
  friend class DataSource;
  // The source was set, repointed, enabled or disabled, or the data set
  // opened or closed.
  virtual void activeChanged() {}
  // editing() changed.
  virtual void editingChanged() {}
  // The content changed as a whole (loaded, emptied, reordered, rows added
  // or removed, rebinding).
  virtual void dataSetChanged() { recordChanged(nullptr); }
  // The cursor moved by `distance` records.
  virtual void dataSetScrolled(int /*distance*/) { dataSetChanged(); }
  // One field (or, with null, the whole current record) changed.
  // A link that keeps Field pointers looks them up again in activeChanged
  // and layoutChanged: a packet with other columns replaces the fields made
  // from the one before.
  virtual void recordChanged(Field* /*field*/) {}
  // The fields or their visibility changed.
  virtual void layoutChanged() { dataSetChanged(); }
  // Write the control's pending edit into the field.
  virtual void updateData() {}
  // The data set is about to leave edit or insert.
  virtual void checkBrowseMode() {}
  // Put the focus on the control of `field`; return true when this link did.
  virtual bool focusControl(Field& /*field*/) { return false; }

 private:
  void sourceGone() { source_ = nullptr; }
  DataSource* source_ = nullptr;
  bool readOnly_ = false;
  bool editing_ = false;  // last editing() told to editingChanged
  bool updating_ = false;
};

// The link of a control that shows one field (an edit, a check box, a memo).
class FieldDataLink : public DataLink {
 public:
  const std::string& fieldName() const { return fieldName_; }
  void setFieldName(const std::string& name);
  // The field, when the data set is open and has it; null otherwise.
  Field* field() const;
  // The control may change the field: active, not read-only, field writable.
  bool canModify() const;

  // The control changed its text: the field is written on updateRecord
  // (on exit, before post).
  void modified() { modified_ = true; }
  bool isModified() const { return modified_; }
  // The control drops its pending text and shows the field again.
  void reset();

  // What the control does for each event; all optional.
  std::function<void()> onDataChange;     // show the field's value again
  std::function<void()> onEditingChange;  // editing() changed
  std::function<void()> onUpdateData;     // write the control's text into field()
  std::function<void()> onActiveChange;   // active() or field() changed
  std::function<bool()> onFocusControl;   // focus the control; true when it did

 protected:
  void activeChanged() override;
  void editingChanged() override;
  void recordChanged(Field* field) override;
  void layoutChanged() override;
  void updateData() override;
  bool focusControl(Field& field) override;

 private:
  void resolve();
  std::string fieldName_;
  Field* field_ = nullptr;
  bool modified_ = false;
};

}  // namespace pp
