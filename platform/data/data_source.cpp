#include "data/data_source.h"

#include <algorithm>

#include "data/data_link.h"

namespace pp {

DataSource::DataSource(ClientDataSet* dataSet) { setDataSet(dataSet); }

DataSource::~DataSource() {
  if (dataSet_) dataSet_->detachDataSource(this);
  for (DataLink* link : links_) link->sourceGone();
}

// Detaches first, so a repoint between two open data sets passes through
// Inactive: the state seen through the source changes twice, as the
// handlers that derive commands from it expect.
void DataSource::setDataSet(ClientDataSet* dataSet) {
  if (dataSet == dataSet_) return;
  if (dataSet_) {
    dataSet_->detachDataSource(this);
    dataSet_ = nullptr;
    rebound();
  }
  dataSet_ = dataSet;
  if (dataSet_) {
    dataSet_->attachDataSource(this);
    rebound();
  }
}

void DataSource::setEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  rebound();
}

DataSetState DataSource::state() const { return dataSet_ && enabled_ ? dataSet_->state() : DataSetState::Inactive; }

void DataSource::edit() {
  if (autoEdit_ && state() == DataSetState::Browse) dataSet_->edit();
}

void DataSource::dataSetDestroyed() {
  dataSet_ = nullptr;
  rebound();
}

bool DataSource::hasLink(DataLink* link) const { return std::find(links_.begin(), links_.end(), link) != links_.end(); }

void DataSource::addLink(DataLink* link) {
  if (hasLink(link)) return;
  links_.push_back(link);
  ++generation_;
}

void DataSource::removeLink(DataLink* link) {
  links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
  ++generation_;
}

// Handlers may rebind controls while they are told, so every fan-out walks a
// copy of the link list and skips links that left in the meantime.
void DataSource::rebound() {
  const auto links = links_;
  const std::uint64_t generation = generation_;
  for (DataLink* link : links)
    if (stillLinked(link, generation)) tellState(link, true);
  checkState();
}

// Tells a link that it may have turned active or inactive, and whether it
// now edits.
void DataSource::tellState(DataLink* link, bool activeChanged) {
  const std::uint64_t generation = generation_;
  if (activeChanged) {
    link->activeChanged();
    if (stillLinked(link, generation) && link->active()) link->dataSetChanged();
  }
  if (stillLinked(link, generation) && link->editing() != link->editing_) {
    link->editing_ = link->editing();
    link->editingChanged();
  }
}

// onStateChange for every change of the state seen through the source, and
// onDataChange for the whole record once it leaves Inactive.
void DataSource::checkState() {
  const DataSetState now = state();
  if (now == lastState_) return;
  const bool leftInactive = lastState_ == DataSetState::Inactive;
  lastState_ = now;
  if (onStateChange) onStateChange(*this);
  if (leftInactive && onDataChange && state() != DataSetState::Inactive) onDataChange(*this, nullptr);
}

void DataSource::dataEvent(DataEvent event, Field* field, int info) {
  if (!enabled_) return;
  if (event == DataEvent::StateChange) {
    const bool activeChanged = (lastState_ == DataSetState::Inactive) != (state() == DataSetState::Inactive);
    const auto links = links_;
    const std::uint64_t generation = generation_;
    for (DataLink* link : links)
      if (stillLinked(link, generation)) tellState(link, activeChanged);
    checkState();
    return;
  }
  if (event == DataEvent::UpdateRecord && onUpdateData) onUpdateData(*this);
  const auto links = links_;
  const std::uint64_t generation = generation_;
  for (DataLink* link : links) {
    if (!stillLinked(link, generation)) continue;
    switch (event) {
      case DataEvent::DataSetChange:
        link->dataSetChanged();
        break;
      case DataEvent::Scroll:
        link->dataSetScrolled(info);
        break;
      case DataEvent::RecordChange:
        link->recordChanged(nullptr);
        break;
      case DataEvent::FieldChange:
        link->recordChanged(field);
        break;
      case DataEvent::UpdateRecord:
        link->updateRecord();
        break;
      case DataEvent::CheckBrowseMode:
        link->checkBrowseMode();
        break;
      case DataEvent::FocusControl:
        if (field && link->focusControl(*field)) return;
        break;
      case DataEvent::LayoutChange:
        link->layoutChanged();
        break;
      case DataEvent::StateChange:
        break;
    }
  }
  if (onDataChange &&
      (event == DataEvent::DataSetChange || event == DataEvent::Scroll || event == DataEvent::RecordChange ||
       event == DataEvent::FieldChange || event == DataEvent::LayoutChange))
    onDataChange(*this, event == DataEvent::FieldChange ? field : nullptr);
}

}  // namespace pp
