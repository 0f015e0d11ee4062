/*
 * Carries events from a data source to one control, and the control's pending edit back to its
 * field. A link registers with its source, which then calls the hooks; the field link turns them
 * into optional callbacks. It caches the field found by name and looks it up again when the name,
 * the layout or the active state changes. The modified mark decides whether an update reaches the
 * control, and a change of the record clears it.
 */
#include "data/data_link.h"

#include "data/data_source.h"

namespace pp {

DataLink::~DataLink() {
  if (source_) source_->removeLink(this);
}

void DataLink::setDataSource(DataSource* source) {
  if (source == source_) return;
  if (source_) source_->removeLink(this);
  source_ = source;
  if (source_) {
    source_->addLink(this);
    source_->tellState(this, true);
    return;
  }
  // With no source left to call tellState, the link reports its own end: activeChanged first, then
  // editingChanged if it was last told that it was editing.
  activeChanged();
  if (editing_) {
    editing_ = false;
    editingChanged();
  }
}

ClientDataSet* DataLink::dataSet() const { return source_ ? source_->dataSet() : nullptr; }

bool DataLink::active() const { return source_ && source_->state() != DataSetState::Inactive; }

bool DataLink::editing() const {
  if (!source_) return false;
  const DataSetState s = source_->state();
  return s == DataSetState::Edit || s == DataSetState::Insert;
}

bool DataLink::edit() {
  if (readOnly_ || !active()) return false;
  source_->edit();
  return editing();
}

void DataLink::updateRecord() {
  // A nested call made while updateData runs is dropped. The flag is cleared on a throw too, or
  // each later update would be ignored.
  if (updating_) return;
  updating_ = true;
  try {
    updateData();
  } catch (...) {
    updating_ = false;
    throw;
  }
  updating_ = false;
}

// ---- FieldDataLink ----

void FieldDataLink::setFieldName(const std::string& name) {
  if (name == fieldName_) return;
  fieldName_ = name;
  resolve();
  if (onDataChange) onDataChange();
}

Field* FieldDataLink::field() const { return active() ? field_ : nullptr; }

bool FieldDataLink::canModify() const {
  const Field* f = field();
  return f && !readOnly() && !f->readOnly();
}

void FieldDataLink::reset() {
  modified_ = false;
  if (onDataChange) onDataChange();
}

void FieldDataLink::resolve() {
  Field* f = active() && !fieldName_.empty() ? dataSet()->findField(fieldName_) : nullptr;
  if (f == field_) return;
  field_ = f;
  if (onActiveChange) onActiveChange();
}

void FieldDataLink::activeChanged() {
  field_ = active() && !fieldName_.empty() ? dataSet()->findField(fieldName_) : nullptr;
  modified_ = false;
  if (onActiveChange) onActiveChange();
}

void FieldDataLink::layoutChanged() {
  resolve();
  recordChanged(nullptr);
}

void FieldDataLink::editingChanged() {
  if (onEditingChange) onEditingChange();
}

void FieldDataLink::recordChanged(Field* changed) {
  if (changed && changed != field_) return;
  modified_ = false;
  if (onDataChange) onDataChange();
}

void FieldDataLink::updateData() {
  if (!modified_) return;
  if (onUpdateData) onUpdateData();
  // Cleared after the handler, so a throw from it skips this line and the edit can stay pending.
  modified_ = false;
}

bool FieldDataLink::focusControl(Field& f) {
  if (&f != field_ || !onFocusControl) return false;
  return onFocusControl();
}

}  // namespace pp
