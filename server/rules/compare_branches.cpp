// GetComparaFiliais: how a set of branches is set, field by field, for the
// parameter groups of the export, each branch beside a reference (its
// default branch, or one branch for all), with the fields that differ
// marked. Lists are compared as sets of rows.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "compare_columns.h"
#include "core/errors.h"
#include "methods.h"
#include "record_copy.h"
#include "server/param_pla.h"
#include "server/records.h"

namespace pp::server::rules {
namespace {

constexpr std::size_t kMaxBranches = 10000;
constexpr std::size_t kMaxColumns = 200;
// The marks of a branch at most: every column, a set's with two counts.
constexpr int kMaxMarksText = 8000;
// Longer branch or group lists are refused before anything is read.
constexpr std::size_t kMaxListText = 128 * 1024;

const char* kActive = "(F.IDCNTRRESC IS NULL OR F.IDCNTRRESC <> 'S')";

std::string thousands(std::size_t n) {
  std::string s = std::to_string(n);
  for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), ".");
  return s;
}

std::vector<const ExportGroup*> chosenGroups(const std::string& text) {
  if (text.size() > kMaxListText) throw Error("A lista de grupos de parâmetros é longa demais.");
  std::vector<const ExportGroup*> out;
  const std::vector<std::string> names = splitList(text, trimUpper);
  for (const std::string& name : names) {
    if (name == "T") {
      out.clear();
      for (const ExportGroup& g : exportGroups()) out.push_back(&g);
      return out;
    }
    const auto g = std::find_if(exportGroups().begin(), exportGroups().end(),
                                [&](const ExportGroup& e) { return name == e.flag; });
    if (g == exportGroups().end()) throw Error("Grupo de parâmetros desconhecido: " + utf8Truncate(name, 30) + ".");
    out.push_back(&*g);
  }
  if (out.empty()) throw Error("Parâmetros devem ser informados.");
  return out;
}

// The branches a read reaches: every one (no condition), or the codes listed.
struct Scope {
  bool all = false;
  std::vector<std::string> codes;

  // " WHERE <column> IN (...)", with its parameters; empty for every branch.
  std::string where(const std::string& column, db::Params& p) const {
    if (all) return {};
    std::string values;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const std::string name = "C" + std::to_string(i);
      values += (i ? ", (:" : "(:") + name + ")";
      p.emplace_back(name, codes[i]);
    }
    if (values.empty()) values = "(NULL)";
    return " WHERE " + column + " IN (SELECT column1 FROM (VALUES " + values + ") V)";
  }
};

struct Branch {
  std::string code, name, reference;
};

std::vector<Branch> branchesOf(const db::ResultSet& rs) {
  std::vector<Branch> out;
  for (const Row& r : rs.rows) {
    Branch b{r[0].toString(), r[1].toString(), r[2].isNull() ? "" : trim(r[2].toString())};
    if (b.reference == b.code) b.reference.clear();
    out.push_back(std::move(b));
  }
  return out;
}

void checkBranchCount(std::size_t n) {
  if (n > kMaxBranches)
    throw Error("A comparação aceita no máximo " + thousands(kMaxBranches) + " filiais de uma vez.");
}

const char* kBranchColumns = "SELECT F.CDFILIAL, F.NMFILIAL, F.CDFILIPADR FROM FILIAL F";

