#include "undo.h"

#include "batch.h"
#include "core/errors.h"
#include "server/packet_reader.h"
#include "server/records.h"
#include "server/records_rules.h"
#include "server/rules/default_branch.h"
#include "tables.h"

namespace pp::server::history {
namespace {

std::int64_t integer(const Variant& v) { return v.isText() ? std::stoll(v.asText()) : v.asInt(); }

// The batch and the copies its save caused, still in force.
struct Undone {
  std::vector<std::int64_t> batches;
  std::string in;  // "IN (:S0, :S1)"
  db::Params params;
};

Undone undoneSet(db::Connection& c, std::int64_t batch) {
  Undone u;
  u.batches.push_back(batch);
  for (const Row& r :
       c.query("SELECT IDLOTE FROM HISTLOTE WHERE IDLOTECAUSA = :L AND IDLOTEDESFEZ IS NULL ORDER BY IDLOTE",
               {{"L", batch}})
           .rows)
    u.batches.push_back(integer(r[0]));
  for (std::size_t i = 0; i < u.batches.size(); ++i) {
    const std::string ph = "S" + std::to_string(i);
    u.in += (u.in.empty() ? "IN (:" : ", :") + ph;
    u.params.emplace_back(ph, u.batches[i]);
  }
  u.in += ")";
  return u;
}

db::Params with(db::Params p, const db::Params& more) {
  p.insert(p.end(), more.begin(), more.end());
  return p;
}

// The rows of the set that a later batch still in force changed: the same
// field, or the row inserted or deleted. A batch undone, and an undo still
// in force, change nothing in effect.
// Read from the later changes, each looked for among the set's by batch and
// branch.
const char* kConflicts =
    "SELECT DISTINCT C.CDFILIAL, C.NMTABELA, C.DSCHAVE, C.NMCAMPO, A.IDLOTE FROM HISTLOTE L "
    "CROSS JOIN HISTALTER A CROSS JOIN HISTALTER C "
    "WHERE L.IDLOTE > :PRIMEIRO AND A.IDLOTE = L.IDLOTE AND C.IDLOTE $SET AND C.CDFILIAL = A.CDFILIAL "
    "AND A.IDLOTE > C.IDLOTE AND A.NMTABELA = C.NMTABELA AND A.DSCHAVE = C.DSCHAVE "
    "AND (A.NMCAMPO = C.NMCAMPO OR A.IDTIPOALTER <> 'A' OR C.IDTIPOALTER <> 'A') "
    "AND A.IDLOTE NOT $SET AND A.IDLOTE <> :U AND L.IDLOTEDESFEZ IS NULL "
    "AND NOT (L.IDLOTEDESFEITO IS NOT NULL AND EXISTS (SELECT 1 FROM HISTLOTE D WHERE D.IDLOTE = L.IDLOTEDESFEITO "
    "AND D.IDLOTEDESFEZ = L.IDLOTE)) ORDER BY C.CDFILIAL, C.NMTABELA, C.DSCHAVE, C.NMCAMPO, A.IDLOTE";

std::string withSet(std::string sql, const Undone& u) {
  for (std::size_t at = sql.find("$SET"); at != std::string::npos; at = sql.find("$SET")) sql.replace(at, 4, u.in);
  return sql;
}

// The changes of the set to `table` that the undo takes back (rows left out
// are listed in HISTPULA under the undo's batch).
std::string changesOf(const Undone& u, const char* kind) {
  return "FROM HISTALTER H WHERE H.IDLOTE " + u.in + " AND H.NMTABELA = :TB AND H.IDTIPOALTER = '" + kind +
         "' AND NOT EXISTS (SELECT 1 FROM HISTPULA P WHERE P.IDLOTE = :U AND P.NMTABELA = H.NMTABELA "
         "AND P.DSCHAVE = H.DSCHAVE)";
}

std::vector<std::string> columnsChanged(db::Connection& c, const TableDef& t, const Undone& u, const db::Params& p,
                                        const char* kind) {
  std::vector<std::string> out;
  for (const Row& r : c.query("SELECT DISTINCT H.NMCAMPO " + changesOf(u, kind), p).rows)
    if (const ColumnDef* col = t.column(r[0].toString())) out.push_back(col->name);
  return out;
}

// Takes back the set's changes to one table: its inserted rows deleted, its
// deleted rows inserted again from their recorded values, its changed
// columns given their first recorded old values.
void undoTable(db::Connection& c, const TableDef& t, const Undone& u, std::int64_t undo) {
  const db::Params p = with({{"TB", t.name}, {"U", undo}}, u.params);
  // Qualified: HISTALTER has a CDFILIAL of its own.
  const std::string key = keyText(t, t.name);
  const db::Dialect d = c.dialect();
  lockForRules(c, t.name);
  c.execute("DELETE FROM " + t.name + " WHERE " + key + " IN (SELECT H.DSCHAVE " + changesOf(u, "I") + ")", p);
  if (const std::vector<std::string> cols = columnsChanged(c, t, u, p, "E"); !cols.empty()) {
    std::string names, values;
    for (const std::string& col : cols) {
      names += (names.empty() ? "" : ", ") + col;
      values += (values.empty() ? "" : ", ") +
                storedAs(*t.column(col), d, "MAX(CASE WHEN H.NMCAMPO = '" + col + "' THEN H.VLANTIGO END)");
    }
    c.execute(
        "INSERT INTO " + t.name + " (" + names + ") SELECT " + values + " " + changesOf(u, "E") + " GROUP BY H.DSCHAVE",
        p);
  }
  if (const std::vector<std::string> cols = columnsChanged(c, t, u, p, "A"); !cols.empty()) {
    const std::string cell = changesOf(u, "A") + " AND H.DSCHAVE = " + key + " AND H.NMCAMPO = ";
    std::string set;
    for (const std::string& col : cols)
      set += (set.empty() ? "" : ", ") + col + " = CASE WHEN EXISTS (SELECT 1 " + cell + "'" + col +
             "') THEN (SELECT " + storedAs(*t.column(col), d, "H.VLANTIGO") + " " + cell + "'" + col +
             "' ORDER BY H.IDALTER LIMIT 1) ELSE " + col + " END";
    c.execute("UPDATE " + t.name + " SET " + set + " WHERE " + key + " IN (SELECT H.DSCHAVE " + changesOf(u, "A") + ")",
              p);
  }
}

// The rules a save keeps, over the rows the undo wrote.
std::string ruleRefusal(db::Connection& c, const TableDef& t, std::int64_t undo) {
  std::string keys;
  for (const std::string& k : t.key) keys += (keys.empty() ? "" : ", ") + k;
  const db::ResultSet rs =
      c.query("SELECT " + keys + " FROM " + t.name + " WHERE " + keyText(t, t.name) +
                  " IN (SELECT H.DSCHAVE FROM HISTALTER H WHERE H.IDLOTE = :U AND H.NMTABELA = :TB)",
              {{"U", undo}, {"TB", t.name}});
  std::vector<RowKey> written;
  for (const Row& r : rs.rows) {
    RowKey key;
    for (std::size_t i = 0; i < t.key.size(); ++i) key.emplace_back(t.key[i], r[i]);
    written.push_back(std::move(key));
  }
  return storedRefusal(c, t.name, written);
}

// A branch's own save put back is refused when its default branch now
// maintains what it changed.
std::string maintenanceRefusal(db::Connection& c, std::int64_t batch) {
  const db::ResultSet rs = c.query(
      "SELECT DISTINCT A.CDFILIAL, A.NMTABELA FROM HISTALTER A JOIN HISTLOTE L ON L.IDLOTE = A.IDLOTE "
      "WHERE A.IDLOTE = :L AND A.CDFILIAL = L.CDFILIAL AND A.NMTABELA IN ('PARAMPLANEJA', 'PARAMFILIAL') "
      "AND NOT (A.NMTABELA = 'PARAMPLANEJA' AND A.NMCAMPO = 'VRPEMINCONT' AND A.IDTIPOALTER = 'A')",
      {{"L", batch}});
  for (const Row& r : rs.rows)
    if (std::string refused = rules::maintainedRefusal(c, r[0].toString(), {r[1].toString()}); !refused.empty())
      return refused;
  return {};
}

PacketPtr conflictPacket(db::Connection& c, const Undone& u, std::int64_t undo) {
  return readPacket(c, withSet(kConflicts, u), with({{"U", undo}, {"PRIMEIRO", u.batches.front()}}, u.params),
                    {textField("CDFILIAL", 4), textField("NMTABELA", 30), textField("DSCHAVE", 200),
                     textField("NMCAMPO", 30), FieldDef("IDLOTE", FieldType::Integer)});
}

}  // namespace

UndoResult undoBatch(db::Connection& c, std::int64_t batch, bool onlyFree) {
  UndoResult out;
  db::Connection::Transaction tx(c);
  const db::ResultSet found = c.query("SELECT IDLOTEDESFEZ, CDFILIAL FROM HISTLOTE WHERE IDLOTE = :L", {{"L", batch}});
  const std::string id = std::to_string(batch);
  if (found.empty()) throw Error("O lote de alterações " + id + " não existe.");
  if (!found.rows[0][0].isNull()) throw Error("O lote de alterações " + id + " já foi desfeito.");
  const Undone u = undoneSet(c, batch);
  Batch undo(c, BatchOrigin(found.rows[0][1].toString(), 0, batch));
  out.undo = undo.id();
  // Claimed before anything is read: of two undoing at once, the second
  // waits here and then finds the batch undone.
  if (c.execute("UPDATE HISTLOTE SET IDLOTEDESFEZ = :U WHERE IDLOTE = :L AND IDLOTEDESFEZ IS NULL",
                {{"U", out.undo}, {"L", batch}}) == 0)
    throw Error("O lote de alterações " + id + " já foi desfeito.");
  c.execute("UPDATE HISTLOTE SET IDLOTEDESFEZ = :U WHERE IDLOTE " + u.in + " AND IDLOTEDESFEZ IS NULL",
            with({{"U", out.undo}}, u.params));
  out.conflicts = conflictPacket(c, u, out.undo);
  if (!out.conflicts->rows.empty()) {
    if (!onlyFree) {
      out.refused = "O lote de alterações " + id +
                    " não pode ser desfeito: campos alterados depois por outros lotes. Nada foi alterado.";
      out.undo = 0;
      return out;
    }
    c.execute(
        "INSERT INTO HISTPULA (IDLOTE, NMTABELA, DSCHAVE) SELECT DISTINCT CAST(:U AS BIGINT), X.NMTABELA, X.DSCHAVE "
        "FROM (" +
            withSet(kConflicts, u) + ") X",
        with({{"U", out.undo}, {"PRIMEIRO", u.batches.front()}}, u.params));
  }
  if (std::string refused = maintenanceRefusal(c, batch); !refused.empty()) throw Error(refused);
  // Parents before children when rows come back, children first when they go.
  for (const TableDef* t : recordedTables()) undoTable(c, *t, u, out.undo);
  for (const TableDef* t : recordedTables())
    if (std::string refused = ruleRefusal(c, *t, out.undo); !refused.empty()) throw Error(refused);
  c.execute("DELETE FROM HISTPULA WHERE IDLOTE = :U", {{"U", out.undo}});
  // Undoing an undo puts the batches it undid in force again.
  c.execute("UPDATE HISTLOTE SET IDLOTEDESFEZ = NULL WHERE IDLOTEDESFEZ = :L", {{"L", batch}});
  if (!undo.finish())
    throw Error("O lote de alterações " + id + " não tem alteração que possa ser desfeita: nada foi alterado.");
  tx.commit();
  return out;
}

}  // namespace pp::server::history
