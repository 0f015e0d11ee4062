#pragma once
// A client data set: rows held in memory, a cursor over them, the edit
// state machine with its events, and the change log from which the delta
// (pending changes only) is taken when the screen saves.
//
// The data set knows no controls. It tells its data sources what happened
// (DataEvent) and they tell their data links.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/packet.h"
#include "core/variant.h"
#include "data/field.h"

namespace pp {

class DataSource;

enum class DataSetState { Inactive, Browse, Edit, Insert };
const char* dataSetStateName(DataSetState s);

// What a data set tells its data sources.
enum class DataEvent {
  StateChange,      // state() changed
  DataSetChange,    // content replaced, reordered, rows added or removed
  Scroll,           // the cursor moved to another record (info: distance)
  RecordChange,     // values of the current record changed (cancel, refresh)
  FieldChange,      // one field of the current record changed (field given)
  UpdateRecord,     // controls: write pending edits into the fields now
  CheckBrowseMode,  // about to leave edit or insert
  FocusControl,     // put the focus on the control of the given field
  LayoutChange,     // the field list or its visibility changed
};

// Status of a record in the change log.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

struct LocateOptions {
  bool caseInsensitive = false;
  bool partialKey = false;  // a text key matches the start of the value
};

// A named index: the fields ("A;B"), which of them sort descending
// (descFields, or all when `descending`), and case-insensitive fields.
struct IndexDef {
  std::string name;
  std::string fields;
  bool descending = false;
  std::string descFields;
  bool caseInsensitive = false;
};

using Bookmark = std::int64_t;  // -1: none

class ClientDataSet {
 public:
  explicit ClientDataSet(std::string name = {});
  virtual ~ClientDataSet();
  ClientDataSet(const ClientDataSet&) = delete;
  ClientDataSet& operator=(const ClientDataSet&) = delete;

  const std::string& name() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  long tag() const { return tag_; }
  void setTag(long v) { tag_ = v; }

  // ---- fields ----
  // Persistent fields are declared before opening and kept on close; an
  // open matches them to the packet's columns by name (columns without a
  // field travel on in data() and delta()). Without persistent fields,
  // fields are made from the packet; a later packet keeps those of the same
  // name and type and replaces the rest (links then hear layoutChanged).
  Field& addField(std::unique_ptr<Field> field);
  Field& addField(const FieldDef& def);  // a field of the matching class
  void removeField(Field& field);        // only while closed
  int fieldCount() const { return static_cast<int>(fields_.size()); }
  Field& field(int index) const;
  const std::vector<Field*>& fields() const { return fieldList_; }
  Field* findField(const std::string& fieldName) const;    // case-insensitive; null when absent
  Field& fieldByName(const std::string& fieldName) const;  // throws Error when absent
  // Column definitions for createDataSet when no fields are declared.
  std::vector<FieldDef>& fieldDefs() { return defs_; }
  const std::vector<FieldDef>& fieldDefs() const { return defs_; }

  // Sets a property by its form-resource name ("IndexFieldNames",
  // "IndexName", "Tag", "Active" ...). False when unknown.
  bool setProperty(const std::string& name, const Variant& value);

  // ---- opening and closing ----
  void open();
  void close();
  bool active() const { return state_ != DataSetState::Inactive; }
  void setActive(bool v) { v ? open() : close(); }
  // An empty data set with the declared fields (or fieldDefs), opened.
  void createDataSet();
  DataSetState state() const { return state_; }
  bool editing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }

  // ---- content as a packet ----
  // Every read of the content as a packet (data, delta, saveToFile,
  // copyFrom) posts an edit in progress first, as checkBrowseMode does, so
  // it holds what the user typed; a post that fails stops the read. Read
  // from a handler of that post (beforePost), it holds the rows posted so far.
  //
  // The current rows (pending changes applied) in load order. Throws when closed.
  DataPacket data();
  // Replaces the content and the change log with the packet's rows and opens.
  // A packet that does not fit (a declared field or a column of the active
  // index missing, a type that does not match) leaves the content as it was.
  void setData(const DataPacket& packet);
  void setData(DataPacket&& packet);
  // The content of another data set (its current rows, no change log).
  void copyFrom(ClientDataSet& other);
  // Removes every row, leaving no change log; stays open.
  void emptyDataSet();