// The branches shown: "TODAS" those in force, "LISTA" the codes listed,
// "PADRAO" a default branch and every branch in force that takes
// parameters from it, directly or through a chain of default branches.
std::vector<Branch> chosenBranches(db::Connection& c, const std::string& mode, const std::string& text, Scope& scope) {
  if (text.size() > kMaxListText) throw Error("A lista de filiais é longa demais.");
  const std::string limit = " LIMIT " + std::to_string(kMaxBranches + 1);
  std::vector<Branch> out;
  if (mode == "TODAS") {
    scope.all = true;
    out = branchesOf(c.query(std::string(kBranchColumns) + " WHERE " + kActive + " ORDER BY F.CDFILIAL" + limit));
    checkBranchCount(out.size());
    return out;
  }
  if (mode != "LISTA" && mode != "PADRAO")
    throw Error("Seleção de filiais desconhecida: " + utf8Truncate(mode, 20) + ". Use LISTA, TODAS ou PADRAO.");
  const std::vector<std::string> codes = parseBranchList(text);
  if (codes.empty()) throw Error("Filial deve ser informada.");
  checkBranchCount(codes.size());
  for (const std::string& code : codes)
    if (utf8Length(code) > 4) throw Error("A filial " + utf8Truncate(code, 20) + " não está cadastrada.");
  if (mode == "PADRAO") {
    if (codes.size() != 1) throw Error("Informe uma só filial padrão.");
    // UNION ends a cycle of default branches; CROSS JOIN keeps SQLite
    // finding each step's dependents by index.
    out = branchesOf(c.query(std::string("WITH RECURSIVE DEP (CDFILIAL) AS (SELECT CAST(:S AS VARCHAR(4)) UNION "
                                         "SELECT F.CDFILIAL FROM DEP CROSS JOIN FILIAL F WHERE F.CDFILIPADR = "
                                         "DEP.CDFILIAL AND ") +
                                 kActive + ") " + kBranchColumns +
                                 " JOIN DEP ON DEP.CDFILIAL = F.CDFILIAL ORDER BY F.CDFILIAL" + limit,
                             {{"S", codes[0]}}));
    if (out.empty()) throw Error("A filial " + codes[0] + " não está cadastrada.");
    checkBranchCount(out.size());
  } else {
    db::Params p;
    const std::string where = Scope{false, codes}.where("F.CDFILIAL", p);
    out = branchesOf(c.query(std::string(kBranchColumns) + where + " ORDER BY F.CDFILIAL", p));
    if (out.size() != codes.size())
      for (const std::string& code : codes)
        if (std::none_of(out.begin(), out.end(), [&](const Branch& b) { return b.code == code; }))
          throw Error("A filial " + code + " não está cadastrada.");
  }
  for (const Branch& b : out) scope.codes.push_back(b.code);
  return out;
}

// One branch for all, which must be in force.
void chooseReference(db::Connection& c, const std::string& code, std::vector<Branch>& branches, Scope& scope) {
  const db::ResultSet rs =
      c.query("SELECT F.NMFILIAL, F.IDCNTRRESC FROM FILIAL F WHERE F.CDFILIAL = :B", {{"B", code}});
  if (utf8Length(code) > 4 || rs.empty())
    throw Error("A filial de referência " + utf8Truncate(code, 20) + " não está cadastrada.");
  if (trimUpper(rs.rows[0][1].toString()) == "S")
    throw Error("A filial de referência " + code + " - " + rs.rows[0][0].toString() +
                " tem contrato rescindido e não pode ser usada na comparação.");
  for (Branch& b : branches) b.reference = code;
  if (!scope.all) scope.codes.push_back(code);
}

bool numeric(const Variant& v) { return v.kind() == Variant::Kind::Int || v.kind() == Variant::Kind::Float; }

// Null, or a text of spaces only (as trim() sees them), read in place.
bool blank(const Variant& v) {
  if (v.isNull()) return true;
  if (!v.isText()) return false;
  const std::string& t = v.asText();
  return std::all_of(t.begin(), t.end(), [](unsigned char ch) { return std::isspace(ch) != 0; });
}

// An item of a set: the values of a row read, from its column `from` to
// before `to`, as a 64-bit digest (FNV-1a over each value's kind and bytes;
// blanks are null, numbers compare as numbers, dates as instants). Sets of digests sort and
// compare far faster than sets of rows; two different items sharing a
// digest is a chance of one in 2^64.
using Item = std::uint64_t;

Item itemOf(const Row& r, std::size_t from, std::size_t to) {
  Item h = 1469598103934665603ull;
  const auto mix = [&h](const void* data, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) h = (h ^ static_cast<const unsigned char*>(data)[k]) * 1099511628211ull;
  };
  for (std::size_t i = from; i < to; ++i) {
    const Variant& v = r[i];
    unsigned char kind = 0;
    if (blank(v)) {
      mix(&kind, 1);
    } else if (numeric(v)) {
      kind = 1;
      const double d = v.asFloat() + 0.0;  // -0 as 0
      mix(&kind, 1);
      mix(&d, sizeof d);
    } else if (v.kind() == Variant::Kind::DateTime) {
      // A date as its instant: formatting it for every row would cost more
      // than the read.
      kind = 3;
      const std::int64_t ms = v.asDateTime().ms;
      mix(&kind, 1);
      mix(&ms, sizeof ms);
    } else {
      kind = 2;
      const std::string t = v.isText() ? std::string() : v.toString();
      const std::string& text = v.isText() ? v.asText() : t;
      const std::size_t size = text.size();
      mix(&kind, 1);
      mix(&size, sizeof size);
      mix(text.data(), size);
    }
  }
  return h;
}

constexpr std::size_t kNotRead = static_cast<std::size_t>(-1);

