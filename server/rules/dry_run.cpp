#include "dry_run.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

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
std::string hashed(const Variant& v) { return v.isNull() ? std::string("\x01") : v.toString(); }

// A row's values as "COLUMN=value; ..." (the branch left out).
std::string rowText(const TableDef& t, const Row& r) {
  std::string out;
  for (std::size_t i = 0; i < t.columns.size() && i < r.size(); ++i)
    if (!isBranchColumn(t.columns[i].name) && !r[i].isNull())
      out += (out.empty() ? "" : "; ") + t.columns[i].name + "=" + r[i].toString();
  return out;
}

struct Keyed {
  std::string branch, key;
  bool operator<(const Keyed& o) const { return std::tie(branch, key) < std::tie(o.branch, o.key); }
};

}  // namespace

void feedHash(std::uint64_t& h, const std::string& piece) {
  for (const char ch : piece) {
    h ^= static_cast<unsigned char>(ch);
    h *= 1099511628211ULL;
  }
  h ^= 0xffU;  // ends the piece: "ab","c" differs from "a","bc"
  h *= 1099511628211ULL;
}

std::string hexHash(std::uint64_t h) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

DryRun::DryRun(db::Connection& c, std::vector<std::string> tables) : c_(c), tables_(std::move(tables)) {
  if (!c.inTransaction()) throw Error("Uma simulação precisa de uma transação.");
  const bool pg = c.dialect() == db::Dialect::PostgreSQL;
  stored_ = pg ? c.query("SELECT quote_ident(current_schema()) AS S").rows.at(0).at(0).toString() : "main";
  c.execute(std::string("SAVEPOINT ") + kSavepoint);
  try {
    for (const std::string& name : tables_) {
      const TableDef& t = tableDef(name);
      c.execute(createTemporaryTableSql(t));
      c.execute(std::string("INSERT INTO ") + (pg ? "pg_temp." : "temp.") + t.name + " (" + columnList(t) + ") SELECT " +
                columnList(t) + " FROM " + stored_ + "." + t.name);
      // The change's statements find rows by the table's indexes too.
      for (std::size_t i = 0; i < t.indexes.size(); ++i) {
        std::string cols;
        for (const std::string& col : t.indexes[i]) cols += (cols.empty() ? "" : ", ") + col;
        c.execute(std::string("CREATE INDEX ") + (pg ? "" : "temp.") + "PPDRY_" + t.name + "_" + std::to_string(i) +
                  " ON " + t.name + " (" + cols + ")");
      }
      if (pg) c.execute("ANALYZE " + t.name);
    }
    // Statements kept prepared name the stored tables; from here on the
    // same texts must find the copies.
    c.forgetPreparedStatements();
  } catch (...) {
    undo();
    throw;
  }
}

DryRun::~DryRun() { undo(); }

void DryRun::undo() noexcept {
  try {
    c_.execute(std::string("ROLLBACK TO SAVEPOINT ") + kSavepoint);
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
      c_.execute(std::string("DROP TABLE IF EXISTS ") + temp + t);
    } catch (...) {
    }
  }
}

DryRunResult DryRun::differences() {
  DryRunResult out;
  std::uint64_t h = 14695981039346656037ULL;
  const char* temp = c_.dialect() == db::Dialect::PostgreSQL ? "pg_temp." : "temp.";
  for (const std::string& name : tables_) {
    const TableDef& t = tableDef(name);
    const std::string cols = columnList(t), copy = temp + t.name, stored = stored_ + "." + t.name;
    std::vector<std::size_t> keyAt;
    std::size_t branchAt = 0;
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
      if (isBranchColumn(t.columns[i].name)) branchAt = i;
      for (const std::string& k : t.key)
        if (!isBranchColumn(k) && strcasecmp(k.c_str(), t.columns[i].name.c_str()) == 0) keyAt.push_back(i);
    }
    const auto keyed = [&](const db::ResultSet& rs) {
      std::map<Keyed, Row> rows;
      for (const Row& r : rs.rows) {
        Keyed k{r.at(branchAt).toString(), {}};
        for (std::size_t i : keyAt) k.key += (k.key.empty() ? "" : ",") + cell(r.at(i));
        rows.emplace(std::move(k), r);
      }
      return rows;
    };
    const auto after = keyed(c_.query("SELECT " + cols + " FROM " + copy + " EXCEPT SELECT " + cols + " FROM " + stored));
    const auto before = keyed(c_.query("SELECT " + cols + " FROM " + stored + " EXCEPT SELECT " + cols + " FROM " + copy));
    std::map<Keyed, std::pair<const Row*, const Row*>> both;
    for (const auto& [k, r] : before) both[k].first = &r;
    for (const auto& [k, r] : after) both[k].second = &r;
    for (const auto& [k, rows] : both) {
      const auto& [was, now] = rows;
      feedHash(h, t.name);
      feedHash(h, k.branch);
      feedHash(h, k.key);
      if (!was || !now) {
        out.changes.push_back({k.branch, t.name, k.key, {}, was ? 'E' : 'I', was ? rowText(t, *was) : std::string(),
                               now ? rowText(t, *now) : std::string()});
        for (const Variant& v : was ? *was : *now) feedHash(h, hashed(v));
        feedHash(h, was ? "E" : "I");
        continue;
      }
      for (std::size_t i = 0; i < t.columns.size(); ++i) {
        if (hashed(was->at(i)) == hashed(now->at(i))) continue;
        out.changes.push_back({k.branch, t.name, k.key, t.columns[i].name, 'A', cell(was->at(i)), cell(now->at(i))});
        feedHash(h, t.columns[i].name);
        feedHash(h, hashed(was->at(i)));
        feedHash(h, hashed(now->at(i)));
      }
    }
  }
  std::stable_sort(out.changes.begin(), out.changes.end(), [](const RowChange& a, const RowChange& b) {
    return std::tie(a.branch, a.table, a.key, a.field) < std::tie(b.branch, b.table, b.key, b.field);
  });
  out.fingerprint = h;
  return out;
}

}  // namespace pp::server::rules
