#include "tables.h"

#include <strings.h>

#include "batch.h"

namespace pp::server::history {
namespace {

// Written by the saves, the copies, the export and the renames; the codes
// they refer to (branches, products, operators) are the suite's, not ours.
const char* const kRecorded[] = {"PARAMPLANEJA", "PARAMFILIAL",  "PARAMGERAL",  "SERVICO", "METARISL",  "GRTIPOPRMETA",
                                 "PESOMETARISL", "PRODNALT",     "UNIDMEDFILI", "NDPCAL",  "SINASAFRA", "MENSAPROVCARD",
                                 "AUTGRUPOP",    "AVALIACAOVET", "DIRETORIOS",  "PRATO",   "TIPOPRAT",  "TIPOCARD"};

std::string prefixed(const std::string& alias, const std::string& column) {
  return alias.empty() ? column : alias + "." + column;
}

bool isText(const ColumnDef& c) { return c.type == ColType::Text; }

std::string asText(const ColumnDef& c, db::Dialect d, const std::string& alias) {
  const std::string v = prefixed(alias, c.name);
  // SQLite keeps each value as it was stored; PostgreSQL's one column type is text.
  return d == db::Dialect::PostgreSQL && !isText(c) ? "CAST(" + v + " AS TEXT)" : v;
}

std::string quoted(const std::string& name) { return "'" + name + "'"; }

// A changed row's columns in groups: a group whose values are all the same
// (most of them, in a copy of a whole record) is passed over by one
// comparison of row values, before its columns are listed one by one.
constexpr std::size_t kGroup = 16;

using Group = std::vector<const ColumnDef*>;
std::vector<Group> columnGroups(const TableDef& t) {
  std::vector<Group> out;
  for (std::size_t i = 0; i < t.columns.size(); ++i) {
    if (i % kGroup == 0) out.emplace_back();
    out.back().push_back(&t.columns[i]);
  }
  return out;
}

// "A.X, A.Y" of the group's columns.
std::string rowOf(const Group& g, const std::string& alias) {
  std::string s;
  for (const ColumnDef* c : g) s += (s.empty() ? "" : ", ") + alias + "." + c->name;
  return s;
}

// SQLite: one row trigger per kind; the open batch is the one row of HISTATUAL.
std::vector<std::string> sqliteTriggers(const TableDef& t) {
  // One row per column: its name and its value(s), the first row naming them.
  const auto cells = [&](const char* source) {
    std::string s;
    for (const ColumnDef& c : t.columns) {
      const bool first = s.empty();
      s += (first ? "SELECT " : " UNION ALL SELECT ") + quoted(c.name) + (first ? " AS C, " : ", ") + source + "." +
           c.name + (first ? " AS V" : "");
    }
    return s;
  };
  const auto changedCells = [&] {
    std::string s;
    for (const Group& g : columnGroups(t)) {
      std::string arms;
      for (const ColumnDef* c : g) {
        const bool first = arms.empty();
        arms += (first ? "SELECT " : " UNION ALL SELECT ") + quoted(c->name) + (first ? " AS C, OLD." : ", OLD.") +
                c->name + (first ? " AS O, NEW." : ", NEW.") + c->name + (first ? " AS N" : "") + " WHERE OLD." +
                c->name + " IS NOT NEW." + c->name;
      }
      s += (s.empty() ? "SELECT * FROM (" : " UNION ALL SELECT * FROM (") + arms + ") WHERE (" + rowOf(g, "OLD") +
           ") IS NOT (" + rowOf(g, "NEW") + ")";
    }
    return s;
  };
  const std::string key = [&] {
    std::string k;
    for (const std::string& col : t.key) k += (k.empty() ? "" : " AND ") + ("OLD." + col + " IS NEW." + col);
    return k;
  }();
  const auto whole = [&](const char* row, const char* kind, bool old) {
    return std::string("INSERT INTO HISTALTER (") + kChangeColumns + ") SELECT A.IDLOTE, " + quoted(t.name) + ", " +
           keyText(t, row) + ", " + branchOf(t, row) + ", '" + kind + "', R.C, " + (old ? "R.V, NULL" : "NULL, R.V") +
           " FROM HISTATUAL A, (" + cells(row) + ") R WHERE R.V IS NOT NULL;";
  };
  const std::string open = " WHEN EXISTS (SELECT 1 FROM HISTATUAL)";
  const std::string on = " ON " + t.name + " FOR EACH ROW";
  return {
      "CREATE TRIGGER HIST_" + t.name + "_I AFTER INSERT" + on + open + " BEGIN " + whole("NEW", "I", false) + " END",
      "CREATE TRIGGER HIST_" + t.name + "_E AFTER DELETE" + on + open + " BEGIN " + whole("OLD", "E", true) + " END",
      "CREATE TRIGGER HIST_" + t.name + "_A AFTER UPDATE" + on + open + " AND " + key +
          " BEGIN INSERT INTO HISTALTER (" + kChangeColumns + ") SELECT A.IDLOTE, " + quoted(t.name) + ", " +
          keyText(t, "NEW") + ", " + branchOf(t, "NEW") + ", 'A', R.C, R.O, R.N FROM HISTATUAL A, (" + changedCells() +
          ") R; END",
      // A change of key is the old row deleted and the new one inserted.
      "CREATE TRIGGER HIST_" + t.name + "_K AFTER UPDATE" + on + open + " AND NOT (" + key + ") BEGIN " +
          whole("OLD", "E", true) + " " + whole("NEW", "I", false) + " END",
  };
}

// PostgreSQL: statement triggers over the transition tables, one INSERT ...
// SELECT per statement; the open batch is the transaction's setting
// plaparam.lote.
std::vector<std::string> postgresTriggers(const TableDef& t) {
  const auto values = [&](const std::string& a) {
    std::string s;
    for (const ColumnDef& c : t.columns)
      s += (s.empty() ? "(" : ", (") + quoted(c.name) + ", " + asText(c, db::Dialect::PostgreSQL, a) + ")";
    return s;
  };
  // The group's filter is checked by the plan before its values are listed and cast.
  const auto changedGroups = [&] {
    std::string s;
    for (const Group& g : columnGroups(t)) {
      std::string list;
      for (const ColumnDef* c : g)
        list += (list.empty() ? "(" : ", (") + quoted(c->name) + ", " + asText(*c, db::Dialect::PostgreSQL, "o") +
                ", " + asText(*c, db::Dialect::PostgreSQL, "n") + ")";
      s += (s.empty() ? "" : " UNION ALL ") + std::string("SELECT * FROM (VALUES ") + list +
           ") AS g(c, o, n) WHERE ROW(" + rowOf(g, "o") + ") IS DISTINCT FROM ROW(" + rowOf(g, "n") + ")";
    }
    return s;
  };
  std::string sameKey;
  for (const std::string& col : t.key) sameKey += (sameKey.empty() ? "" : " AND ") + ("o." + col + " = n." + col);
  const auto whole = [&](const char* row, const char* table, const char* kind, bool old, const std::string& unless) {
    return std::string("INSERT INTO HISTALTER (") + kChangeColumns + ") SELECT l, " + quoted(t.name) + ", " +
           keyText(t, row) + ", " + branchOf(t, row) + ", '" + kind + "', v.c, " + (old ? "v.x, NULL" : "NULL, v.x") +
           " FROM " + table + " " + row + " CROSS JOIN LATERAL (VALUES " + values(row) +
           ") AS v(c, x) WHERE v.x IS NOT NULL" + unless + ";\n";
  };
  const std::string fn = "HIST_" + t.name;
  const std::string body =
      // The transition tables have no statistics: a nested loop over
      // two of them would compare every old row with every new one. The
      // statements are planned once per connection, whatever plan mode the
      // writing transaction asked for itself.
      "CREATE OR REPLACE FUNCTION " + fn +
      "() RETURNS trigger LANGUAGE plpgsql SET enable_nestloop = off SET jit = off "
      "SET plan_cache_mode = force_generic_plan AS $hist$\n"
      "DECLARE l BIGINT DEFAULT NULLIF(current_setting('plaparam.lote', true), '')::BIGINT;\n"
      "BEGIN\n"
      "IF l IS NULL THEN RETURN NULL; END IF;\n"
      "IF TG_OP = 'INSERT' THEN\n" +
      whole("n", "novos", "I", false, {}) + "ELSIF TG_OP = 'DELETE' THEN\n" + whole("o", "antigos", "E", true, {}) +
      "ELSE\n"
      "INSERT INTO HISTALTER (" +
      kChangeColumns + ") SELECT l, " + quoted(t.name) + ", " + keyText(t, "n") + ", " + branchOf(t, "n") +
      ", 'A', v.c, v.o, v.n FROM antigos o JOIN novos n ON " + sameKey + " CROSS JOIN LATERAL (" + changedGroups() +
      ") AS v(c, o, n) WHERE v.o IS DISTINCT FROM v.n;\n" +
      whole("o", "antigos", "E", true, " AND NOT EXISTS (SELECT 1 FROM novos n WHERE " + sameKey + ")") +
      whole("n", "novos", "I", false, " AND NOT EXISTS (SELECT 1 FROM antigos o WHERE " + sameKey + ")") +
      "END IF;\nRETURN NULL;\nEND $hist$";
  const std::string on = " ON " + t.name + " REFERENCING ";
  const std::string run = " FOR EACH STATEMENT EXECUTE FUNCTION " + fn + "()";
  return {body, "CREATE TRIGGER HIST_" + t.name + "_I AFTER INSERT" + on + "NEW TABLE AS novos" + run,
          "CREATE TRIGGER HIST_" + t.name + "_E AFTER DELETE" + on + "OLD TABLE AS antigos" + run,
          "CREATE TRIGGER HIST_" + t.name + "_A AFTER UPDATE" + on + "OLD TABLE AS antigos NEW TABLE AS novos" + run};
}

}  // namespace

const std::vector<const TableDef*>& recordedTables() {
  static const std::vector<const TableDef*> tables = [] {
    std::vector<const TableDef*> out;
    for (const char* name : kRecorded) out.push_back(findTable(name));
    return out;
  }();
  return tables;
}

const TableDef* recordedTable(const std::string& name) {
  for (const TableDef* t : recordedTables())
    if (strcasecmp(t->name.c_str(), name.c_str()) == 0) return t;
  return nullptr;
}

std::string keyText(const TableDef& t, const std::string& alias) {
  if (t.key.size() == 1 && isText(*t.column(t.key[0]))) return prefixed(alias, t.key[0]);
  std::string k;
  for (const std::string& col : t.key) {
    const std::string v = "CAST(" + prefixed(alias, col) + " AS TEXT)";
    k += k.empty() ? v : " || '|' || " + v;
  }
  return k;
}

std::string branchOf(const TableDef& t, const std::string& alias) {
  return t.column("CDFILIAL") ? prefixed(alias, "CDFILIAL") : "''";
}

std::string storedAs(const ColumnDef& column, db::Dialect d, const std::string& valueSql) {
  if (d == db::Dialect::SQLite) return valueSql;
  switch (column.type) {
    case ColType::Text:
      return valueSql;
    case ColType::Float:
      return "CAST(" + valueSql + " AS DOUBLE PRECISION)";
    case ColType::Integer:
      return "CAST(" + valueSql + " AS INTEGER)";
    case ColType::Timestamp:
      return "CAST(" + valueSql + " AS TIMESTAMP)";
  }
  return valueSql;
}

void createHistoryTables(db::Connection& c) {
  const bool pg = c.dialect() == db::Dialect::PostgreSQL;
  const std::string id = pg ? "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY" : "INTEGER PRIMARY KEY";
  // SQLite keeps a value of any type in a column declared without one.
  const std::string value = pg ? " TEXT" : "";
  c.execute(
      "CREATE TABLE HISTLOTE (IDLOTE " + id +
      ", DTLOTE TIMESTAMP NOT NULL, CDOPERADOR VARCHAR(10), NMMODULO VARCHAR(40), NMMETODO VARCHAR(100) NOT NULL, "
      "CDFILIAL VARCHAR(4), NMABA VARCHAR(60), IDLOTECAUSA BIGINT, IDLOTEDESFEITO BIGINT, IDLOTEDESFEZ BIGINT, "
      "DSLOTE VARCHAR(200), QTFILIAIS INTEGER, QTALTERACOES INTEGER)");
  c.execute("CREATE TABLE HISTALTER (IDALTER " + id +
            ", IDLOTE BIGINT NOT NULL, NMTABELA VARCHAR(30) NOT NULL, DSCHAVE VARCHAR(200) NOT NULL, CDFILIAL "
            "VARCHAR(4) NOT NULL, "
            "IDTIPOALTER CHAR(1) NOT NULL, NMCAMPO VARCHAR(30) NOT NULL, VLANTIGO" +
            value + ", VLNOVO" + value + ")");
  // The retention in days (null: keep everything).
  c.execute("CREATE TABLE HISTCONFIG (CDCONFIG INTEGER NOT NULL PRIMARY KEY, QTDIASRETENCAO INTEGER)");
  c.execute("INSERT INTO HISTCONFIG (CDCONFIG, QTDIASRETENCAO) VALUES (1, NULL)");
  for (const char* index : {"IX_HISTLOTE_1 ON HISTLOTE (DTLOTE)", "IX_HISTLOTE_2 ON HISTLOTE (CDFILIAL, IDLOTE)",
                            "IX_HISTLOTE_3 ON HISTLOTE (CDOPERADOR, IDLOTE)", "IX_HISTLOTE_4 ON HISTLOTE (IDLOTECAUSA)",
                            "IX_HISTALTER_1 ON HISTALTER (IDLOTE)", "IX_HISTALTER_2 ON HISTALTER (CDFILIAL, IDLOTE)"})
    c.execute(std::string("CREATE INDEX ") + index);
  // The rows an undo leaves out (a later batch changed them), inside its transaction.
  c.execute(
      "CREATE TABLE HISTPULA (IDLOTE BIGINT NOT NULL, NMTABELA VARCHAR(30) NOT NULL, DSCHAVE VARCHAR(200) NOT NULL)");
  if (!pg) c.execute("CREATE TABLE HISTATUAL (IDLOTE INTEGER NOT NULL)");
  createHistoryTriggers(c);
}

void indexChangesByBatch(db::Connection& c) {
  // By batch first, then branch: every change a write records goes at the
  // end of the index, where the last pages are, instead of beside the older
  // changes of each of its branches all over it; the branch's changes are
  // found by way of its batches.
  c.execute("CREATE INDEX IX_HISTALTER_3 ON HISTALTER (IDLOTE, CDFILIAL)");
  c.execute("DROP INDEX IX_HISTALTER_1");
  c.execute("DROP INDEX IX_HISTALTER_2");
}

void createHistoryTriggers(db::Connection& c) {
  const bool pg = c.dialect() == db::Dialect::PostgreSQL;
  for (const TableDef* t : recordedTables())
    for (const std::string& sql : pg ? postgresTriggers(*t) : sqliteTriggers(*t)) c.execute(sql);
}

void switchHistoryTriggers(db::Connection& c, bool on) {
  setRecording(on);
  const bool pg = c.dialect() == db::Dialect::PostgreSQL;
  if (!pg && on) {
    createHistoryTriggers(c);
    return;
  }
  for (const TableDef* t : recordedTables())
    for (const char* kind : {"_I", "_E", "_A", "_K"}) {
      const std::string name = "HIST_" + t->name + kind;
      // PostgreSQL keeps the functions and the plans their connections made.
      if (pg && std::string(kind) != "_K")
        c.execute("ALTER TABLE " + t->name + (on ? " ENABLE" : " DISABLE") + " TRIGGER " + name);
      else if (!pg)
        c.execute("DROP TRIGGER IF EXISTS " + name);
    }
}

}  // namespace pp::server::history