  // ---- navigation ----
  void first();
  void last();
  void next();
  void prior();
  int moveBy(int distance);  // returns the distance moved
  bool eof() const { return eof_; }
  bool bof() const { return bof_; }
  bool isEmpty() const;      // no rows and no first row being inserted
  int recordCount() const;   // rows, without an insert not yet posted
  int recNo() const;         // 1-based position; 0 when empty or closed
  void setRecNo(int recNo);  // clamped to 1..recordCount
  Bookmark bookmark() const;
  bool bookmarkValid(Bookmark b) const;
  void gotoBookmark(Bookmark b);  // throws Error when the record is gone

  // ---- editing ----
  void append();
  void insert();
  void edit();  // on an empty data set: insert
  void post();
  void cancel();
  void deleteRecord();
  void checkBrowseMode();  // posts an edit in progress
  void updateRecord();     // controls write their pending edits into the fields
  bool modified() const { return modified_; }
  // append/insert, set the values in field order (fewer values leave the
  // rest null), post.
  void appendRecord(const std::vector<Variant>& values);
  void insertRecord(const std::vector<Variant>& values);

  // ---- change log ----
  int changeCount() const;
  DataPacket delta();                 // pending changes in the order they were first made
  void mergeChangeLog();              // pending changes become the rows as read
  void cancelUpdates();               // every pending change undone; ends an edit
  UpdateStatus updateStatus() const;  // of the current record
  bool logChanges() const { return logChanges_; }
  void setLogChanges(bool v) { logChanges_ = v; }

  // ---- searching and order ----
  // Moves to the first record (in index order) whose fields ("A;B") equal
  // the values; false and no move when none does.
  bool locate(const std::string& keyFields, const std::vector<Variant>& values, LocateOptions options = {});
  bool locate(const std::string& keyFields, const Variant& value, LocateOptions options = {});
  // The value of resultField in the first matching record, without moving; null when none.
  Variant lookup(const std::string& keyFields, const std::vector<Variant>& values,
                 const std::string& resultField) const;
  // Exact match on the first fields of the active index; false when none.
  bool findKey(const std::vector<Variant>& values);
  // "A;B": order by these fields ascending; "" for load order.
  const std::string& indexFieldNames() const { return indexFieldNames_; }
  void setIndexFieldNames(const std::string& names);
  void addIndex(const IndexDef& def);
  const std::vector<IndexDef>& indexDefs() const { return indexDefs_; }
  const std::string& indexName() const { return indexName_; }
  void setIndexName(const std::string& name);  // throws Error when unknown

  // ---- controls ----
  void disableControls();
  void enableControls();
  bool controlsDisabled() const { return disableCount_ > 0; }

  // ---- local file (binary data packet, change log included) ----
  void saveToFile(const std::string& path);  // overwrites
  void loadFromFile(const std::string& path);

  // ---- rows for grids ----
  // Rows a grid shows: recordCount() plus the row being inserted.
  int displayRowCount() const;
  int displayRow() const;  // 0-based row of the cursor among them; -1 when none
  // Runs fn with the fields reading display row `row` (the edit buffer for
  // the cursor's row), without moving the cursor or firing events; recNo()
  // answers that row's number meanwhile, as handlers that draw rows expect.
  void withDisplayRow(int row, const std::function<void()>& fn) const;

  // ---- events ----
  using Event = std::function<void(ClientDataSet&)>;
  Event beforeOpen, afterOpen, beforeClose, afterClose;
  Event beforeInsert, afterInsert, onNewRecord;
  Event beforeEdit, afterEdit;
  Event beforePost, afterPost;
  Event beforeCancel, afterCancel;
  Event beforeDelete, afterDelete;
  Event beforeScroll, afterScroll;

  // ---- data sources (called by DataSource) ----
  void attachDataSource(DataSource* source);
  void detachDataSource(DataSource* source);
  const std::vector<DataSource*>& dataSources() const { return sources_; }