// What one branch read holds: its row of the record and the branch table
// (null when it has neither), and its place among the branches read, where
// its sets are found.
struct Holdings {
  const Row* record = nullptr;
  std::size_t index = kNotRead;
};

// The items of one set column for every branch read: gathered as the rows
// come, then sorted once into one list where each branch's items are a run
// (far fewer allocations than a list per branch).
class SetColumn {
 public:
  void add(std::size_t branch, Item item) { gathered_.emplace_back(branch, item); }
  void finish(std::size_t branches) {
    std::sort(gathered_.begin(), gathered_.end());
    start_.assign(branches + 1, 0);
    items_.reserve(gathered_.size());
    for (const auto& [branch, item] : gathered_) {
      ++start_[branch + 1];
      items_.push_back(item);
    }
    for (std::size_t b = 0; b < branches; ++b) start_[b + 1] += start_[b];
    gathered_ = {};
  }
  std::span<const Item> of(std::size_t branch) const {
    if (branch + 1 >= start_.size()) return {};
    return {items_.data() + start_[branch], items_.data() + start_[branch + 1]};
  }

 private:
  std::vector<std::pair<std::size_t, Item>> gathered_;
  std::vector<Item> items_;
  std::vector<std::size_t> start_;
};

// The holdings of every branch read, found by code. Reads come in runs of
// one branch, so the last one found is tried first.
class Read {
 public:
  // Column i is at slot[i]: its place in the record's row, or its set.
  Read(std::vector<std::size_t> slot, std::size_t sets) : slot_(std::move(slot)), sets_(sets) {}

  Holdings& of(const Variant& code) {
    const std::string& c = code.isText() ? code.asText() : (scratch_ = code.toString());
    if (last_ && c == lastCode_) return *last_;
    auto [it, added] = index_.try_emplace(c, holdings_.size());
    if (added) holdings_.push_back(Holdings{nullptr, holdings_.size()});
    lastCode_ = c;
    last_ = &holdings_[it->second];
    return *last_;
  }
  const Holdings& find(const std::string& code) const {
    const auto it = index_.find(code);
    return it == index_.end() ? none_ : holdings_[it->second];
  }
  const Variant& value(const Holdings& h, std::size_t column) const {
    static const Variant null;
    return h.record ? (*h.record)[slot_[column]] : null;
  }
  // The value itself, for the answer, once every comparison is made.
  Variant take(const Holdings& h, std::size_t column) {
    if (!h.record) return Variant();
    return std::move(records[static_cast<std::size_t>(h.record - records.data())][slot_[column]]);
  }
  // The sorted items of a set column, once every row is read.
  std::span<const Item> set(const Holdings& h, std::size_t column) const {
    return h.index == kNotRead ? std::span<const Item>() : sets_[slot_[column]].of(h.index);
  }
  void add(const Holdings& h, std::size_t column, Item item) { sets_[slot_[column]].add(h.index, item); }

  void sortSets() {
    for (SetColumn& set : sets_) set.finish(holdings_.size());
  }
  void reserve(std::size_t branches) { holdings_.reserve(branches); }
  std::vector<Row> records;  // the rows Holdings::record points into

 private:
  std::vector<std::size_t> slot_;
  std::vector<SetColumn> sets_;
  Holdings none_;
  std::unordered_map<std::string, std::size_t> index_;
  std::vector<Holdings> holdings_;
  std::string lastCode_, scratch_;
  Holdings* last_ = nullptr;
};

