/*
 * Keeps a table in memory with a cursor, an edit buffer, sort indexes and a log of pending
 * changes. Loading a packet fills records_; order_ lists their indexes in load order, and view_
 * those not deleted, sorted by the active index, with cursor_ a position in view_. An edit works
 * on buffer_ and reaches the records when posted, where the log is updated too; delta() later
 * turns the log into a packet. Cursor moves first end an edit in progress through checkBrowseMode.
 * Attached data sources hear of changes through notify, which holds events back while controls are
 * disabled.
 */
#include "data/client_dataset.h"

#include <strings.h>

#include <algorithm>
#include <unordered_map>

#include "core/errors.h"
#include "data/cp1252.h"
#include "data/data_source.h"

namespace pp {
namespace {

const Variant kNull;

bool sameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// Names as a hash finds them: ASCII letters folded to lower case. A name
// with other bytes is searched for one by one instead, as the locale may
// fold them.
bool asciiName(const std::string& name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
// Adds 32 to the letters A to Z and leaves other bytes alone: 'C' (67) becomes 'c' (99), so
// "CDFILIAL" and "cdFilial" both give the key "cdfilial".
std::string foldedName(const std::string& name) {
  std::string out = name;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

// The columns of a packet by name, any case, for a load that looks every
// field up: the first column of a name wins, as a search from the start
// finds it.
class ColumnIndex {
 public:
  explicit ColumnIndex(const std::vector<FieldDef>& defs) : defs_(defs) {
    index_.reserve(defs.size());
    // try_emplace leaves an entry already there untouched, which is what lets the first of two
    // equal names win; an assignment through the index would keep the last.
    for (std::size_t i = 0; i < defs.size(); ++i) index_.try_emplace(foldedName(defs[i].name), static_cast<int>(i));
  }
  int find(const std::string& name) const {
    if (!asciiName(name)) {
      for (std::size_t i = 0; i < defs_.size(); ++i)
        if (sameName(defs_[i].name, name)) return static_cast<int>(i);
      return -1;
    }
    const auto it = index_.find(foldedName(name));
    return it == index_.end() ? -1 : it->second;
  }
  const FieldDef* field(const std::string& name) const {
    const int i = find(name);
    return i < 0 ? nullptr : &defs_[static_cast<std::size_t>(i)];
  }

 private:
  // Held by reference, so the definitions must outlive the index and stay unchanged while it is
  // used. The callers build it as a local over defs_ or a packet's fields.
  const std::vector<FieldDef>& defs_;
  std::unordered_map<std::string, int> index_;
};

// Splits at ';', trims spaces around each name and drops blank parts: " A ;;B" gives "A" and "B".
// An empty list runs the loop once and yields nothing, which callers read as no names.
std::vector<std::string> splitNames(const std::string& names) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= names.size()) {
    std::size_t end = names.find(';', start);
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(start, end - start);
    const auto first = name.find_first_not_of(' ');
    const auto last = name.find_last_not_of(' ');
    if (first != std::string::npos) out.push_back(name.substr(first, last - first + 1));
    start = end + 1;
  }
  return out;
}

bool isNumber(const Variant& v) { return v.kind() == Variant::Kind::Int || v.kind() == Variant::Kind::Float; }

// Order of two cell values: nulls first, numbers by value, texts by bytes
// (or folded case), others by kind.
int compareValues(const Variant& a, const Variant& b, bool caseInsensitive) {
  if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
  if (isNumber(a) && isNumber(b)) {
    // Two integers are compared as integers because a double holds whole numbers exactly only up
    // to 2^53: 9007199254740993 would come out equal to 9007199254740992.
    if (a.kind() == Variant::Kind::Int && b.kind() == Variant::Kind::Int)
      return a.asInt() < b.asInt() ? -1 : (a.asInt() > b.asInt() ? 1 : 0);
    const double x = a.asFloat(), y = b.asFloat();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // A mixed pair is ordered by the place of its kinds in Variant::Kind, so a Bool sorts before a
  // Text. Integer and float pairs were already settled by value above.
  if (a.kind() != b.kind()) return a.kind() < b.kind() ? -1 : 1;
  switch (a.kind()) {
    case Variant::Kind::Text: {
      const int c =
          caseInsensitive ? utf8Lower(a.asText()).compare(utf8Lower(b.asText())) : a.asText().compare(b.asText());
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case Variant::Kind::Bool:
      return a.asBool() == b.asBool() ? 0 : (a.asBool() ? 1 : -1);
    case Variant::Kind::DateTime: {
      const auto x = a.asDateTime().ms, y = b.asDateTime().ms;
      return x < y ? -1 : (x > y ? 1 : 0);
    }
    default:
      return 0;
  }
}

// Decides whether a post changed anything. It goes through compareValues, so an integer 2 and a
// float 2.0 count as the same cell, while texts differing only in case do not.
bool sameRow(const Row& a, const Row& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (compareValues(a[i], b[i], false) != 0) return false;
  return true;
}

// Fetched rows come from the suite's database, where its older programs
// wrote code page 1252: a text that is not UTF-8 is read as 1252, so none
// reaches the fields or a codec.
void readLegacyTexts(DataPacket& packet) {
  if (packet.rows.packed()) return;  // read from JSON, whose texts are UTF-8
  for (Row& row : packet.rows)
    for (Variant& v : row)
      if (v.isText() && !utf8Valid(v.asText())) v = Variant(utf8FromCp1252(v.asText()));
}

[[noreturn]] void closedError() { throw Error("Operação não permitida em um conjunto de dados fechado."); }

}  // namespace

const char* dataSetStateName(DataSetState s) {
  switch (s) {
    case DataSetState::Inactive:
      return "inactive";
    case DataSetState::Browse:
      return "browse";
    case DataSetState::Edit:
      return "edit";
    case DataSetState::Insert:
      return "insert";
  }
  return "?";
}

// Points the fields at another row for the length of a call.
class ClientDataSet::PeekGuard {
 public:
  PeekGuard(const ClientDataSet& ds, const Row* row, int pos) : ds_(ds), saved_(ds.peek_), savedPos_(ds.peekPos_) {
    ds_.peek_ = row;
    ds_.peekPos_ = pos;
  }
  // Puts back what was there before rather than null, so reading one display row inside the
  // callback of another leaves the outer row in place. As a destructor it also runs when the
  // callback throws.
  ~PeekGuard() {
    ds_.peek_ = saved_;
    ds_.peekPos_ = savedPos_;
  }
  PeekGuard(const PeekGuard&) = delete;
  PeekGuard& operator=(const PeekGuard&) = delete;

 private:
  const ClientDataSet& ds_;
  const Row* saved_;
  int savedPos_;
};

ClientDataSet::ClientDataSet(std::string name) : name_(std::move(name)) {}

ClientDataSet::~ClientDataSet() {
  // The loop walks a copy because a source may detach itself when told, which would change
  // sources_ under the iteration. The fields' back pointers are cut next, before the members are
  // destroyed, so no field still points at a data set going away.
  const auto sources = sources_;
  for (DataSource* s : sources) s->dataSetDestroyed();
  for (auto& f : fields_) f->dataSet_ = nullptr;
}

// ---- fields ----------------------------------------------------------------

Field& ClientDataSet::addField(std::unique_ptr<Field> field) {
  if (active()) throw Error("Não é possível incluir campos com o conjunto de dados aberto.");
  if (!persistentFields_) {  // fields made from an earlier packet give way to declared ones
    fields_.clear();
    fieldList_.clear();
    fieldIndexValid_ = false;
  }
  // Looked up after the generated fields are cleared, so a declared field may reuse the name of
  // one of them; two declared names differing only in ASCII case count as a repeat.
  if (findField(field->fieldName())) throw Error("Campo '" + field->fieldName() + "' repetido.");
  persistentFields_ = true;
  field->dataSet_ = this;
  fieldList_.push_back(field.get());
  // Keeps a valid index in step without a rebuild. An index not yet valid is left alone, since the
  // next search by an ASCII name builds it from the whole of fieldList_.
  if (fieldIndexValid_ && asciiName(field->fieldName()))
    fieldIndex_.try_emplace(foldedName(field->fieldName()), field.get());
  fields_.push_back(std::move(field));
  return *fields_.back();
}

Field& ClientDataSet::addField(const FieldDef& def) { return addField(Field::create(def)); }

// fields_ owns the fields and fieldList_ lists them in the same order, so one position serves
// both. The caller's reference is dead after the call; a field that is not in this data set
// changes nothing.
void ClientDataSet::removeField(Field& field) {
  if (active()) throw Error("Não é possível remover campos com o conjunto de dados aberto.");
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].get() != &field) continue;
    fieldList_.erase(fieldList_.begin() + static_cast<std::ptrdiff_t>(i));
    fieldIndexValid_ = false;
    fields_.erase(fields_.begin() + static_cast<std::ptrdiff_t>(i));
    // With the last declared field gone the data set goes back to making its fields from the
    // packet at the next load.
    persistentFields_ = !fields_.empty();
    return;
  }
}

