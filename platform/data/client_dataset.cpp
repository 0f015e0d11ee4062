#include "data/client_dataset.h"

#include "core/errors.h"
#include "data/data_source.h"

namespace pp {
namespace {
[[noreturn]] void notYet() { throw Error("not implemented"); }
}  // namespace

const char* dataSetStateName(DataSetState s) {
  switch (s) {
    case DataSetState::Inactive: return "inactive";
    case DataSetState::Browse: return "browse";
    case DataSetState::Edit: return "edit";
    case DataSetState::Insert: return "insert";
  }
  return "?";
}

ClientDataSet::ClientDataSet(std::string name) : name_(std::move(name)) {}
ClientDataSet::~ClientDataSet() {
  const auto sources = sources_;
  for (DataSource* s : sources) s->dataSetDestroyed();
}
Field& ClientDataSet::addField(std::unique_ptr<Field>) { notYet(); }
Field& ClientDataSet::addField(const FieldDef&) { notYet(); }
void ClientDataSet::removeField(Field&) { notYet(); }
Field& ClientDataSet::field(int) const { notYet(); }
Field* ClientDataSet::findField(const std::string&) const { notYet(); }
Field& ClientDataSet::fieldByName(const std::string&) const { notYet(); }
bool ClientDataSet::setProperty(const std::string&, const Variant&) { notYet(); }
void ClientDataSet::open() { notYet(); }
void ClientDataSet::close() { notYet(); }
void ClientDataSet::createDataSet() { notYet(); }
DataPacket ClientDataSet::data() const { notYet(); }
void ClientDataSet::setData(const DataPacket&) { notYet(); }
void ClientDataSet::setData(DataPacket&&) { notYet(); }
void ClientDataSet::copyFrom(const ClientDataSet&) { notYet(); }
void ClientDataSet::emptyDataSet() { notYet(); }
void ClientDataSet::first() { notYet(); }
void ClientDataSet::last() { notYet(); }
void ClientDataSet::next() { notYet(); }
void ClientDataSet::prior() { notYet(); }
int ClientDataSet::moveBy(int) { notYet(); }
bool ClientDataSet::isEmpty() const { notYet(); }
int ClientDataSet::recordCount() const { notYet(); }
int ClientDataSet::recNo() const { notYet(); }
void ClientDataSet::setRecNo(int) { notYet(); }
Bookmark ClientDataSet::bookmark() const { notYet(); }
bool ClientDataSet::bookmarkValid(Bookmark) const { notYet(); }
void ClientDataSet::gotoBookmark(Bookmark) { notYet(); }
void ClientDataSet::append() { notYet(); }
void ClientDataSet::insert() { notYet(); }
void ClientDataSet::edit() { notYet(); }
void ClientDataSet::post() { notYet(); }
void ClientDataSet::cancel() { notYet(); }
void ClientDataSet::deleteRecord() { notYet(); }
void ClientDataSet::checkBrowseMode() { notYet(); }
void ClientDataSet::updateRecord() { notYet(); }
void ClientDataSet::appendRecord(const std::vector<Variant>&) { notYet(); }
void ClientDataSet::insertRecord(const std::vector<Variant>&) { notYet(); }
int ClientDataSet::changeCount() const { notYet(); }
DataPacket ClientDataSet::delta() const { notYet(); }
void ClientDataSet::mergeChangeLog() { notYet(); }
void ClientDataSet::cancelUpdates() { notYet(); }
UpdateStatus ClientDataSet::updateStatus() const { notYet(); }
bool ClientDataSet::locate(const std::string&, const std::vector<Variant>&, LocateOptions) { notYet(); }
bool ClientDataSet::locate(const std::string&, const Variant&, LocateOptions) { notYet(); }
Variant ClientDataSet::lookup(const std::string&, const std::vector<Variant>&, const std::string&) const { notYet(); }
bool ClientDataSet::findKey(const std::vector<Variant>&) { notYet(); }
void ClientDataSet::setIndexFieldNames(const std::string&) { notYet(); }
void ClientDataSet::addIndex(const IndexDef&) { notYet(); }
void ClientDataSet::setIndexName(const std::string&) { notYet(); }
void ClientDataSet::disableControls() { notYet(); }
void ClientDataSet::enableControls() { notYet(); }
void ClientDataSet::saveToFile(const std::string&) const { notYet(); }
void ClientDataSet::loadFromFile(const std::string&) { notYet(); }
int ClientDataSet::displayRowCount() const { notYet(); }
int ClientDataSet::displayRow() const { notYet(); }
void ClientDataSet::withDisplayRow(int, const std::function<void()>&) const { notYet(); }
void ClientDataSet::attachDataSource(DataSource* s) { sources_.push_back(s); }
void ClientDataSet::detachDataSource(DataSource* s) { std::erase(sources_, s); }
const Variant& ClientDataSet::cell(int) const { notYet(); }
void ClientDataSet::setCell(Field&, Variant) { notYet(); }

}  // namespace pp