 protected:
  // A subclass that fetches its rows (a query) returns them here when
  // open() finds no content; nullopt opens the declared fields empty.
  // A text that is not UTF-8 is read as code page 1252.
  virtual std::optional<DataPacket> fetchOnOpen() { return std::nullopt; }

 private:
  friend class Field;
  struct Record {
    static constexpr std::uint32_t kNotPacked = UINT32_MAX;
    mutable Row values;                         // read through rowOf: made from packed_ when first read
    mutable std::uint32_t packed = kNotPacked;  // its row in packed_ until then
    Row original;                               // values as read, kept once the record is changed
    UpdateStatus status = UpdateStatus::Unmodified;
    bool deleted = false;         // gone from the view (logged, or dropped)
    std::uint64_t changeSeq = 0;  // order of the first pending change
    Bookmark id = 0;
  };
  struct SortKey {
    int column;
    bool descending;
    bool caseInsensitive;
  };
  class PeekGuard;

  const Row& rowOf(const Record& r) const;
  // field access for Field
  const Variant& cell(int column) const;
  const Variant& oldCell(int column) const;
  void setCell(Field& field, Variant value);

  void notify(DataEvent event, Field* field = nullptr, int info = 0);
  void setState(DataSetState s);
  void requireActive() const;
  void requireRows() const;
  void doOpen(std::optional<DataPacket> packet);
  void load(DataPacket&& packet);
  bool bindFields();  // true when fields made from a packet were replaced
  void checkFieldsFit(const DataPacket& packet) const;
  void postForRead();  // posts an edit in progress before the content is read
  void beginInsert(bool atEnd);
  void scroll(const std::function<void()>& move);
  void moveTo(int pos);
  void commitBuffer();
  void rebuildView(Bookmark keep);
  void applyIndex(const std::string& fieldNames, const std::string& indexName);
  void placeInView(std::size_t record);
  void resetContent();
  std::string activeIndexFields() const;  // "A;B" of the index in use
  std::vector<SortKey> sortKeys() const;
  int compareRows(const Row& a, const Row& b, const std::vector<SortKey>& keys) const;
  std::vector<int> columnsOf(const std::string& fieldNames) const;
  bool findRow(const std::vector<int>& columns, const std::vector<Variant>& values, LocateOptions options,
               int& pos) const;
  void checkRequired();
  int columnOf(const std::string& fieldName) const;
  const Record& current() const { return records_[view_[static_cast<std::size_t>(cursor_)]]; }

  std::string name_;
  long tag_ = 0;
  DataSetState state_ = DataSetState::Inactive;
  std::vector<std::unique_ptr<Field>> fields_;
  std::vector<Field*> fieldList_;
  // fieldList_ by lower-case name, for findField; made again when invalid.
  mutable std::unordered_map<std::string, Field*> fieldIndex_;
  mutable bool fieldIndexValid_ = false;
  bool persistentFields_ = false;
  std::vector<FieldDef> defs_;                // columns of the rows
  std::vector<Record> records_;               // live and logged records
  std::shared_ptr<const PackedRows> packed_;  // rows of records not yet read
  std::vector<std::size_t> order_;            // records_ in load order
  std::vector<std::size_t> view_;             // live records in index order
  int cursor_ = -1;                           // position in view_
  bool eof_ = true;
  bool bof_ = true;
  Row buffer_;          // the record being edited or inserted
  int insertPos_ = -1;  // view position of a pending insert
  bool insertAtEnd_ = false;
  mutable const Row* peek_ = nullptr;  // row read by withDisplayRow
  mutable int peekPos_ = -1;           // its view position, -1 for the row being inserted
  bool modified_ = false;
  bool posting_ = false;  // between a post's start and its commit
  bool logChanges_ = true;
  int pending_ = 0;  // records with a pending change
  std::uint64_t nextSeq_ = 1;
  Bookmark nextId_ = 1;
  std::string indexFieldNames_;
  std::string indexName_;
  std::vector<IndexDef> indexDefs_;
  int disableCount_ = 0;
  DataSetState stateWhenDisabled_ = DataSetState::Inactive;
  bool changedWhileDisabled_ = false;
  bool layoutChangedWhileDisabled_ = false;
  bool fieldsReplaced_ = false;
  std::vector<DataSource*> sources_;
};

}  // namespace pp