Field& ClientDataSet::field(int index) const {
  if (index < 0 || index >= fieldCount()) throw Error("Índice de campo fora do intervalo: " + std::to_string(index));
  return *fieldList_[static_cast<std::size_t>(index)];
}

Field* ClientDataSet::findField(const std::string& fieldName) const {
  if (!asciiName(fieldName)) {
    for (Field* f : fieldList_)
      if (sameName(f->fieldName(), fieldName)) return f;
    return nullptr;
  }
  // Every bound control looks its field up; the index is made again after
  // the fields change (the first of a name wins, as a search finds it).
  if (!fieldIndexValid_) {
    fieldIndex_.clear();
    for (Field* f : fieldList_)
      if (asciiName(f->fieldName())) fieldIndex_.try_emplace(foldedName(f->fieldName()), f);
    fieldIndexValid_ = true;
  }
  const auto it = fieldIndex_.find(foldedName(fieldName));
  return it == fieldIndex_.end() ? nullptr : it->second;
}

Field& ClientDataSet::fieldByName(const std::string& fieldName) const {
  if (Field* f = findField(fieldName)) return *f;
  throw Error(name_.empty() ? "Campo '" + fieldName + "' não encontrado."
                            : name_ + ": campo '" + fieldName + "' não encontrado.");
}

// Searches the columns of the loaded packet, not the fields, so a column with no declared field
// can still be a sort key, a search key or a lookup result. Returns -1 when the name is absent.
int ClientDataSet::columnOf(const std::string& fieldName) const {
  for (std::size_t i = 0; i < defs_.size(); ++i)
    if (sameName(defs_[i].name, fieldName)) return static_cast<int>(i);
  return -1;
}

// Returns false for a name it does not know, so the caller can tell that nothing was set. Text
// properties accept a value of another kind through toString, while the others use the strict
// accessors and throw on a wrong kind.
bool ClientDataSet::setProperty(const std::string& name, const Variant& value) {
  const auto text = [&] { return value.isText() ? value.asText() : value.toString(); };
  if (sameName(name, "Name"))
    setName(text());
  else if (sameName(name, "Tag"))
    setTag(static_cast<long>(value.asInt()));
  else if (sameName(name, "IndexFieldNames"))
    setIndexFieldNames(text());
  else if (sameName(name, "IndexName"))
    setIndexName(text());
  else if (sameName(name, "LogChanges"))
    setLogChanges(value.asBool());
  else if (sameName(name, "Active"))
    setActive(value.asBool());
  else
    return false;
  return true;
}

// ---- notifications and state -------------------------------------------------

void ClientDataSet::notify(DataEvent event, Field* field, int info) {
  // While controls are disabled events are not queued: two flags remember that something happened
  // and whether the layout was part of it, and enableControls sends one event in place of them
  // all.
  if (disableCount_ > 0) {
    changedWhileDisabled_ = true;
    layoutChangedWhileDisabled_ = layoutChangedWhileDisabled_ || event == DataEvent::LayoutChange;
    return;
  }
  // A handler may detach or destroy sources, so the round walks a copy and looks each source up in
  // the live list before calling it. A source attached during the round is not told of this event.
  const auto sources = sources_;
  for (DataSource* s : sources)
    if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->dataEvent(event, field, info);
}

void ClientDataSet::setState(DataSetState s) {
  if (s == state_) return;
  state_ = s;
  notify(DataEvent::StateChange);
}

void ClientDataSet::requireActive() const {
  if (!active()) closedError();
}

void ClientDataSet::requireRows() const {
  if (view_.empty()) throw Error("Operação não permitida em um conjunto de dados vazio.");
}

