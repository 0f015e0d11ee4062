#include "destination_set.h"

namespace pp::server::rules {
namespace {

// A branch whose contract is rescinded takes no more parameters.
const char* kActive = "(F.IDCNTRRESC IS NULL OR F.IDCNTRRESC <> 'S')";

// Rows per INSERT of a listed destination set: well below every backend's
// limit of bound parameters.
constexpr std::size_t kCodesPerInsert = 500;

}  // namespace

void resetDestinations(db::Connection& c) {
  const bool pg = c.dialect() == db::Dialect::PostgreSQL;
  // PostgreSQL notes an existing table at NOTICE level; not worth a log line.
  if (pg) c.execute("SET LOCAL client_min_messages = warning");
  // The planner cannot know how many branches the temporary table will hold
  // and may judge a copy costly enough to compile to machine code, which
  // takes far longer than the copy itself; whatever the server's settings,
  // a copy is never compiled.
  if (pg) c.execute("SET LOCAL jit = off");
  // The set holds one branch in one copy and every branch in the next: a
  // statement kept prepared is planned for the set it finds each time.
  if (pg) c.execute("SET LOCAL plan_cache_mode = force_custom_plan");
  c.execute(std::string("CREATE TEMPORARY TABLE IF NOT EXISTS ") + kDestinations +
            " (CDFILIAL VARCHAR(4) NOT NULL PRIMARY KEY)");
  // No vacuum reaches a temporary table: deleted rows would pile up in a
  // long-lived connection and slow every later copy down. SQLite empties a
  // table deleted without a condition at once.
  c.execute(std::string(pg ? "TRUNCATE TABLE " : "DELETE FROM ") + kDestinations);
}

Statement allOtherBranches(const std::string& source) {
  return {std::string("INSERT INTO ") + kDestinations +
              " (CDFILIAL) SELECT F.CDFILIAL FROM FILIAL F WHERE F.CDFILIAL <> :S AND " + kActive,
          {{"S", source}}};
}

namespace {

// A branch F that takes `table` (:T) from its default branch.
const char* kTakes =
    " AND EXISTS (SELECT 1 FROM FILIPARAMPADR X WHERE X.CDFILIAL = F.CDFILIAL AND X.NMTABPARAMFILI = :T)";

}  // namespace

Statement dependentBranchesQuery(const std::string& source, const std::string& table) {
  // CROSS JOIN keeps SQLite reading each new dependent first and finding
  // its own dependents by index, instead of scanning all branches per row.
  return {std::string("WITH RECURSIVE DEP (CDFILIAL) AS (SELECT F.CDFILIAL FROM FILIAL F WHERE F.CDFILIPADR = :S "
                      "AND F.CDFILIAL <> :S AND ") +
              kActive + kTakes +
              " UNION SELECT F.CDFILIAL FROM DEP CROSS JOIN FILIAL F WHERE F.CDFILIPADR = DEP.CDFILIAL "
              "AND F.CDFILIAL <> :S AND " +
              kActive + kTakes + ") SELECT CDFILIAL FROM DEP",
          {{"S", source}, {"T", table}}};
}

Statement dependentBranches(const std::string& source, const std::string& table) {
  Statement st = dependentBranchesQuery(source, table);
  st.sql = std::string("INSERT INTO ") + kDestinations + " (CDFILIAL) " + st.sql;
  return st;
}

Statement directDependents(const std::vector<std::string>& parents, const std::string& source, const std::string& table,
                           std::size_t limit) {
  Statement st{{}, {{"S", source}, {"T", table}}};
  std::string list;
  for (std::size_t i = 0; i < parents.size(); ++i) {
    const std::string name = "P" + std::to_string(i);
    list += (i ? ", :" : ":") + name;
    st.params.emplace_back(name, parents[i]);
  }
  st.sql = "SELECT F.CDFILIAL FROM FILIAL F WHERE F.CDFILIPADR IN (" + list + ") AND F.CDFILIAL <> :S AND " + kActive +
           kTakes + " LIMIT " + std::to_string(limit);
  return st;
}

Destinations namedDestinations(const std::vector<std::string>& codes) {
  Destinations d{{}, {}};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::string name = "D" + std::to_string(i);
    d.relation +=
        (i ? " UNION ALL SELECT CAST(:" : "(SELECT CAST(:") + name + " AS VARCHAR(4))" + (i ? "" : " AS CDFILIAL");
    d.params.emplace_back(name, codes[i]);
  }
  d.relation += ")";
  return d;
}

Destinations listedDestinations(const std::vector<std::string>& codes) {
  // One text in the array syntax, each code quoted: a bound value, whatever
  // the codes hold.
  std::string list;
  for (const std::string& code : codes) {
    list += list.empty() ? "{\"" : ",\"";
    for (const char ch : code) {
      if (ch == '"' || ch == '\\') list += '\\';
      list += ch;
    }
    list += '"';
  }
  list += list.empty() ? "{}" : "}";
  return {"(SELECT unnest(CAST(:DEST AS VARCHAR(4)[])) AS CDFILIAL)", {{"DEST", list}}};
}

void lockDestinations(db::Connection& c, const Destinations& to) {
  if (c.dialect() != db::Dialect::PostgreSQL) return;
  c.query("SELECT COUNT(*) AS N FROM (SELECT F.CDFILIAL FROM FILIAL F WHERE F.CDFILIAL IN (SELECT CDFILIAL FROM " +
              to.relation + " D) ORDER BY F.CDFILIAL FOR NO KEY UPDATE) L",
          to.params);
}

void addListedBranches(db::Connection& c, const std::vector<std::string>& codes) {
  for (std::size_t first = 0; first < codes.size(); first += kCodesPerInsert) {
    std::string values;
    db::Params p;
    for (std::size_t i = first; i < codes.size() && i < first + kCodesPerInsert; ++i) {
      const std::string name = "D" + std::to_string(i - first);
      values += (values.empty() ? "(:" : ", (:") + name + ")";
      p.emplace_back(name, codes[i]);
    }
    c.execute(std::string("INSERT INTO ") + kDestinations + " (CDFILIAL) VALUES " + values, p);
  }
}

std::string refusedDestination(db::Connection& c) {
  const db::ResultSet rs =
      c.query(std::string("SELECT D.CDFILIAL, F.CDFILIAL AS FOUND, F.NMFILIAL FROM ") + kDestinations +
              " D LEFT JOIN FILIAL F ON F.CDFILIAL = D.CDFILIAL WHERE F.CDFILIAL IS NULL OR NOT " + kActive +
              " ORDER BY D.CDFILIAL");
  if (rs.empty()) return {};
  const Row& r = rs.rows[0];
  if (r[1].isNull()) return "A filial de destino " + r[0].toString() + " não está cadastrada.";
  return "A filial de destino " + r[0].toString() + " - " + r[2].toString() +
         " tem contrato rescindido e não pode receber parâmetros.";
}

void destinationsChosen(db::Connection& c) {
  if (c.dialect() == db::Dialect::PostgreSQL) c.execute(std::string("ANALYZE ") + kDestinations);
}

std::vector<std::string> destinationCodes(db::Connection& c) {
  std::vector<std::string> codes;
  for (const Row& r : c.query(std::string("SELECT CDFILIAL FROM ") + kDestinations + " ORDER BY CDFILIAL").rows)
    codes.push_back(r[0].toString());
  return codes;
}

}  // namespace pp::server::rules