Read readHoldings(db::Connection& c, const std::vector<CompareColumn>& columns, const Scope& scope,
                  std::size_t branches) {
  const std::size_t n = columns.size();
  // The record and the branch table: one row per branch.
  std::string select;
  std::vector<std::size_t> slot(n);
  std::size_t plain = 0, sets = 0;
  bool record = false, branchTable = false;
  for (std::size_t i = 0; i < n; ++i) {
    const CompareColumn& col = columns[i];
    if (col.isSet()) {
      slot[i] = sets++;
      continue;
    }
    const bool inRecord = col.source == ColumnSource::Record;
    (inRecord ? record : branchTable) = true;
    select += std::string(", ") + (inRecord ? "P." : "Q.") + col.key;
    slot[i] = ++plain;
  }
  Read read(std::move(slot), sets);
  read.reserve(branches);
  if (plain > 0) {
    db::Params p;
    std::string sql = "SELECT F.CDFILIAL" + select + " FROM FILIAL F";
    if (record) sql += " LEFT JOIN PARAMPLANEJA P ON P.CDFILIAL = F.CDFILIAL";
    if (branchTable) sql += " LEFT JOIN PARAMFILIAL Q ON Q.CDFILIAL = F.CDFILIAL";
    sql += scope.where("F.CDFILIAL", p);
    read.records = c.query(sql, p).rows;
    for (const Row& r : read.records) read.of(r[0]).record = &r;
  }
  // The service flags: the services of the branch that have each.
  std::string flags;
  std::vector<std::size_t> flagColumns;
  for (std::size_t i = 0; i < n; ++i)
    if (columns[i].source == ColumnSource::ServiceFlag) {
      flags += ", S." + columns[i].key;
      flagColumns.push_back(i);
    }
  if (!flagColumns.empty()) {
    db::Params p;
    for (const Row& r :
         c.query("SELECT S.CDFILIAL, S.CDSERVFILI" + flags + " FROM SERVICO S" + scope.where("S.CDFILIAL", p), p)
             .rows) {
      Holdings& h = read.of(r[0]);
      for (std::size_t j = 0; j < flagColumns.size(); ++j) {
        const Variant& flag = r[j + 2];
        if (flag.isText() && trimUpper(flag.asText()) == "S") read.add(h, flagColumns[j], itemOf(r, 1, 2));
      }
    }
  }
  // The lists: every row of the branch, all its values.
  for (std::size_t i = 0; i < n; ++i) {
    if (columns[i].source != ColumnSource::List) continue;
    std::string cols;
    for (const std::string& col : nonKeyColumns(columns[i].key)) cols += ", L." + col;
    db::Params p;
    for (const Row& r :
         c.query("SELECT L.CDFILIAL" + cols + " FROM " + columns[i].key + " L" + scope.where("L.CDFILIAL", p), p).rows)
      read.add(read.of(r[0]), i, itemOf(r, 1, r.size()));
  }
  read.sortSets();
  return read;
}

bool same(const Variant& a, const Variant& b) {
  const bool blankA = blank(a), blankB = blank(b);
  if (blankA || blankB) return blankA && blankB;
  if (numeric(a) && numeric(b)) return a.asFloat() == b.asFloat();
  if (a.isText() && b.isText()) return a.asText() == b.asText();
  return a.toString() == b.toString();
}

// Null for an empty text.
Variant textOrNull(const std::string& s) {
  Variant v;
  if (!s.empty()) v = Variant(s);
  return v;
}

// How a set differs from the reference's: items it has more and fewer.
struct SetDifference {
  std::size_t more = 0, fewer = 0;
  bool none() const { return more == 0 && fewer == 0; }
};

SetDifference setDifference(std::span<const Item> mine, std::span<const Item> theirs) {
  SetDifference d;
  for (auto m = mine.begin(), t = theirs.begin(); m != mine.end() || t != theirs.end();) {
    if (t == theirs.end() || (m != mine.end() && *m < *t))
      ++d.more, ++m;
    else if (m == mine.end() || *t < *m)
      ++d.fewer, ++t;
    else
      ++m, ++t;
  }
  return d;
}

Variant valueAs(const CompareColumn& col, Read& read, const Holdings& h, std::size_t i) {
  if (col.isSet()) return Variant(static_cast<std::int64_t>(read.set(h, i).size()));
  Variant v = read.take(h, i);
  if (v.isNull() || v.isText()) return v;
  if (col.type != FieldType::Float && col.type != FieldType::Integer) return Variant(v.toString());
  if (numeric(v)) return v;
  return Variant(nullptr);
}

// The marks of a branch as the answer carries them: the places of the
// columns that differ, "3,7,12+1-2", a set's with the items it has more
// and fewer than the reference.
std::string marksText(const std::vector<std::pair<std::size_t, SetDifference>>& marks,
                      const std::vector<CompareColumn>& columns, const std::vector<std::size_t>& place) {
  std::string out;
  for (const auto& [i, d] : marks) {
    if (!out.empty()) out += ',';
    out += std::to_string(place[i]);
    if (columns[i].isSet()) out += '+' + std::to_string(d.more) + '-' + std::to_string(d.fewer);
  }
  return out;
}

const std::vector<FieldDef>& columnFields() {
  static const std::vector<FieldDef> f = {textField("CAMPO", 30),   textField("TITULO", 120),
                                          textField("GRUPO", 60),   textField("TIPO", 10),
                                          textField("FORMATO", 30), FieldDef("QTDIFERENCAS", FieldType::Integer)};
  return f;
}