void ClientDataSet::attachDataSource(DataSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void ClientDataSet::detachDataSource(DataSource* source) { std::erase(sources_, source); }

void ClientDataSet::disableControls() {
  // Calls nest, and only the outermost one records the state and clears the flags; an inner call
  // doing so would lose what had changed before it.
  if (disableCount_++ == 0) {
    stateWhenDisabled_ = state_;
    changedWhileDisabled_ = false;
    layoutChangedWhileDisabled_ = false;
  }
}

void ClientDataSet::enableControls() {
  // An unmatched call is ignored, and inner calls of a nest only count down. The events below need
  // the count at zero, or notify would swallow them again. A state that changed and came back,
  // such as browse to edit to browse, sends no StateChange.
  if (disableCount_ == 0 || --disableCount_ > 0) return;
  if (state_ != stateWhenDisabled_) notify(DataEvent::StateChange);
  if (changedWhileDisabled_ && active())
    notify(layoutChangedWhileDisabled_ ? DataEvent::LayoutChange : DataEvent::DataSetChange);
}

// ---- opening and closing -----------------------------------------------------

bool ClientDataSet::bindFields() {
  const std::vector<Field*> before = fieldList_;
  if (!persistentFields_) {
    // Fields made from the packet; a field of the same name and type survives
    // a reload, so references to it stay good.
    std::vector<std::unique_ptr<Field>> kept;
    for (const FieldDef& def : defs_) {
      std::unique_ptr<Field> f;
      // Taking a field leaves a null in fields_, which the test of old skips, so one field cannot
      // end up serving two columns.
      for (auto& old : fields_)
        if (old && sameName(old->fieldName(), def.name) && old->dataType() == def.type) f = std::move(old);
      if (f) {
        f->size_ = def.size;
        f->required_ = def.required;
        f->origin_ = def.origin;
        f->key_ = def.key;
      } else {
        f = Field::create(def);
      }
      f->dataSet_ = this;
      kept.push_back(std::move(f));
    }
    fields_ = std::move(kept);
    fieldList_.clear();
    for (auto& f : fields_) fieldList_.push_back(f.get());
    fieldIndexValid_ = false;
  }
  const ColumnIndex columns(defs_);
  // A field whose name has no column gets -1. For declared fields checkFieldsFit has already
  // refused such a packet.
  for (auto& f : fields_) f->column_ = columns.find(f->fieldName());
  return !before.empty() && before != fieldList_;
}

// Declared fields must find a column of a compatible type in the packet.
void ClientDataSet::checkFieldsFit(const DataPacket& packet) const {
  if (packet.isDelta) throw Error("Um pacote de alterações não pode ser carregado como conteúdo.");
  // cell() and compareRows() index rows by column without a range check, so each row needs one
  // value per field. Packed rows share one column count, which is tested without unpacking them.
  const bool fits = packet.rows.packed() ? packet.rows.packed()->columnCount() == packet.fields.size()
                                         : std::all_of(packet.rows.begin(), packet.rows.end(),
                                                       [&](const Row& r) { return r.size() == packet.fields.size(); });
  if (!fits) throw Error("Pacote de dados com linha de tamanho errado.");
  // The index names are tested here because rebuildView would meet a missing one only after the
  // old rows were gone.
  const ColumnIndex columns(packet.fields);
  for (const std::string& n : splitNames(activeIndexFields()))
    if (!columns.field(n))
      throw Error((name_.empty() ? "" : name_ + ": ") + "campo '" + n + "' do índice não encontrado.");
  if (!persistentFields_) return;
  const auto textual = [](FieldType t) { return t == FieldType::Text || t == FieldType::FixedText; };
  const auto numeric = [](FieldType t) { return t == FieldType::Integer || t == FieldType::Float; };
  for (const auto& f : fields_) {
    const FieldDef* column = columns.field(f->fieldName());
    if (!column) throw Error((name_.empty() ? "" : name_ + ": ") + "campo '" + f->fieldName() + "' não encontrado.");
    const FieldType have = column->type;
    // Besides the same type, Text pairs with FixedText and Integer with Float, in either
    // direction. A Text column feeding an Integer field is refused.
    if (have != f->dataType() && !(textual(have) && textual(f->dataType())) &&
        !(numeric(have) && numeric(f->dataType())))
      throw Error("Tipo incompatível para o campo '" + f->fieldName() + "': esperado " + fieldTypeName(f->dataType()) +
                  ", recebido " + fieldTypeName(have) + ".");
  }
}

// Drops rows, cursor, edit and change log together, since order_, view_ and the records' packed
// numbers refer to one another by index. nextId_ is left alone, so record ids go on rising across
// reloads and an old bookmark does not land on a new row.
void ClientDataSet::resetContent() {
  records_.clear();
  packed_.reset();
  order_.clear();
  view_.clear();
  buffer_.clear();
  cursor_ = -1;
  insertPos_ = -1;
  pending_ = 0;
  modified_ = false;
  eof_ = bof_ = true;
}

// The order matters: the check comes before anything is replaced, bindFields needs the new defs_,
// and the records are built after the old ones are cleared.
void ClientDataSet::load(DataPacket&& packet) {
  checkFieldsFit(packet);
  defs_ = std::move(packet.fields);
  fieldsReplaced_ = bindFields();
  resetContent();
  // Packed rows stay so; each becomes cells when first read.
  packed_ = packet.rows.takePacked();
  const std::size_t count = packed_ ? packed_->rowCount() : packet.rows.size();
  records_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    Record& rec = records_[i];
    // A packed record stores just its row number in packed_, and rowOf makes the cells from it
    // later; otherwise the cells are moved out of the packet at once.
    if (packed_)
      rec.packed = static_cast<std::uint32_t>(i);
    else
      rec.values = std::move(packet.rows[i]);
    rec.id = nextId_++;
  }
  order_.resize(records_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // The -1 keeps no record, so the cursor starts at the first row. Sorting by an active index has
  // to compare rows and so unpacks them; without one they stay packed.
  rebuildView(-1);
}

// The opening shared by open, createDataSet and setData. Without a packet it loads one with no
// rows, shaped by the declared fields or, failing those, by the columns of the last packet.
void ClientDataSet::doOpen(std::optional<DataPacket> packet) {
  if (beforeOpen) beforeOpen(*this);
  if (packet) {
    load(std::move(*packet));
  } else {
    if (fields_.empty() && defs_.empty())
      throw Error((name_.empty() ? std::string("Conjunto de dados") : name_) + " sem campos nem pacote de dados.");
    DataPacket empty;
    if (persistentFields_)
      for (const auto& f : fields_) empty.fields.push_back(f->def());
    else
      empty.fields = defs_;
    load(std::move(empty));
  }
  cursor_ = view_.empty() ? -1 : 0;
  // An open data set starts at the beginning, so bof_ is set even when there are rows, while eof_
  // is set only when there are none. A read loop that tests eof_ first therefore handles both
  // cases.
  bof_ = true;
  eof_ = view_.empty();
  setState(DataSetState::Browse);
  if (fieldsReplaced_) notify(DataEvent::LayoutChange);  // links holding old fields look again
  fieldsReplaced_ = false;
  if (afterOpen) afterOpen(*this);
  if (afterScroll && !view_.empty()) afterScroll(*this);
}

void ClientDataSet::open() {
  if (active()) return;
  // The fetch runs before doOpen, so one that throws leaves the data set closed and the beforeOpen
  // handler not run.
  std::optional<DataPacket> fetched = fetchOnOpen();
  if (fetched) readLegacyTexts(*fetched);
  doOpen(std::move(fetched));
}

void ClientDataSet::close() {
  if (!active()) return;
  if (beforeClose) beforeClose(*this);
  // The state changes while the rows are still there, so sources hear StateChange before the
  // content goes. Nothing here posts: an edit in progress and the pending changes are lost with
  // the rows.
  setState(DataSetState::Inactive);
  resetContent();
  if (afterClose) afterClose(*this);
}

void ClientDataSet::createDataSet() {
  close();
  doOpen(std::nullopt);
}

// ---- content as a packet -------------------------------------------------------

DataPacket ClientDataSet::data() {
  requireActive();
  postForRead();
  DataPacket p;
  p.fields = defs_;
  p.rows.reserve(records_.size());
  for (std::size_t i : order_)
    if (!records_[i].deleted) p.rows.push_back(rowOf(records_[i]));
  return p;
}

void ClientDataSet::setData(const DataPacket& packet) { setData(DataPacket(packet)); }

void ClientDataSet::setData(DataPacket&& packet) {
  checkFieldsFit(packet);  // a packet that does not fit leaves the content as it was
  close();
  doOpen(std::move(packet));
}

void ClientDataSet::copyFrom(ClientDataSet& other) { setData(other.data()); }

// Drops the rows without logging deletions, so a delta taken afterwards has no changes. An edit is
// cancelled first so that its handlers run and the state returns to browse before the buffer goes.
void ClientDataSet::emptyDataSet() {
  requireActive();
  if (editing()) cancel();
  resetContent();
  notify(DataEvent::DataSetChange);
}

// ---- order -----------------------------------------------------------------

std::vector<int> ClientDataSet::columnsOf(const std::string& fieldNames) const {
  std::vector<int> cols;
  for (const std::string& n : splitNames(fieldNames)) {
    const int c = columnOf(n);
    if (c < 0) throw Error((name_.empty() ? "" : name_ + ": ") + "campo '" + n + "' não encontrado.");
    cols.push_back(c);
  }
  return cols;
}

std::string ClientDataSet::activeIndexFields() const {
  if (!indexFieldNames_.empty()) return indexFieldNames_;
  for (const IndexDef& def : indexDefs_)
    if (!indexName_.empty() && sameName(def.name, indexName_)) return def.fields;
  return {};
}

// The columns to sort by, most significant first; an empty result means load order.
// indexFieldNames_ wins over a named index and sorts ascending with case respected. Throws when a
// name has no column.
std::vector<ClientDataSet::SortKey> ClientDataSet::sortKeys() const {
  std::vector<SortKey> keys;
  if (!indexFieldNames_.empty()) {
    for (int c : columnsOf(indexFieldNames_)) keys.push_back({c, false, false});
    return keys;
  }
  if (indexName_.empty()) return keys;
  for (const IndexDef& def : indexDefs_) {
    if (!sameName(def.name, indexName_)) continue;
    const auto desc = splitNames(def.descFields);
    for (const std::string& n : splitNames(def.fields)) {
      const int c = columnsOf(n).front();
      // A key descends when the whole index does or when descFields names it: fields "A;B" with
      // descFields "B" sorts A upwards and B downwards. A name found only in descFields adds no
      // key.
      const bool d =
          def.descending || std::any_of(desc.begin(), desc.end(), [&](const auto& x) { return sameName(x, n); });
      keys.push_back({c, d, def.caseInsensitive});
    }
  }
  return keys;
}

int ClientDataSet::compareRows(const Row& a, const Row& b, const std::vector<SortKey>& keys) const {
  for (const SortKey& k : keys) {
    const std::size_t c = static_cast<std::size_t>(k.column);
    const int r = compareValues(a[c], b[c], k.caseInsensitive);
    // compareValues gives -1, 0 or 1, so negating it reverses the order. Nulls are reversed too
    // and come last under a descending key.
    if (r != 0) return k.descending ? -r : r;
  }
  return 0;
}

// Rebuilds the view from the load order, sorted by the active index, and
// keeps the cursor on record `keep` when it is still there.
void ClientDataSet::rebuildView(Bookmark keep) {
  view_.clear();
  view_.reserve(order_.size());
  for (std::size_t i : order_)
    if (!records_[i].deleted) view_.push_back(i);
  const auto keys = sortKeys();
  // The sort must be stable: rows with equal keys then stay in load order, which is how the view
  // was just filled.
  if (!keys.empty())
    std::stable_sort(view_.begin(), view_.end(), [&](std::size_t a, std::size_t b) {
      return compareRows(rowOf(records_[a]), rowOf(records_[b]), keys) < 0;
    });
  cursor_ = view_.empty() ? -1 : 0;
  // Ids are compared because positions have changed. With keep at -1, or the record gone, the
  // cursor stays on the first row.
  for (std::size_t p = 0; keep >= 0 && p < view_.size(); ++p)
    if (records_[view_[p]].id == keep) cursor_ = static_cast<int>(p);
  if (view_.empty()) eof_ = bof_ = true;
}

// Puts a record that is not in the view at its place by the active index.
void ClientDataSet::placeInView(std::size_t record) {
  const auto keys = sortKeys();
  // Needs a view already sorted by these keys. upper_bound puts the record after those with an
  // equal key: into keys 1, 3, 3, 5 a new 3 goes at position 3, before the 5. The cursor then
  // follows the record.
  const auto at = std::upper_bound(view_.begin(), view_.end(), record, [&](std::size_t a, std::size_t b) {
    return compareRows(rowOf(records_[a]), rowOf(records_[b]), keys) < 0;
  });
  const auto placed = view_.insert(at, record);
  cursor_ = static_cast<int>(placed - view_.begin());
}

void ClientDataSet::setIndexFieldNames(const std::string& names) { applyIndex(names, {}); }

// Orders the rows by the new index, keeping the cursor on its record; an
// index naming a field that does not exist leaves the old one.
void ClientDataSet::applyIndex(const std::string& fieldNames, const std::string& indexName) {
  const std::string oldNames = indexFieldNames_, oldName = indexName_;
  indexFieldNames_ = fieldNames;
  indexName_ = indexName;
  if (!active()) return;
  checkBrowseMode();
  // Taken after checkBrowseMode, since a post may have added or moved the current record.
  const Bookmark keep = view_.empty() ? -1 : current().id;
  try {
    rebuildView(keep);
  } catch (...) {
    indexFieldNames_ = oldNames;
    indexName_ = oldName;
    throw;
  }
  notify(DataEvent::DataSetChange);
}

void ClientDataSet::addIndex(const IndexDef& def) {
  for (IndexDef& d : indexDefs_)
    if (sameName(d.name, def.name)) {
      d = def;
      return;
    }
  indexDefs_.push_back(def);
}

void ClientDataSet::setIndexName(const std::string& name) {
  // The name is checked before anything changes. An empty name turns the named index off, and both
  // cases clear indexFieldNames_, so the two ways of ordering do not mix.
  if (!name.empty() &&
      std::none_of(indexDefs_.begin(), indexDefs_.end(), [&](const IndexDef& d) { return sameName(d.name, name); }))
    throw Error("Índice '" + name + "' não encontrado.");
  applyIndex({}, name);
}

// ---- navigation ------------------------------------------------------------

// A first row being inserted makes the list no longer empty.
bool ClientDataSet::isEmpty() const { return view_.empty() && state_ != DataSetState::Insert; }

int ClientDataSet::recordCount() const { return static_cast<int>(view_.size()); }

int ClientDataSet::recNo() const {
  // Numbers count from 1 in view order, with 0 for no current record. While withDisplayRow shows
  // another row, that row's number is given, so a handler painting a grid sees the row it paints.
  if (peek_ && peekPos_ >= 0) return peekPos_ + 1;
  return active() && cursor_ >= 0 ? cursor_ + 1 : 0;
}

// Runs a cursor move between the scroll events: an edit in progress is
// posted first, and the links hear of the move when the record changed.
void ClientDataSet::scroll(const std::function<void()>& move) {
  requireActive();
  checkBrowseMode();
  if (beforeScroll) beforeScroll(*this);
  const int old = cursor_;
  // The move is skipped when there are no rows, so the lambdas passed in may rely on at least one;
  // the clamp in setRecNo, for one, needs its upper bound not below 0.
  if (view_.empty()) {
    cursor_ = -1;
    bof_ = eof_ = true;
  } else {
    move();
  }
  // The event carries the signed distance, 2 for a move from row 1 to row 3. The scroll handlers
  // run even when the cursor stayed where it was.
  if (cursor_ != old) notify(DataEvent::Scroll, nullptr, cursor_ - old);
  if (afterScroll) afterScroll(*this);
}

void ClientDataSet::first() {
  scroll([&] {
    cursor_ = 0;
    bof_ = true;
    eof_ = false;
  });
}

void ClientDataSet::last() {
  scroll([&] {
    cursor_ = static_cast<int>(view_.size()) - 1;
    eof_ = true;
    bof_ = false;
  });
}

void ClientDataSet::next() { moveBy(1); }

void ClientDataSet::prior() { moveBy(-1); }

int ClientDataSet::moveBy(int distance) {
  requireActive();
  checkBrowseMode();  // a post may reorder the rows; the distance counts from where the cursor is then
  const int old = cursor_;
  scroll([&] {
    const long last = static_cast<long>(view_.size()) - 1;
    const long target = static_cast<long>(cursor_) + distance;
    if (distance > 0) {
      // Reaching the last row does not set eof_; trying to pass it does. With 3 rows and the
      // cursor at 2, moving by 1 gives target 3 over last 2: eof_ turns true and the cursor stays
      // at 2. A loop of next() until eof_ thus still handles the last row.
      eof_ = target > last;
      bof_ = false;
      cursor_ = static_cast<int>(std::min(target, last));
    } else if (distance < 0) {
      bof_ = target < 0;
      eof_ = false;
      cursor_ = static_cast<int>(std::max(target, 0L));
    }
  });
  // The distance really moved: from position 1 of 3 rows a move by 5 ends at 2 and returns 1.
  return cursor_ - old;
}

void ClientDataSet::setRecNo(int recNo) {
  scroll([&] {
    // A number out of range goes to the nearest row: with 5 rows, 0 gives the first and 9 the
    // last, position 4.
    cursor_ = std::clamp(recNo - 1, 0, static_cast<int>(view_.size()) - 1);
    bof_ = eof_ = false;
  });
}

// The bookmark is the record's id, not its position, so it holds when rows are sorted again or
// inserted before it. -1 stands for no record, which rebuildView takes as nothing to keep.
Bookmark ClientDataSet::bookmark() const {
  if (!active() || cursor_ < 0) return -1;
  return current().id;
}

bool ClientDataSet::bookmarkValid(Bookmark b) const {
  return active() && std::any_of(view_.begin(), view_.end(), [&](std::size_t i) { return records_[i].id == b; });
}

void ClientDataSet::gotoBookmark(Bookmark b) {
  requireActive();
  // The edit is ended before the search because a post may move rows and make a position found
  // earlier wrong. A deleted record is not in the view, so its bookmark ends in the error below.
  checkBrowseMode();
  for (std::size_t p = 0; p < view_.size(); ++p)
    if (records_[view_[p]].id == b) {
      moveTo(static_cast<int>(p));
      return;
    }
  throw Error("Registro não encontrado.");
}

void ClientDataSet::moveTo(int pos) {
  scroll([&] {
    cursor_ = pos;
    bof_ = eof_ = false;
  });
}

// ---- field access ------------------------------------------------------------

const Row& ClientDataSet::rowOf(const Record& r) const {
  if (r.packed != Record::kNotPacked) {
    r.values = packed_->row(r.packed);
    r.packed = Record::kNotPacked;
  }
  return r.values;
}

const Variant& ClientDataSet::cell(int column) const {
  const std::size_t c = static_cast<std::size_t>(column);
  // The peeked row comes first, ahead of the edit buffer, so a grid drawing other rows during an
  // edit gets their values and not those being typed.
  if (peek_) return (*peek_)[c];
  if (editing()) return buffer_[c];
  if (cursor_ >= 0) return rowOf(current())[c];
  return kNull;
}

// The value before pending changes. A record with no saved original has not been changed since it
// was read, so its stored values are the old ones, even during an edit, which touches only
// buffer_. A new row has no old values and gives null.
const Variant& ClientDataSet::oldCell(int column) const {
  const std::size_t c = static_cast<std::size_t>(column);
  if (state_ == DataSetState::Insert || cursor_ < 0) return kNull;
  const Record& r = current();
  if (r.status == UpdateStatus::Inserted) return kNull;
  return r.original.empty() ? rowOf(r)[c] : r.original[c];
}

void ClientDataSet::setCell(Field& field, Variant value) {
  if (!editing() || peek_) throw Error("O conjunto de dados não está em modo de edição ou inserção.");
  if (field.readOnly()) throw Error("O campo '" + field.displayLabel() + "' não pode ser modificado.");
  const std::size_t c = static_cast<std::size_t>(field.column_);
  // The new value goes in before onValidate so that the handler reads it through the field. If the
  // handler throws, the old value returns and modified_, onChange and the event are not reached.
  Variant old = std::move(buffer_[c]);
  buffer_[c] = std::move(value);
  if (field.onValidate) {
    try {
      field.onValidate(field);
    } catch (...) {
      buffer_[c] = std::move(old);
      throw;
    }
  }
  modified_ = true;
  if (field.onChange) field.onChange(field);
  notify(DataEvent::FieldChange, &field);
}

// ---- editing -------------------------------------------------------------------

void ClientDataSet::beginInsert(bool atEnd) {
  requireActive();
  checkBrowseMode();
  if (beforeInsert) beforeInsert(*this);
  if (beforeScroll) beforeScroll(*this);
  insertAtEnd_ = atEnd || view_.empty();
  // The view position the new row will show at: with 3 rows an append gives 3, and an insert takes
  // the cursor's place, pushing that row down. The cursor itself does not move until the post.
  insertPos_ = insertAtEnd_ ? static_cast<int>(view_.size()) : std::max(cursor_, 0);
  buffer_.assign(defs_.size(), Variant());
  setState(DataSetState::Insert);
  // A failing onNewRecord must not leave a half-made row open, so the data set returns to browse
  // before the error goes on.
  try {
    if (onNewRecord) onNewRecord(*this);
  } catch (...) {
    buffer_.clear();
    insertPos_ = -1;
    setState(DataSetState::Browse);
    throw;
  }
  // Cleared after onNewRecord, whose defaults set it through setCell. A new row holding just its
  // defaults then counts as untouched, and checkBrowseMode drops it instead of posting it.
  modified_ = false;
  notify(DataEvent::DataSetChange);
  if (afterInsert) afterInsert(*this);
  if (afterScroll) afterScroll(*this);
}

void ClientDataSet::append() { beginInsert(true); }

void ClientDataSet::insert() { beginInsert(false); }

void ClientDataSet::edit() {
  requireActive();
  if (editing()) return;
  if (view_.empty()) {
    insert();
    return;
  }
  if (beforeEdit) beforeEdit(*this);
  // A copy, so the stored record keeps its values until the post and cancel only has to drop the
  // buffer. Reading it also makes a packed record into cells, which commitBuffer relies on.
  buffer_ = rowOf(current());
  modified_ = false;
  setState(DataSetState::Edit);
  notify(DataEvent::RecordChange);
  if (afterEdit) afterEdit(*this);
}

void ClientDataSet::updateRecord() {
  // Sent before the buffer is judged or stored, so a value set in answer still counts: in
  // checkBrowseMode it can turn modified_ on and so choose a post over a cancel.
  if (editing()) notify(DataEvent::UpdateRecord);
}

void ClientDataSet::checkRequired() {
  for (Field* f : fieldList_) {
    // Only a null counts as missing. Read-only fields are passed over, since setCell would refuse
    // a value for them anyway.
    if (!f->required() || f->readOnly() || !buffer_[static_cast<std::size_t>(f->column_)].isNull()) continue;
    f->focusControl();
    throw Error("Campo '" + f->displayLabel() + "' deve ter um valor.");
  }
}

// Writes the edit buffer into the records and the change log.
void ClientDataSet::commitBuffer() {
  if (state_ == DataSetState::Insert) {
    Record rec;
    rec.values = std::move(buffer_);
    rec.id = nextId_++;
    if (logChanges_) {
      rec.status = UpdateStatus::Inserted;
      rec.changeSeq = nextSeq_++;
      ++pending_;
    }
    // The place the push below gives the record. Records are added at the end and deleted ones
    // stay, so the indexes held in order_ and view_ remain good.
    const std::size_t index = records_.size();
    records_.push_back(std::move(rec));
    // In load order the new record goes before the one the insert was made
    // at, or at the end for an append.
    auto at = order_.end();
    if (!insertAtEnd_ && insertPos_ < static_cast<int>(view_.size()))
      at = std::find(order_.begin(), order_.end(), view_[static_cast<std::size_t>(insertPos_)]);
    order_.insert(at, index);
    // Without an index the view is order_ less the deleted records, so the insert position fits
    // directly: view 4, 7, 9 with insertPos_ 1 and new record 10 becomes 4, 10, 7, 9. With an
    // index the keys decide the place.
    if (sortKeys().empty()) {
      view_.insert(view_.begin() + insertPos_, index);
      cursor_ = insertPos_;
    } else {
      placeInView(index);
    }
  } else {
    const std::size_t index = view_[static_cast<std::size_t>(cursor_)];
    Record& rec = records_[index];
    // A post that changes nothing is no change; a row edited back to the
    // values it was read with leaves the log.
    if (logChanges_ && rec.status == UpdateStatus::Unmodified && !sameRow(buffer_, rowOf(rec))) {
      // Saved before the values are overwritten, and only at the first change since the row was
      // read. Later posts find the status Modified and keep this first original, sequence number
      // and count.
      rec.original = rowOf(rec);
      rec.status = UpdateStatus::Modified;
      rec.changeSeq = nextSeq_++;
      ++pending_;
    }
    // edit() already made this record into cells. Were it still marked packed, the next rowOf
    // would write the packed values over these.
    rec.values = std::move(buffer_);
    // A cell read as 5, posted as 7 and later posted as 5 again takes pending_ from 0 to 1 and
    // back to 0. An inserted record is not Modified, so it stays in the log whatever its values.
    if (rec.status == UpdateStatus::Modified && sameRow(rec.values, rec.original)) {
      rec.original.clear();
      rec.status = UpdateStatus::Unmodified;
      rec.changeSeq = 0;
      --pending_;
    }
    const auto keys = sortKeys();
    if (!keys.empty()) {
      // placeInView searches a sorted view without the record, so it is taken out first; left in,
      // it would stand there twice and its new key could break the order searched.
      view_.erase(view_.begin() + cursor_);
      placeInView(index);
    }
  }
  buffer_.clear();
  insertPos_ = -1;
  modified_ = false;
  eof_ = bof_ = false;
}

void ClientDataSet::post() {
  requireActive();
  if (!editing()) throw Error("O conjunto de dados não está em modo de edição ou inserção.");
  {
    // A handler of this post that reads the content sees it as posted so far.
    struct Posting {
      // A reference, so the destructor clears the data set's own flag even when a handler throws.
      // While it is set, postForRead skips checkBrowseMode, which would otherwise start a second
      // post from inside this one when a handler calls data() or delta().
      bool& flag;
      explicit Posting(bool& f) : flag(f) { flag = true; }
      ~Posting() { flag = false; }
    } posting(posting_);
    // Sources may still write to the buffer here, beforePost may then fill values in, and
    // checkRequired judges the result, so this order matters. A throw from any of these steps
    // leaves the edit open with its buffer.
    updateRecord();
    notify(DataEvent::CheckBrowseMode);
    if (beforePost) beforePost(*this);
    checkRequired();
  }
  commitBuffer();
  setState(DataSetState::Browse);
  notify(DataEvent::DataSetChange);
  if (afterPost) afterPost(*this);
}

// A dropped insert makes another row current (or none): the scroll events
// tell whoever follows the current row, as a move would.
void ClientDataSet::cancel() {
  if (!editing()) return;
  notify(DataEvent::CheckBrowseMode);
  if (beforeCancel) beforeCancel(*this);
  // Noted before the state changes, since afterwards a dropped insert and a dropped edit look
  // alike, and only the first runs the scroll handlers.
  const bool inserting = state_ == DataSetState::Insert;
  if (inserting && beforeScroll) beforeScroll(*this);
  buffer_.clear();
  insertPos_ = -1;
  modified_ = false;
  if (cursor_ >= static_cast<int>(view_.size())) cursor_ = static_cast<int>(view_.size()) - 1;
  setState(DataSetState::Browse);
  notify(DataEvent::DataSetChange);
  if (afterCancel) afterCancel(*this);
  if (inserting && afterScroll && !view_.empty()) afterScroll(*this);
}

void ClientDataSet::postForRead() {
  if (!posting_) checkBrowseMode();
}

// Ends an edit before an operation that needs stored rows: a changed buffer is posted, an
// untouched one is dropped. When the post throws, the error reaches the caller and its move or
// search does not happen.
void ClientDataSet::checkBrowseMode() {
  requireActive();
  notify(DataEvent::CheckBrowseMode);
  // Tested after the event, because a source may have posted or cancelled the edit in answer to
  // it.
  if (!editing()) return;
  updateRecord();
  if (modified_)
    post();
  else
    cancel();
}

void ClientDataSet::deleteRecord() {
  requireActive();
  // A row still being inserted is not in the records, so deleting it just means dropping the
  // buffer.
  if (state_ == DataSetState::Insert) {
    cancel();
    return;
  }
  requireRows();
  notify(DataEvent::CheckBrowseMode);
  if (beforeDelete) beforeDelete(*this);
  if (beforeScroll) beforeScroll(*this);
  const std::size_t index = view_[static_cast<std::size_t>(cursor_)];
  Record& rec = records_[index];
  // The record stays in records_, marked, so the indexes of the others hold and delta() can still
  // report it; mergeChangeLog removes it.
  rec.deleted = true;
  if (rec.status == UpdateStatus::Inserted) {
    --pending_;  // an insert deleted again leaves no trace
    rec.status = UpdateStatus::Unmodified;
  } else if (logChanges_) {
    // A record modified earlier already has its original, sequence number and place in pending_,
    // so only the status changes: a modify followed by a delete is one change, not two.
    if (rec.status == UpdateStatus::Unmodified) {
      rec.original = rowOf(rec);
      rec.changeSeq = nextSeq_++;
      ++pending_;
    }
    rec.status = UpdateStatus::Deleted;
  }
  view_.erase(view_.begin() + cursor_);
  // The cursor keeps its position, which now holds the following row. After the last of 3 rows is
  // deleted it steps back from 2 to 1, and after the only row it becomes -1.
  if (cursor_ >= static_cast<int>(view_.size())) cursor_ = static_cast<int>(view_.size()) - 1;
  eof_ = bof_ = view_.empty();
  buffer_.clear();
  modified_ = false;
  setState(DataSetState::Browse);
  notify(DataEvent::DataSetChange);
  if (afterDelete) afterDelete(*this);
  if (afterScroll) afterScroll(*this);
}

// The values go to the fields in field order, which with declared fields need not be the packet's
// column order. Values beyond the last field are ignored, and fields without a value keep what the
// new row started with. If a value or the post is refused, the insert stays open.
void ClientDataSet::appendRecord(const std::vector<Variant>& values) {
  append();
  for (std::size_t i = 0; i < values.size() && i < fieldList_.size(); ++i) fieldList_[i]->setValue(values[i]);
  post();
}

void ClientDataSet::insertRecord(const std::vector<Variant>& values) {
  insert();
  for (std::size_t i = 0; i < values.size() && i < fieldList_.size(); ++i) fieldList_[i]->setValue(values[i]);
  post();
}

// ---- change log ----------------------------------------------------------------

int ClientDataSet::changeCount() const { return active() ? pending_ : 0; }

DataPacket ClientDataSet::delta() {
  requireActive();
  postForRead();
  std::vector<const Record*> changed;
  for (const Record& r : records_) {
    // A deleted record counts only when its status is Deleted. Deleted with the status Unmodified
    // is an insert removed again, or a row deleted while nothing was logged, and is left out.
    const bool logged = r.deleted ? r.status == UpdateStatus::Deleted : r.status != UpdateStatus::Unmodified;
    if (logged) changed.push_back(&r);
  }
  // Sorted by when each record first changed. Modify A, insert B, modify A again gives A then B,
  // because the second change of A keeps its first number.
  std::sort(changed.begin(), changed.end(),
            [](const Record* a, const Record* b) { return a->changeSeq < b->changeSeq; });
  DataPacket d;
  d.fields = defs_;
  for (const auto& f : fields_)  // a key declared on this side counts too
    if (f->isKey() && f->column_ >= 0) d.fields[static_cast<std::size_t>(f->column_)].key = true;
  d.isDelta = true;
  d.changes.reserve(changed.size());
  for (const Record* r : changed) {
    Change c;
    switch (r->status) {
      case UpdateStatus::Inserted:
        c.kind = ChangeKind::Inserted;
        c.current = rowOf(*r);
        break;
      case UpdateStatus::Deleted:
        c.kind = ChangeKind::Deleted;
        c.original = r->original;
        break;
      default:
        c.kind = ChangeKind::Modified;
        c.original = r->original;
        c.current = rowOf(*r);
        break;
    }
    d.changes.push_back(std::move(c));
  }
  return d;
}

// Makes the present rows the new base, as after the changes were stored elsewhere. Positions in
// the view do not change, so the cursor stays valid, and ids move along with the records, so
// bookmarks do too.
void ClientDataSet::mergeChangeLog() {
  requireActive();
  // Compacts the records: logged deletions go, the rest become as read.
  std::vector<std::size_t> newIndex(records_.size(), static_cast<std::size_t>(-1));
  std::vector<Record> kept;
  kept.reserve(records_.size());
  std::vector<std::size_t> order;
  order.reserve(order_.size());
  for (std::size_t i : order_) {
    Record& r = records_[i];
    if (r.deleted) continue;
    r.original.clear();
    r.status = UpdateStatus::Unmodified;
    r.changeSeq = 0;
    // Maps old places to new ones: with order_ 0, 1, 2 and record 1 deleted, 0 stays 0 and 2
    // becomes 1, so a view of 2, 0 turns into 1, 0. The view holds no deleted record, so the -1
    // entries are not looked up.
    newIndex[i] = kept.size();
    order.push_back(kept.size());
    kept.push_back(std::move(r));
  }
  for (std::size_t& v : view_) v = newIndex[v];
  records_ = std::move(kept);
  order_ = std::move(order);
  pending_ = 0;
}

void ClientDataSet::cancelUpdates() {
  requireActive();
  cancel();
  if (pending_ == 0) return;
  const Bookmark keep = view_.empty() ? -1 : current().id;
  std::vector<std::size_t> order;
  for (std::size_t i : order_) {
    Record& r = records_[i];
    // These leave for good: posted inserts, and rows deleted without a log entry, which have no
    // logged deletion to undo. They stay in records_ marked deleted but drop out of order_, so
    // rebuildView does not see them.
    if (r.status == UpdateStatus::Inserted || (r.deleted && r.status != UpdateStatus::Deleted)) {
      r.deleted = true;
      r.status = UpdateStatus::Unmodified;
      continue;
    }
    // Modified and logged deleted records get back the values they were read with; a record
    // without an original was not changed and keeps its own.
    if (!r.original.empty()) r.values = std::move(r.original);
    r.original.clear();
    r.deleted = false;
    r.status = UpdateStatus::Unmodified;
    r.changeSeq = 0;
    order.push_back(i);
  }
  order_ = std::move(order);
  pending_ = 0;
  rebuildView(keep);
  eof_ = bof_ = view_.empty();
  notify(DataEvent::DataSetChange);
}

// A row being inserted reports Inserted before it is posted. One being edited reports its logged
// status, so a first edit reads Unmodified until the post.
UpdateStatus ClientDataSet::updateStatus() const {
  if (!active() || cursor_ < 0 || state_ == DataSetState::Insert)
    return state_ == DataSetState::Insert ? UpdateStatus::Inserted : UpdateStatus::Unmodified;
  return current().status;
}

// ---- searching -------------------------------------------------------------------

bool ClientDataSet::findRow(const std::vector<int>& columns, const std::vector<Variant>& values, LocateOptions options,
                            int& pos) const {
  if (values.size() != columns.size())
    throw Error("Número de valores (" + std::to_string(values.size()) + ") diferente do número de campos (" +
                std::to_string(columns.size()) + ").");
  // Search values in the columns' types, as a field would store them.
  std::vector<Variant> wanted;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const FieldDef& def = defs_[static_cast<std::size_t>(columns[k])];
    const Field probe(def.name, def.type, 0);
    try {
      // A text for a partial match stays as given, because the start of a value need not be a
      // valid value of the column.
      wanted.push_back(options.partialKey && values[k].isText() ? values[k] : probe.convert(values[k]));
    } catch (const Error&) {
      return false;  // a value that no row of this column can hold
    }
  }
  for (std::size_t p = 0; p < view_.size(); ++p) {
    const Row& row = rowOf(records_[view_[p]]);
    bool all = true;
    for (std::size_t k = 0; k < columns.size() && all; ++k) {
      const Variant& have = row[static_cast<std::size_t>(columns[k])];
      const Variant& want = wanted[k];
      if (options.partialKey && have.isText() && want.isText()) {
        const std::string h = options.caseInsensitive ? utf8Lower(have.asText()) : have.asText();
        const std::string w = options.caseInsensitive ? utf8Lower(want.asText()) : want.asText();
        // Matches the start of the cell: "Mar" finds "Maria". A cell shorter than the wanted text,
        // such as "Ma", does not match, as compare then takes just what is there.
        all = h.compare(0, w.size(), w) == 0;
      } else {
        all = compareValues(have, want, options.caseInsensitive) == 0;
      }
    }
    if (all) {
      pos = static_cast<int>(p);
      return true;
    }
  }
  return false;
}

