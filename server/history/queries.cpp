/*
 * Turns the history's questions into SELECTs over HISTLOTE (batches, L) and HISTALTER (changes, A)
 * and reads the answers into packets. The paged queries check the page first, put the values they
 * filter by in one parameter list, and let limit() append the last two. Table and group names are
 * looked up among the recorded tables and the export groups, and an unknown one is refused. asOf()
 * stands apart: it has no pages and rebuilds a past state from the present rows and the changes
 * made since.
 */
#include "queries.h"

#include <strings.h>

#include "core/errors.h"
#include "server/packet_reader.h"
#include "server/records.h"
#include "server/rules/export_groups.h"
#include "tables.h"

namespace pp::server::history {
namespace {

FieldDef integerField(const char* name) { return FieldDef(name, FieldType::Integer); }

// Same order as kBatchColumns; a column added to one must be added to the other at the same place.
std::vector<FieldDef> batchFields() {
  return {integerField("IDLOTE"),       dateField("DTLOTE"),         textField("CDOPERADOR", 10),
          textField("NMMODULO", 40),    textField("NMMETODO", 100),  textField("CDFILIAL", 4),
          textField("NMABA", 60),       integerField("IDLOTECAUSA"), integerField("IDLOTEDESFEITO"),
          integerField("IDLOTEDESFEZ"), textField("DSLOTE", 200),    integerField("QTFILIAIS"),
          integerField("QTALTERACOES")};
}

std::vector<FieldDef> changeFields() {
  return {integerField("IDALTER"),   integerField("IDLOTE"),      textField("NMTABELA", 30),
          textField("DSCHAVE", 200), textField("CDFILIAL", 4),    textField("IDTIPOALTER", 1),
          textField("NMCAMPO", 30),  textField("VLANTIGO", 1000), textField("VLNOVO", 1000)};
}

const char* kBatchColumns =
    "L.IDLOTE, L.DTLOTE, L.CDOPERADOR, L.NMMODULO, L.NMMETODO, L.CDFILIAL, L.NMABA, L.IDLOTECAUSA, L.IDLOTEDESFEITO, "
    "L.IDLOTEDESFEZ, L.DSLOTE, L.QTFILIAIS, L.QTALTERACOES";

// With both bounds kept, the largest offset is 999999 * 500 = 499999500, so the product in limit()
// cannot overflow.
void checkPage(const Page& p) {
  if (p.size < 1 || p.size > kMaxPageSize)
    throw Error("O tamanho da página deve estar entre 1 e " + std::to_string(kMaxPageSize) + " linhas.");
  if (p.number < 1 || p.number > 1000000) throw Error("O número da página deve ser a partir de 1.");
}

std::string limit(const Page& p, db::Params& params) {
  params.emplace_back("PGN", p.size);
  // Page 3 of 100 rows skips (3 - 1) * 100 = 200.
  params.emplace_back("PGO", (p.number - 1) * p.size);
  return " LIMIT :PGN OFFSET :PGO";
}

// A condition on the changes A of a batch: of the table, or of the columns
// and tables a parameter group of the export copies.
std::string tableOrGroupCondition(const std::string& name, db::Params& params) {
  if (const TableDef* t = recordedTable(name)) {
    params.emplace_back("TB", t->name);
    return "A.NMTABELA = :TB";
  }
  for (const rules::ExportGroup& g : rules::exportGroups()) {
    if (strcasecmp(g.flag, name.c_str()) != 0) continue;
    std::string any;
    const auto columns = [&](const char* table, const std::vector<std::string>& names) {
      if (names.empty()) return;
      std::string in;
      for (const std::string& n : names) {
        // The list's size numbers the placeholder, and an insertion follows each use, so no two
        // are alike: with FIL already in the list, the first is G1 and the next G2.
        const std::string ph = "G" + std::to_string(params.size());
        in += (in.empty() ? ":" : ", :") + ph;
        params.emplace_back(ph, n);
      }
      any += (any.empty() ? "" : " OR ") + std::string("(A.NMTABELA = '") + table + "' AND A.NMCAMPO IN (" + in + "))";
    };
    // The record, branch and service columns match on table and field; a list table further down
    // matches on the table alone, whatever the field.
    columns("PARAMPLANEJA", g.record);
    columns("PARAMFILIAL", g.branchColumns);
    columns("SERVICO", g.serviceFlags);
    for (const std::string& table : g.lists) {
      const std::string ph = "G" + std::to_string(params.size());
      any += (any.empty() ? "" : " OR ") + ("A.NMTABELA = :" + ph);
      params.emplace_back(ph, table);
    }
    return "(" + any + ")";
  }
  throw Error("Tabela ou grupo de parâmetros desconhecido: " + utf8Truncate(name, 40) + ".");
}

}  // namespace

void requireBatch(db::Connection& c, std::int64_t batch) {
  if (c.query("SELECT 1 AS X FROM HISTLOTE WHERE IDLOTE = :L", {{"L", batch}}).empty())
    throw Error("O lote de alterações " + std::to_string(batch) + " não existe.");
}

PacketPtr batches(db::Connection& c, const BatchFilter& f, const Page& p) {
  checkPage(p);
  if (f.from && f.to && *f.from > *f.to) throw Error("A data inicial deve ser anterior ou igual à data final.");
  db::Params params;
  std::string where;
  const auto add = [&](const std::string& condition) { where += (where.empty() ? " WHERE " : " AND ") + condition; };
  if (!f.branch.empty()) {
    // The batches of the branch and those that changed it (copies,
    // exports), newest first: each batch is asked by its index.
    add("(L.CDFILIAL = :FIL OR EXISTS (SELECT 1 FROM HISTALTER A WHERE A.IDLOTE = L.IDLOTE AND A.CDFILIAL = :FIL))");
    params.emplace_back("FIL", f.branch);
  }
  // EXISTS keeps a batch to one row however many of its changes match; a join would repeat it and
  // upset the pages.
  if (!f.tableOrGroup.empty())
    add("EXISTS (SELECT 1 FROM HISTALTER A WHERE A.IDLOTE = L.IDLOTE AND " +
        tableOrGroupCondition(f.tableOrGroup, params) + ")");
  if (!f.operatorCode.empty()) {
    add("L.CDOPERADOR = :OP");
    params.emplace_back("OP", f.operatorCode);
  }
  if (f.from) {
    add("L.DTLOTE >= :DE");
    params.emplace_back("DE", *f.from);
  }
  if (f.to) {
    add("L.DTLOTE <= :ATE");
    params.emplace_back("ATE", *f.to);
  }
  // Ids, not dates, give the order, so batches stamped with the same time still page without
  // overlap.
  return readPacket(c,
                    "SELECT " + std::string(kBatchColumns) + " FROM HISTLOTE L" + where + " ORDER BY L.IDLOTE DESC" +
                        limit(p, params),
                    params, batchFields());
}

PacketPtr changesOf(db::Connection& c, std::int64_t batch, const Page& p) {
  checkPage(p);
  // Without this an unknown batch would look like one with an empty page of changes.
  requireBatch(c, batch);
  db::Params params{{"L", batch}};
  return readPacket(c,
                    "SELECT IDALTER, IDLOTE, NMTABELA, DSCHAVE, CDFILIAL, IDTIPOALTER, NMCAMPO, VLANTIGO, VLNOVO "
                    "FROM HISTALTER WHERE IDLOTE = :L ORDER BY IDALTER" +
                        limit(p, params),
                    params, changeFields());
}

PacketPtr fieldHistory(db::Connection& c, const std::string& branch, const std::string& table,
                       const std::string& column, const Page& p) {
  checkPage(p);
  const TableDef* t = recordedTable(table);
  if (!t) throw Error("Tabela ou grupo de parâmetros desconhecido: " + utf8Truncate(table, 40) + ".");
  if (!t->column(column)) throw Error("Tabela " + t->name + " não tem o campo " + utf8Truncate(column, 40) + ".");
  if (!t->column("CDFILIAL")) throw Error("Os dados de " + t->name + " não são de uma filial.");
  db::Params params{{"FIL", branch}, {"TB", t->name}, {"CP", t->column(column)->name}};
  std::vector<FieldDef> fields = changeFields();
  // batchFields() yields these three in the order in which the SELECT below lists them after the
  // change's own columns.
  for (const FieldDef& f : batchFields())
    if (f.name == "DTLOTE" || f.name == "CDOPERADOR" || f.name == "NMMETODO") fields.push_back(f);
  // SQLite does not reorder a CROSS JOIN, so it reads L as the outer table.
  return readPacket(
      c,
      "SELECT A.IDALTER, A.IDLOTE, A.NMTABELA, A.DSCHAVE, A.CDFILIAL, A.IDTIPOALTER, A.NMCAMPO, A.VLANTIGO, "
      "A.VLNOVO, L.DTLOTE, L.CDOPERADOR, L.NMMETODO FROM HISTLOTE L CROSS JOIN HISTALTER A "
      "WHERE A.IDLOTE = L.IDLOTE AND A.CDFILIAL = :FIL AND A.NMTABELA = :TB AND A.NMCAMPO = :CP "
      "ORDER BY A.IDALTER DESC" +
          limit(p, params),
      params, fields);
}

// A changed cell gets the old value of its first later change: if it went from 5 to 7 to 9 after
// the moment, that change holds 5. "Later" starts at the lowest batch id dated after the moment
// and takes in the higher ids too. With no such batch MIN is null, the comparison matches nothing,
// and the present rows are the answer. A batch stamped exactly at the moment does not start the
// later ones.
PacketPtr asOf(db::Connection& c, const std::string& branch, DateTime moment) {
  // The changes of the branch made after the moment, each cell's and each
  // row's first one: a cell's first later change holds its value then; a
  // row whose first later change inserted it did not exist.
  const std::string later =
      "SELECT A.IDALTER, A.NMTABELA, A.DSCHAVE, A.NMCAMPO, A.IDTIPOALTER, A.VLANTIGO FROM HISTLOTE L "
      "CROSS JOIN HISTALTER A WHERE A.IDLOTE = L.IDLOTE AND A.CDFILIAL = :FIL "
      "AND L.IDLOTE >= (SELECT MIN(B.IDLOTE) FROM HISTLOTE B WHERE B.DTLOTE > :EM)";
  const bool pg = c.dialect() == db::Dialect::PostgreSQL;
  std::string current;
  for (const TableDef* t : recordedTables()) {
    if (!t->column("CDFILIAL")) continue;
    for (const ColumnDef& col : t->columns) {
      // The SELECTs of the UNION ALL share one VALOR column, and PostgreSQL wants one type for it.
      const std::string value = pg && col.type != ColType::Text ? "CAST(T." + col.name + " AS TEXT)" : "T." + col.name;
      current += (current.empty() ? "" : " UNION ALL ") + std::string("SELECT '") + t->name + "' AS NMTABELA, " +
                 keyText(*t, "T") + " AS DSCHAVE, '" + col.name + "' AS NMCAMPO, " + value + " AS VALOR FROM " +
                 t->name + " T WHERE T.CDFILIAL = :FIL";
    }
  }
  // Cells with a later change come from FIRSTCELL, the rest from NOWCELL, so no cell comes from
  // both. A row deleted since is gone from NOWCELL but returns through the old values in
  // FIRSTCELL. BORN drops a row whose first later change is 'I'; one deleted and then inserted
  // again has 'E' first, so it stays, with the values it had. Null cells are left out.
  const std::string sql =
      "WITH LATER AS MATERIALIZED (" + later +
      "), "
      "FIRSTCELL AS MATERIALIZED (SELECT X.NMTABELA, X.DSCHAVE, X.NMCAMPO, X.VLANTIGO FROM LATER X JOIN (SELECT "
      "Y.NMTABELA, Y.DSCHAVE, Y.NMCAMPO, MIN(Y.IDALTER) AS FIRSTID FROM LATER Y GROUP BY Y.NMTABELA, Y.DSCHAVE, "
      "Y.NMCAMPO) F ON X.IDALTER = F.FIRSTID), "
      "BORN AS MATERIALIZED (SELECT X.NMTABELA, X.DSCHAVE FROM LATER X JOIN (SELECT Y.NMTABELA, Y.DSCHAVE, "
      "MIN(Y.IDALTER) AS FIRSTID FROM LATER Y GROUP BY Y.NMTABELA, Y.DSCHAVE) F ON X.IDALTER = F.FIRSTID "
      "WHERE X.IDTIPOALTER = 'I'), "
      "NOWCELL AS (" +
      current +
      "), "
      "CELLS AS (SELECT N.NMTABELA, N.DSCHAVE, N.NMCAMPO, N.VALOR FROM NOWCELL N WHERE NOT EXISTS (SELECT 1 FROM "
      "FIRSTCELL F "
      "WHERE F.NMTABELA = N.NMTABELA AND F.DSCHAVE = N.DSCHAVE AND F.NMCAMPO = N.NMCAMPO) "
      "UNION ALL SELECT F.NMTABELA, F.DSCHAVE, F.NMCAMPO, F.VLANTIGO FROM FIRSTCELL F) "
      "SELECT C.NMTABELA, C.DSCHAVE, C.NMCAMPO, C.VALOR FROM CELLS C WHERE C.VALOR IS NOT NULL AND NOT EXISTS "
      "(SELECT 1 FROM BORN R WHERE R.NMTABELA = C.NMTABELA AND R.DSCHAVE = C.DSCHAVE) ORDER BY C.NMTABELA, C.DSCHAVE, "
      "C.NMCAMPO";
  return readPacket(
      c, sql, {{"FIL", branch}, {"EM", moment}},
      {textField("NMTABELA", 30), textField("DSCHAVE", 200), textField("NMCAMPO", 30), textField("VALOR", 1000)});
}

}  // namespace pp::server::history