// The answer: [0] a row per column (key, caption, group, type, display
// format, branches that differ); [1] a row per branch (code, name,
// reference, fields that differ, their marks, then per column its value).
Variant compare(db::Connection& c, VariantArray& a) {
  const std::vector<CompareColumn> all = compareColumns(chosenGroups(a[2].asText()));
  if (all.size() > kMaxColumns)
    throw Error("A comparação aceita no máximo " + std::to_string(kMaxColumns) + " campos de uma vez.");
  Scope scope;
  std::vector<Branch> branches = chosenBranches(c, trimUpper(a[0].asText()), a[1].asText(), scope);
  const std::string reference = branchCode(a[3].asText());
  if (!reference.empty())
    chooseReference(c, reference, branches, scope);
  else if (!scope.all)
    for (const Branch& b : branches)
      if (!b.reference.empty()) scope.codes.push_back(b.reference);
  if (!scope.all) {
    std::sort(scope.codes.begin(), scope.codes.end());
    scope.codes.erase(std::unique(scope.codes.begin(), scope.codes.end()), scope.codes.end());
  }
  Read read = readHoldings(c, all, scope, scope.all ? branches.size() : scope.codes.size());
  const std::size_t n = all.size();
  const auto holdings = [&](const std::string& code) -> const Holdings& { return read.find(code); };

  // The marks of every branch (the columns that differ, in column order,
  // with how a set differs), and per column how many branches differ.
  std::vector<std::vector<std::pair<std::size_t, SetDifference>>> marks(branches.size());
  std::vector<std::size_t> differing(n, 0);
  for (std::size_t b = 0; b < branches.size(); ++b) {
    if (branches[b].reference.empty()) continue;
    const Holdings& mine = holdings(branches[b].code);
    const Holdings& theirs = holdings(branches[b].reference);
    for (std::size_t i = 0; i < n; ++i) {
      SetDifference d;
      if (all[i].isSet())
        d = setDifference(read.set(mine, i), read.set(theirs, i));
      else if (!same(read.value(mine, i), read.value(theirs, i)))
        d.more = 1;
      if (d.none()) continue;
      ++differing[i];
      marks[b].emplace_back(i, d);
    }
  }

  const bool onlyDifferences = a[4].asInt() != 0;
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < n; ++i)
    if (!onlyDifferences || differing[i] > 0) shown.push_back(i);

  auto columnsPacket = std::make_shared<DataPacket>();
  columnsPacket->fields = columnFields();
  auto rows = std::make_shared<DataPacket>();
  rows->fields = {textField("CDFILIAL", 4), textField("NMFILIAL", 60), textField("CDFILIREF", 4),
                  FieldDef("QTDIFERENCAS", FieldType::Integer), textField("DIFERENCAS", kMaxMarksText)};
  // A column's place among those answered, for the marks.
  std::vector<std::size_t> place(n, 0);
  for (std::size_t k = 0; k < shown.size(); ++k) place[shown[k]] = k;
  for (std::size_t i : shown) {
    const CompareColumn& col = all[i];
    columnsPacket->rows.push_back({Variant(col.key), Variant(col.caption), Variant(col.group),
                                   Variant(col.isSet() ? "Lista" : fieldTypeName(col.type)), Variant(col.format),
                                   Variant(static_cast<std::int64_t>(differing[i]))});
    rows->fields.push_back(FieldDef(col.key, col.type, col.size));
  }
  for (std::size_t b = 0; b < branches.size(); ++b) {
    if (onlyDifferences && marks[b].empty()) continue;
    const Branch& br = branches[b];
    const Holdings& mine = holdings(br.code);
    Row r;
    r.reserve(5 + shown.size());
    r.push_back(Variant(br.code));
    r.push_back(Variant(br.name));
    r.push_back(textOrNull(br.reference));
    r.push_back(Variant(static_cast<std::int64_t>(marks[b].size())));
    r.push_back(textOrNull(marksText(marks[b], all, place)));
    for (std::size_t i : shown) r.push_back(valueAs(all[i], read, mine, i));
    rows->rows.push_back(std::move(r));
  }
  return Variant(VariantArray{Variant(PacketPtr(columnsPacket)), Variant(PacketPtr(rows))});
}

}  // namespace

void addCompareBranches(Registry& r) {
  // Arguments: how the branches are chosen ("LISTA", "TODAS", "PADRAO"),
  // the codes listed or the default branch, the groups (flags of the export
  // dialog, or "T"), the reference (empty: each branch's default branch) and
  // whether only the differences are answered (1) or everything (0).
  addOnce(r, kParamPla, "GetComparaFiliais",
          {arg(ArgType::Text), arg(ArgType::Text), arg(ArgType::Text), arg(ArgType::Text), arg(ArgType::Integer)},
          [](CallContext& c, V& a) { return compare(c.db, a); });
}

}  // namespace pp::server::rules