bool ClientDataSet::locate(const std::string& keyFields, const std::vector<Variant>& values, LocateOptions options) {
  requireActive();
  // Done before the search so that the position found stays right. An edit in progress is thus
  // ended even when nothing is found; the cursor stays where it then is.
  checkBrowseMode();
  int pos = -1;
  if (!findRow(columnsOf(keyFields), values, options, pos)) return false;
  moveTo(pos);
  return true;
}

bool ClientDataSet::locate(const std::string& keyFields, const Variant& value, LocateOptions options) {
  return locate(keyFields, std::vector<Variant>{value}, options);
}

// Searches without moving the cursor or ending an edit, so no scroll events run. Null means either
// that no row matched or that the matching row holds null in the result column.
Variant ClientDataSet::lookup(const std::string& keyFields, const std::vector<Variant>& values,
                              const std::string& resultField) const {
  requireActive();
  int pos = -1;
  const int result = columnOf(resultField);
  if (result < 0) throw Error("Campo '" + resultField + "' não encontrado.");
  if (!findRow(columnsOf(keyFields), values, {}, pos)) return Variant();
  return rowOf(records_[view_[static_cast<std::size_t>(pos)]])[static_cast<std::size_t>(result)];
}

bool ClientDataSet::findKey(const std::vector<Variant>& values) {
  requireActive();
  checkBrowseMode();
  auto keys = sortKeys();
  if (keys.empty())
    throw Error("Nenhum índice ativo em " + (name_.empty() ? std::string("conjunto de dados") : name_) + ".");
  if (values.empty() || values.size() > keys.size()) throw Error("Número de valores de chave inválido.");
  // Fewer values than keys search on the leading keys, by which the rows are also in order: with
  // an index on "A;B" the single value 5 finds the first row where A is 5.
  keys.resize(values.size());
  // As wide as a full row, because compareRows reads cells by column number; only the key columns
  // are filled and compared.
  Row probe(defs_.size());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const FieldDef& def = defs_[static_cast<std::size_t>(keys[k].column)];
    try {
      probe[static_cast<std::size_t>(keys[k].column)] = Field(def.name, def.type, 0).convert(values[k]);
    } catch (const Error&) {
      return false;
    }
  }
  // A binary search, which relies on the view being sorted by the active index. The 0 is a dummy
  // the comparison ignores, as the wanted keys are in probe. The result is the first row not below
  // them, so equality is still tested afterwards.
  const auto it = std::lower_bound(view_.begin(), view_.end(), std::size_t{0}, [&](std::size_t rec, std::size_t) {
    return compareRows(rowOf(records_[rec]), probe, keys) < 0;
  });
  if (it == view_.end() || compareRows(rowOf(records_[*it]), probe, keys) != 0) return false;
  moveTo(static_cast<int>(it - view_.begin()));
  return true;
}

