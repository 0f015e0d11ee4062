#pragma once
// A data source joins a data set to the controls that show it: it points at
// one data set or none, reports that data set's state, and passes every
// event of the data set on to its data links.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "data/data_link.h"

namespace pp {

class DataLink;

class DataSource {
 public:
  explicit DataSource(ClientDataSet* dataSet = nullptr);
  ~DataSource();
  DataSource(const DataSource&) = delete;
  DataSource& operator=(const DataSource&) = delete;

  const std::string& name() const { return name_; }
  void setName(const std::string& name) { name_ = name; }

  ClientDataSet* dataSet() const { return dataSet_; }
  // Repoints the source: it leaves the old data set first (links hear
  // activeChanged, onStateChange fires on the way to Inactive), then takes
  // the new one's state (activeChanged and dataSetChanged, onStateChange,
  // onDataChange). Each fires only when the state seen through the source
  // changes.
  void setDataSet(ClientDataSet* dataSet);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  // Typing into a linked control puts a browsing data set into edit.
  bool autoEdit() const { return autoEdit_; }
  void setAutoEdit(bool v) { autoEdit_ = v; }

  // The data set's state; Inactive with no data set or while disabled.
  DataSetState state() const;
  // What a control calls before it changes a field: edit() on a browsing
  // data set when autoEdit is on.
  void edit();

  const std::vector<DataLink*>& dataLinks() const { return links_; }

  std::function<void(DataSource& sender)> onStateChange;
  // field null: whole record (also once the state leaves Inactive)
  std::function<void(DataSource& sender, Field* field)> onDataChange;
  std::function<void(DataSource& sender)> onUpdateData;

  // Called by the data set.
  void dataEvent(DataEvent event, Field* field, int info);
  void dataSetDestroyed();

 private:
  friend class DataLink;
  void addLink(DataLink* link);
  void removeLink(DataLink* link);
  void rebound();
  void tellState(DataLink* link, bool activeChanged);
  void checkState();
  bool hasLink(DataLink* link) const;
  // Whether `link` is still linked, knowing the list as it was at
  // `generation`: the list is searched only when it changed since.
  bool stillLinked(DataLink* link, std::uint64_t generation) const {
    return generation == generation_ || hasLink(link);
  }

  std::string name_;
  ClientDataSet* dataSet_ = nullptr;
  bool enabled_ = true;
  bool autoEdit_ = true;
  DataSetState lastState_ = DataSetState::Inactive;
  std::vector<DataLink*> links_;
  std::uint64_t generation_ = 0;  // counts the changes of links_
};

}  // namespace pp
