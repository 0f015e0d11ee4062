/*
 * Copies the given tables into temporary ones under a savepoint, lets the caller run its
 * statements in between, then reads what differs and rolls back. The DryRun constructor sets up
 * the copies, differences() compares them with the stored tables, and undo() ends the run from the
 * destructor or from a failed constructor. The result owns the differing rows plus a flat list of
 * references into them, sorted by branch, from which change() builds texts and ofBranch() finds a
 * slice. The hash functions at the top share no state with the run.
 */
#include "dry_run.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <tuple>
#include <unordered_map>

#include "core/errors.h"
#include "server/schema.h"

namespace pp::server::rules {
namespace {

constexpr const char* kSavepoint = "PPDRYRUN";

const TableDef& tableDef(const std::string& name) {
  const TableDef* t = findTable(name);
  if (!t) throw Error("Tabela desconhecida: " + name + ".");
  return *t;
}

bool isBranchColumn(const std::string& c) { return strcasecmp(c.c_str(), "CDFILIAL") == 0; }

std::string columnList(const TableDef& t) {
  std::string out;
  for (const ColumnDef& c : t.columns) out += (out.empty() ? "" : ", ") + c.name;
  return out;
}

std::string cell(const Variant& v) { return v.isNull() ? std::string() : v.toString(); }

// A row's values as "COLUMN=value; ..." (the branch left out).
std::string rowText(const std::vector<std::string>& columns, const Row& r) {
  std::string out;
  for (std::size_t i = 0; i < columns.size() && i < r.size(); ++i)
    if (!isBranchColumn(columns[i]) && !r[i].isNull())
      out += (out.empty() ? "" : "; ") + columns[i] + "=" + r[i].toString();
  return out;
}

}  // namespace

void feedHash(std::uint64_t& h, const std::string& piece) {
  for (const char ch : piece) {
    // Without the cast, a signed char from 0x80 up would extend its sign into the upper bits and
    // change the hash.
    h ^= static_cast<unsigned char>(ch);
    h *= 1099511628211ULL;
  }
  h ^= 0xffU;  // ends the piece: "ab","c" differs from "a","bc"
  h *= 1099511628211ULL;
}

void feedValue(std::uint64_t& h, const Variant& v) {
  std::string piece;
  switch (v.kind()) {
    case Variant::Kind::Null:
      piece = "\x01";
      break;
    case Variant::Kind::Text:
      piece = v.asText();
      break;
    case Variant::Kind::Int:
    // Both kinds are hashed as the bytes of a double, so 5 and 5.0 hash alike whichever kind the
    // backend answers.
    case Variant::Kind::Float: {
      const double d = v.asFloat();
      piece.assign(reinterpret_cast<const char*>(&d), sizeof d);
      piece.insert(0, "\x02");
      break;
    }
    default:
      piece = v.toString();
  }
  feedHash(h, piece);
}

std::string hexHash(std::uint64_t h) {
  // Sixteen digits and the closing zero; the padding keeps the width fixed, so 255 gives
  // 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

DryRun::DryRun(db::Connection& c, std::vector<std::string> tables) : c_(c), tables_(std::move(tables)) {
  if (!c.inTransaction()) throw Error("Uma simulação precisa de uma transação.");
  const bool pg = c.dialect() == db::Dialect::PostgreSQL;
  // Once a copy exists its bare name hides the stored table, which is then reached only through
  // this prefix. The server quotes the name because it is spliced into SQL text.
  stored_ = pg ? c.query("SELECT quote_ident(current_schema()) AS S").rows.at(0).at(0).toString() : "main";
  c.execute(std::string("SAVEPOINT ") + kSavepoint);
  try {
    for (const std::string& name : tables_) {
      const TableDef& t = tableDef(name);
      c.execute(createTemporaryTableSql(t));
      c.execute(std::string("INSERT INTO ") + (pg ? "pg_temp." : "temp.") + t.name + " (" + columnList(t) +
                ") SELECT " + columnList(t) + " FROM " + stored_ + "." + t.name);
      // The change's statements find rows by the table's indexes too.
      for (std::size_t i = 0; i < t.indexes.size(); ++i) {
        std::string cols;
        for (const std::string& col : t.indexes[i]) cols += (cols.empty() ? "" : ", ") + col;
        // SQLite takes the schema before the index name; PostgreSQL accepts none there and puts
        // the index in its table's schema. The bare table name already means the copy.
        c.execute(std::string("CREATE INDEX ") + (pg ? "" : "temp.") + "PPDRY_" + t.name + "_" + std::to_string(i) +
                  " ON " + t.name + " (" + cols + ")");
      }
      // Autovacuum never analyzes a temporary table, so the planner would have no statistics for
      // the copy.
      if (pg) c.execute("ANALYZE " + t.name);
    }
    // Statements kept prepared name the stored tables; from here on the
    // same texts must find the copies.
    c.forgetPreparedStatements();
  } catch (...) {
    // The destructor does not run for an object whose constructor throws.
    undo();
    throw;
  }
}

DryRun::~DryRun() { undo(); }

void DryRun::undo() noexcept {
  try {
    c_.execute(std::string("ROLLBACK TO SAVEPOINT ") + kSavepoint);
    // Rolling back to a savepoint leaves it defined, so it is released as well.
    c_.execute(std::string("RELEASE SAVEPOINT ") + kSavepoint);
  } catch (...) {
  }
  // Statements prepared meanwhile name the copies.
  c_.forgetPreparedStatements();
  // Should the rollback have failed, no copy may outlive the run and hide
  // a stored table from the connection's next call.
  const char* temp = c_.dialect() == db::Dialect::PostgreSQL ? "pg_temp." : "temp.";
  for (const std::string& t : tables_) {
    try {
      // After a good rollback this finds nothing to drop. The prefix is vital: a bare name would
      // then mean the stored table. Each drop has its own try, so one failure does not keep the
      // others from running.
      c_.execute(std::string("DROP TABLE IF EXISTS ") + temp + t);
    } catch (...) {
    }
  }
}

// To be called after the change's statements and before this object is destroyed, while the copies
// still exist.
DryRunResult DryRun::differences() {
  DryRunResult out;
  using Versions = DryRunResult::Versions;
  const char* temp = c_.dialect() == db::Dialect::PostgreSQL ? "pg_temp." : "temp.";
  std::set<std::pair<std::uint32_t, std::int32_t>> fields;
  for (const std::string& name : tables_) {
    const TableDef& t = tableDef(name);
    const std::string cols = columnList(t), copy = temp + t.name, stored = stored_ + "." + t.name;
    // Positions follow the order of the table's columns, not that of its key list.
    std::vector<std::size_t> keyAt;
    std::size_t branchAt = 0;
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
      if (isBranchColumn(t.columns[i].name)) branchAt = i;
      for (const std::string& k : t.key)
        if (!isBranchColumn(k) && strcasecmp(k.c_str(), t.columns[i].name.c_str()) == 0) keyAt.push_back(i);
    }
    // The rows the change left different, before and after, by branch and key.
    std::unordered_map<std::string, Versions> rows;
    const auto read = [&](const std::string& sql, Row Versions::*side) {
      for (Row& r : c_.query(sql).rows) {
        Versions v{r.at(branchAt).toString(), {}, {}, {}};
        for (std::size_t i : keyAt) v.key += (v.key.empty() ? "" : ",") + cell(r.at(i));
        // The second read finds the entry the first one made, so an altered row ends with both
        // sides filled and an added or removed row with one. The separator keeps branch "1" with
        // key "23" apart from branch "12" with key "3".
        Versions& at = rows.try_emplace(v.branch + '\x1f' + v.key, std::move(v)).first->second;
        at.*side = std::move(r);
      }
    };
    // EXCEPT treats two nulls as equal, so untouched rows drop out in the database and only
    // differing ones are fetched.
    read("SELECT " + cols + " FROM " + stored + " EXCEPT SELECT " + cols + " FROM " + copy, &Versions::was);
    read("SELECT " + cols + " FROM " + copy + " EXCEPT SELECT " + cols + " FROM " + stored, &Versions::now);
    DryRunResult::TableDiff& diff = out.tables_.emplace_back();
    diff.name = t.name;
    for (const ColumnDef& c : t.columns) diff.columns.push_back(c.name);
    diff.rows.reserve(rows.size());
    for (auto& [k, v] : rows) diff.rows.push_back(std::move(v));
    std::sort(diff.rows.begin(), diff.rows.end(), [](const Versions& a, const Versions& b) {
      return std::tie(a.branch, a.key) < std::tie(b.branch, b.key);
    });
  }
  // Each table's rows come by branch already: merged by branch, the tables
  // keep their order.
  std::vector<std::size_t> next(out.tables_.size(), 0);
  const std::string* lastBranch = nullptr;
  // Picks the lowest branch among the tables' next rows; the strict comparison leaves a tie with
  // the earlier table. With branches 0001, 0003 in the first table and 0001, 0002 in the second,
  // the order is first 0001, second 0001, second 0002, first 0003.
  for (;;) {
    std::size_t pick = out.tables_.size();
    for (std::size_t i = 0; i < out.tables_.size(); ++i)
      if (next[i] < out.tables_[i].rows.size() &&
          (pick == out.tables_.size() ||
           out.tables_[i].rows[next[i]].branch < out.tables_[pick].rows[next[pick]].branch))
        pick = i;
    if (pick == out.tables_.size()) break;
    const auto table = static_cast<std::uint32_t>(pick);
    const auto row = static_cast<std::uint32_t>(next[pick]++);
    const Versions& v = out.tables_[pick].rows[row];
    // Rows of one branch come out together, so counting the switches counts distinct branches.
    if (!lastBranch || *lastBranch != v.branch) ++out.branches;
    lastBranch = &v.branch;
    if (v.was.empty() || v.now.empty()) {
      out.refs_.push_back({table, row, -1});
      ++out.rows;
      continue;
    }
    for (std::size_t i = 0; i < v.was.size(); ++i) {
      // Nullness is compared separately, so a null replaced by an empty text still counts as
      // altered.
      if (v.was[i].isNull() == v.now[i].isNull() && v.was[i] == v.now[i]) continue;
      out.refs_.push_back({table, row, static_cast<std::int32_t>(i)});
      fields.emplace(table, static_cast<std::int32_t>(i));
    }
  }
  out.fields = fields.size();
  return out;
}

DryRunResult::Range DryRunResult::ofBranch(const std::string& branch) const {
  const auto of = [this](const Ref& r) -> const std::string& { return tables_[r.table].rows[r.row].branch; };
  // Binary search relies on the references being in branch order, by the same string comparison
  // that sorted them. A branch without changes gives a count of 0.
  const auto from = std::lower_bound(refs_.begin(), refs_.end(), branch,
                                     [&](const Ref& r, const std::string& b) { return of(r) < b; });
  const auto to =
      std::upper_bound(from, refs_.end(), branch, [&](const std::string& b, const Ref& r) { return b < of(r); });
  return {static_cast<std::size_t>(from - refs_.begin()), static_cast<std::size_t>(to - from)};
}

RowChange DryRunResult::change(std::size_t i) const {
  // An index from size() upwards throws std::out_of_range. No query is made here, so the result
  // can outlive the dry run.
  const Ref& r = refs_.at(i);
  const TableDiff& t = tables_.at(r.table);
  const Versions& v = t.rows.at(r.row);
  if (r.column < 0) {
    const bool removed = v.now.empty();
    return {v.branch,
            t.name,
            v.key,
            {},
            removed ? 'E' : 'I',
            removed ? rowText(t.columns, v.was) : std::string(),
            removed ? std::string() : rowText(t.columns, v.now)};
  }
  const auto c = static_cast<std::size_t>(r.column);
  return {v.branch, t.name, v.key, t.columns[c], 'A', cell(v.was[c]), cell(v.now[c])};
}

}  // namespace pp::server::rules