// ---- rows for grids ----------------------------------------------------------------

int ClientDataSet::displayRowCount() const {
  return static_cast<int>(view_.size()) + (state_ == DataSetState::Insert ? 1 : 0);
}

int ClientDataSet::displayRow() const { return state_ == DataSetState::Insert ? insertPos_ : cursor_; }

// Runs fn with the fields reading the given display row. The row is pointed to, not copied, so fn
// must not post, cancel or change the rows; setCell refuses writes meanwhile.
void ClientDataSet::withDisplayRow(int row, const std::function<void()>& fn) const {
  requireActive();
  if (row < 0 || row >= displayRowCount()) throw Error("Linha fora do intervalo: " + std::to_string(row));
  // The row being inserted reads the edit buffer and keeps the cursor's
  // record number; any other row reads its record and numbers as it.
  int pos = row;
  // With 3 rows and an insert at position 1, display row 0 reads view row 0, row 1 becomes -1 and
  // reads the buffer, and rows 2 and 3 read view rows 1 and 2.
  if (state_ == DataSetState::Insert && row >= insertPos_) pos = row == insertPos_ ? -1 : row - 1;
  const Row* r = pos < 0 || (state_ == DataSetState::Edit && pos == cursor_)
                     ? &buffer_
                     : &rowOf(records_[view_[static_cast<std::size_t>(pos)]]);
  PeekGuard guard(*this, r, pos);
  fn();
}

}  // namespace pp
