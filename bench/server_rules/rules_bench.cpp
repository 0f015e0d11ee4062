// The two heavy rules beside hand-written SQL that writes the same rows (their
// lower bound): the save of a default branch copied to 5,000 dependents (and
// to one), and the export of all thirteen groups to every branch of the
// large demo company; and the preview of that export beside it. Each pair alternates: the product's call, then the
// hand-written statements, iteration by iteration, in the same number of
// transactions; "x_hand" is the ratio of the two totals. After the run both
// sides' row counts of every table written are checked equal.
//
// Two databases are built once and reused (SQLite files, or PostgreSQL
// connection strings):
// - PLAPARAM_RULES_BENCH_DB (default /tmp/plaparam-rules-bench.db): a large
//   demo company of 5,002 branches, branch 0001 the default branch of every
//   other one for PARAMPLANEJA (one contract is rescinded: 5,000 dependents);
// - PLAPARAM_RULES_BENCH_DEMO_DB (default /tmp/plaparam-rules-bench-demo.db):
//   the large demo company as it is (5,000 branches, 50 central kitchens,
//   every fifth branch taking PARAMPLANEJA from its central).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <chrono>
#include <functional>

#include "bench_support.h"
#include "net/rpc_message.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/records.h"
#include "server/schema.h"

namespace {

using namespace pp;
using namespace pp::server;

EmbeddedServer& dependentsServer() {
  static std::unique_ptr<EmbeddedServer> s = bench::dependentsCompany(
      bench::setting("PLAPARAM_RULES_BENCH_DB", "/tmp/plaparam-rules-bench.db"), "rules-bench-dependents");
  return *s;
}

EmbeddedServer& demoServer() {
  static std::unique_ptr<EmbeddedServer> s = bench::demoCompany(
      bench::setting("PLAPARAM_RULES_BENCH_DEMO_DB", "/tmp/plaparam-rules-bench-demo.db"), "rules-bench-demo");
  return *s;
}

using bench::call;
using bench::changeSource;
using bench::count;
using bench::seconds;

// A delta of the branch record that alternates the daily message.
class RecordChange {
 public:
  RecordChange() { refresh(); }
  // The record as stored now (the other side of the pair wrote it too).
  void refresh() {
    const Variant v = call(dependentsServer(), "PLA01900.rdmParamPla.GetParamPlaneja", {"0001", "POR"});
    row_ = v.asArray().at(0).asPacket()->rows.at(0);
    fields_ = paramPlanejaFields();
    message_ = static_cast<std::size_t>(v.asArray().at(0).asPacket()->fieldIndex("TXMENSCARDIA"));
  }
  PacketPtr next() {
    auto delta = std::make_shared<DataPacket>();
    delta->fields = fields_;
    delta->isDelta = true;
    Row current = row_;
    current[message_] = Variant("Mensagem " + std::to_string(++n_));
    delta->changes.push_back({ChangeKind::Modified, row_, current});
    row_ = current;
    return delta;
  }
  std::string text() const { return row_[message_].toString(); }

 private:
  std::vector<FieldDef> fields_;
  Row row_;
  std::size_t message_ = 0;
  int n_ = 0;
};

// Times the product and the hand-written side alternately; `prepare` runs
// untimed before each side.
void alternate(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& product,
               const std::function<void()>& hand) {
  double p = 0, h = 0;
  for (auto _ : state) {
    prepare();
    p += seconds(product);
    prepare();
    h += seconds(hand);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["product_ms"] = p / n * 1e3;
  state.counters["hand_ms"] = h / n * 1e3;
  state.counters["x_hand"] = p / h;
}

void checkEqual(benchmark::State& state, const std::string& what, const std::string& a, const std::string& b) {
  if (a != b) state.SkipWithError((what + ": " + a + " <> " + b).c_str());
}

// Saves branch 0002's daily message through the server, as the screen does:
// a delta of its record with the one field changed.
void saveMessage(benchmark::State& state, const std::vector<FieldDef>& fields, const Row& row, std::size_t message,
                 const std::string& text) {
  auto delta = std::make_shared<DataPacket>();
  delta->fields = fields;
  delta->isDelta = true;
  Row current = row;
  current[message] = Variant(text);
  delta->changes.push_back({ChangeKind::Modified, row, current});
  const Variant r = call(dependentsServer(), "PLA01900.rdmParamPla.SetParamPlaneja", {delta});
  const std::string failure = r.asArray().at(0).asText() + r.asArray().at(1).asText();
  if (!failure.empty()) state.SkipWithError(("SetParamPlaneja: " + failure).c_str());
}

bool pg(db::Connection& c) { return c.dialect() == db::Dialect::PostgreSQL; }

// ---- the hand-written lower bound ---------------------------------------

// A temporary table of the branches written, as a DBA would keep them.
void handDestinations(db::Connection& c, const std::string& fill, const db::Params& params) {
  c.execute("CREATE TEMPORARY TABLE IF NOT EXISTS HANDDEST (CDFILIAL VARCHAR(4) NOT NULL PRIMARY KEY)");
  c.execute(pg(c) ? "TRUNCATE TABLE HANDDEST" : "DELETE FROM HANDDEST");
  if (pg(c)) c.execute("SET LOCAL jit = off");
  c.execute(fill, params);
  // Both planners are told the set's size (SQLite would plan for a million
  // rows and read every branch's record per destination).
  c.execute("ANALYZE HANDDEST");
}

const char* kHandDependents =
    "INSERT INTO HANDDEST (CDFILIAL) WITH RECURSIVE DEP (CDFILIAL) AS ("
    "SELECT F.CDFILIAL FROM FILIAL F JOIN FILIPARAMPADR X ON X.CDFILIAL = F.CDFILIAL AND X.NMTABPARAMFILI = :T "
    "WHERE F.CDFILIPADR = :S AND F.CDFILIAL <> :S AND COALESCE(F.IDCNTRRESC, 'N') <> 'S' "
    "UNION SELECT F.CDFILIAL FROM DEP CROSS JOIN FILIAL F CROSS JOIN FILIPARAMPADR X "
    "WHERE F.CDFILIPADR = DEP.CDFILIAL AND X.CDFILIAL = F.CDFILIAL AND X.NMTABPARAMFILI = :T "
    "AND F.CDFILIAL <> :S AND COALESCE(F.IDCNTRRESC, 'N') <> 'S') SELECT CDFILIAL FROM DEP";

// The value a destination P takes of a record column from the source S:
// codes of the source's own services, dishes and menu types only where the
// destination has them.
std::string handValue(const std::string& col, const std::string& dest, const std::string& old) {
  const auto keepUnless = [&](const std::string& cond) {
    return "CASE WHEN S." + col + " IS NULL OR " + cond + " THEN S." + col + " ELSE " + old + "." + col + " END";
  };
  const auto dish = [&](const std::string& code, const std::string& owner) {
    return "EXISTS (SELECT 1 FROM PRATO R WHERE R.CDPRATO = S." + code + " AND R.CDFILAUXPRAT = " + owner + ")";
  };
  if (col == "CDSERVRETPME")
    return keepUnless("EXISTS (SELECT 1 FROM SERVICO V WHERE V.CDFILIAL = " + dest + " AND V.CDSERVFILI = S." + col +
                      ")");
  if (col == "CDTCACONSFIX" || col == "CDTCACONSPER")
    return keepUnless("EXISTS (SELECT 1 FROM TIPOCARD K WHERE K.CDFILCENTPME = " + dest + " AND K.CDTIPOCARD = S." +
                      col + ")");
  for (const char* sfx : {"FIX", "PER"}) {
    const std::string code = std::string("CDPRACONS") + sfx, owner = std::string("CDFILCONS") + sfx;
    if (col == code) return keepUnless("S." + owner + " = 'P' OR " + dish(code, dest) + " OR " + dish(code, "'P'"));
    if (col == owner)
      return "CASE WHEN S." + code + " IS NULL OR S." + owner + " = 'P' THEN S." + owner + " WHEN " + dish(code, dest) +
             " THEN " + dest + " WHEN " + dish(code, "'P'") + " THEN 'P' ELSE " + old + "." + owner + " END";
  }
  return "S." + col;
}

// Record columns from source :S into every HANDDEST branch whose row differs,
// then new rows for those without one.
void handRecordCopy(db::Connection& c, const std::string& table, const std::vector<std::string>& cols,
                    const std::string& source, const std::string& newRowExtra = {}, const std::string& extraValue = {},
                    const std::string& dest = "HANDDEST") {
  std::string set, differs, names, values;
  for (const std::string& col : cols) {
    set += (set.empty() ? "" : ", ") + col + " = " + handValue(col, table + ".CDFILIAL", table);
    differs += (differs.empty() ? "" : " OR ") + table + "." + col + " IS DISTINCT FROM " +
               handValue(col, table + ".CDFILIAL", table);
    names += ", " + col;
    values += ", " + handValue(col, "D.CDFILIAL", "N");
  }
  c.execute("UPDATE " + table + " SET " + set + " FROM " + table + " S WHERE S.CDFILIAL = :S AND " + table +
                ".CDFILIAL IN (SELECT CDFILIAL FROM " + dest + " D WHERE CDFILIAL <> :S) AND (" + differs + ")",
            {{"S", source}});
  c.execute("INSERT INTO " + table + " (CDFILIAL" + names + newRowExtra + ") SELECT D.CDFILIAL" + values + extraValue +
                " FROM " + dest + " D JOIN " + table + " S ON S.CDFILIAL = :S LEFT JOIN " + table +
                " N ON N.CDFILIAL = D.CDFILIAL WHERE N.CDFILIAL IS NULL AND D.CDFILIAL <> :S",
            {{"S", source}});
}

std::vector<std::string> columnsOf(const std::string& table, const std::vector<std::string>& except = {"CDFILIAL"}) {
  std::vector<std::string> out;
  for (const ColumnDef& c : findTable(table)->columns)
    if (std::find(except.begin(), except.end(), c.name) == except.end()) out.push_back(c.name);
  return out;
}

// ---- SetParamPlaneja ----------------------------------------------------------

void BM_SetParamPlaneja_5000Dependents(benchmark::State& state) {
  RecordChange change;
  auto c = dependentsServer().pool().acquire();
  int n = 0;
  std::string last;
  alternate(
      state, [&] { change.refresh(); },
      [&] {
        const Variant r = call(dependentsServer(), "PLA01900.rdmParamPla.SetParamPlaneja", {change.next()});
        const std::string failure = r.asArray().at(0).asText() + r.asArray().at(1).asText();
        if (!failure.empty()) state.SkipWithError(("SetParamPlaneja: " + failure).c_str());
      },
      [&] {
        {
          db::Connection::Transaction tx(*c);
          last = "Mensagem à mão " + std::to_string(++n);
          c->execute("UPDATE PARAMPLANEJA SET TXMENSCARDIA = :V WHERE CDFILIAL = '0001'", {{"V", last}});
          tx.commit();
        }
        db::Connection::Transaction tx(*c);
        handDestinations(*c, kHandDependents, {{"S", "0001"}, {"T", "PARAMPLANEJA"}});
        handRecordCopy(*c, "PARAMPLANEJA", columnsOf("PARAMPLANEJA"), "0001");
        tx.commit();
      });
  // Both sides wrote the record and all 5,000 dependents.
  checkEqual(state, "PARAMPLANEJA rows with the last message",
             count(*c, "SELECT COUNT(*) FROM PARAMPLANEJA WHERE TXMENSCARDIA = :V", {{"V", last}}), "5001");
  checkEqual(state, "PARAMPLANEJA rows", count(*c, "SELECT COUNT(*) FROM PARAMPLANEJA"), "5002");
}

// One dependent: branch 0002, standing alone for the time, as the default
// branch of 0003 alone.
void BM_SetParamPlaneja_OneDependent(benchmark::State& state) {
  auto c = dependentsServer().pool().acquire();
  const auto oneDependent = [&](bool on) {
    db::Connection::Transaction tx(*c);
    c->execute("UPDATE FILIAL SET CDFILIPADR = :P WHERE CDFILIAL = '0002'", {{"P", on ? Variant() : Variant("0001")}});
    c->execute("UPDATE FILIAL SET CDFILIPADR = :P WHERE CDFILIAL = '0003'", {{"P", on ? "0002" : "0001"}});
    if (on)
      c->execute("DELETE FROM FILIPARAMPADR WHERE CDFILIAL = '0002'");
    else
      c->execute("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('0002', 'PARAMPLANEJA')");
    tx.commit();
  };
  oneDependent(true);
  const auto read = [] {
    return call(dependentsServer(), "PLA01900.rdmParamPla.GetParamPlaneja", {"0002", "POR"}).asArray().at(0).asPacket();
  };
  Row row;
  const std::vector<FieldDef> fields = paramPlanejaFields();
  const auto message = static_cast<std::size_t>(read()->fieldIndex("TXMENSCARDIA"));
  int n = 0;
  alternate(
      state, [&] { row = read()->rows.at(0); },
      [&] { saveMessage(state, fields, row, message, "Uma dependente " + std::to_string(++n)); },
      [&] {
        {
          db::Connection::Transaction tx(*c);
          c->execute("UPDATE PARAMPLANEJA SET TXMENSCARDIA = :V WHERE CDFILIAL = '0002'",
                     {{"V", "À mão " + std::to_string(n)}});
          tx.commit();
        }
        // As a DBA writes it for one dependent: the chain read a step at a
        // time by index, and the branch named in the copy.
        db::Connection::Transaction tx(*c);
        const char* step =
            "SELECT F.CDFILIAL FROM FILIAL F CROSS JOIN FILIPARAMPADR X WHERE X.CDFILIAL = F.CDFILIAL "
            "AND X.NMTABPARAMFILI = 'PARAMPLANEJA' AND F.CDFILIPADR = :P AND F.CDFILIAL <> '0002' "
            "AND COALESCE(F.IDCNTRRESC, 'N') <> 'S'";
        const std::string dependent = count(*c, step, {{"P", "0002"}});
        if (!c->query(step, {{"P", dependent}}).empty()) state.SkipWithError("a longer chain than one dependent");
        handRecordCopy(*c, "PARAMPLANEJA", columnsOf("PARAMPLANEJA"), "0002", {}, {},
                       "(SELECT '" + dependent + "' AS CDFILIAL)");
        tx.commit();
      });
  checkEqual(state, "the dependent holds the message",
             count(*c, "SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = '0003'"), "À mão " + std::to_string(n));
  oneDependent(false);
}

// A few dependents: branch 0002, standing alone for the time, as the
// default branch of the next `state.range(0)` branches. The hand-written
// side fills a temporary table by the chain query and copies by one
// statement, as for 5,000.
void BM_SetParamPlaneja_FewDependents(benchmark::State& state) {
  auto c = dependentsServer().pool().acquire();
  const std::string last =
      count(*c, "SELECT CDFILIAL FROM FILIAL WHERE CDFILIAL > '0002' ORDER BY CDFILIAL LIMIT 1 OFFSET :N",
            {{"N", static_cast<std::int64_t>(state.range(0) - 1)}});
  const auto dependents = [&](bool on) {
    db::Connection::Transaction tx(*c);
    c->execute("UPDATE FILIAL SET CDFILIPADR = :P WHERE CDFILIAL = '0002'", {{"P", on ? Variant() : Variant("0001")}});
    c->execute("UPDATE FILIAL SET CDFILIPADR = :P WHERE CDFILIAL > '0002' AND CDFILIAL <= :L",
               {{"P", on ? "0002" : "0001"}, {"L", last}});
    if (on)
      c->execute("DELETE FROM FILIPARAMPADR WHERE CDFILIAL = '0002'");
    else
      c->execute("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('0002', 'PARAMPLANEJA')");
    tx.commit();
  };
  dependents(true);
  const auto read = [] {
    return call(dependentsServer(), "PLA01900.rdmParamPla.GetParamPlaneja", {"0002", "POR"}).asArray().at(0).asPacket();
  };
  Row row;
  const std::vector<FieldDef> fields = paramPlanejaFields();
  const auto message = static_cast<std::size_t>(read()->fieldIndex("TXMENSCARDIA"));
  int n = 0;
  std::string text;
  alternate(
      state, [&] { row = read()->rows.at(0); },
      [&] { saveMessage(state, fields, row, message, "Poucas dependentes " + std::to_string(++n)); },
      [&] {
        {
          db::Connection::Transaction tx(*c);
          text = "Poucas à mão " + std::to_string(n);
          c->execute("UPDATE PARAMPLANEJA SET TXMENSCARDIA = :V WHERE CDFILIAL = '0002'", {{"V", text}});
          tx.commit();
        }
        db::Connection::Transaction tx(*c);
        handDestinations(*c, kHandDependents, {{"S", "0002"}, {"T", "PARAMPLANEJA"}});
        handRecordCopy(*c, "PARAMPLANEJA", columnsOf("PARAMPLANEJA"), "0002");
        tx.commit();
      });
  checkEqual(state, "the dependents hold the message",
             count(*c, "SELECT COUNT(*) FROM PARAMPLANEJA WHERE TXMENSCARDIA = :V", {{"V", text}}),
             count(*c,
                   "SELECT COUNT(*) + 1 FROM FILIAL WHERE CDFILIAL > '0002' AND CDFILIAL <= :L "
                   "AND COALESCE(IDCNTRRESC, 'N') <> 'S'",
                   {{"L", last}}));
  state.counters["le_x_hand"] = 1.2;
  dependents(false);
}

// ---- ExpParam -------------------------------------------------------------------

PacketPtr allGroups() {
  auto flags = std::make_shared<DataPacket>(*call(demoServer(), "PLA01900.rdmParamPla.GetParametros", {}).asPacket());
  for (Variant& v : flags->rows.at(0)) v = Variant("S");
  return flags;
}

// The export's record columns: every column but the key, the calculation
// kind and the record's constant (no tab shows them).
std::vector<std::string> exportedRecordColumns() {
  return columnsOf("PARAMPLANEJA", {"CDFILIAL", "IDTIPCALCFAT", "CDPARPLANEJA"});
}

// A per-branch list made equal to the source's in every destination,
// writing only the rows that differ.
void handList(db::Connection& c, const std::string& table, const std::vector<std::string>& key,
              const std::vector<std::string>& values) {
  std::string sameKey, set, differs, cols;
  for (const std::string& k : key) sameKey += " AND S." + k + " = " + table + "." + k;
  for (const std::string& v : values) {
    set += (set.empty() ? "" : ", ") + v + " = S." + v;
    differs += (differs.empty() ? "" : " OR ") + table + "." + v + " IS DISTINCT FROM S." + v;
  }
  for (const std::string& k : key) cols += ", " + k;
  for (const std::string& v : values) cols += ", " + v;
  std::string scols;
  for (const std::string& k : key) scols += ", S." + k;
  for (const std::string& v : values) scols += ", S." + v;
  std::string xKey;
  for (const std::string& k : key) xKey += " AND X." + k + " = S." + k;
  const std::string dest = " IN (SELECT CDFILIAL FROM HANDDEST)";
  c.execute("DELETE FROM " + table + " WHERE CDFILIAL" + dest + " AND NOT EXISTS (SELECT 1 FROM " + table +
            " S WHERE S.CDFILIAL = '0001'" + sameKey + ")");
  if (!values.empty())
    c.execute("UPDATE " + table + " SET " + set + " FROM " + table + " S WHERE S.CDFILIAL = '0001'" + sameKey +
              " AND " + table + ".CDFILIAL" + dest + " AND (" + differs + ")");
  c.execute("INSERT INTO " + table + " (CDFILIAL" + cols + ") SELECT D.CDFILIAL" + scols +
            " FROM HANDDEST D CROSS JOIN " + table + " S WHERE S.CDFILIAL = '0001' AND NOT EXISTS (SELECT 1 FROM " +
            table + " X WHERE X.CDFILIAL = D.CDFILIAL" + xKey + ")");
}

void handExport(db::Connection& c) {
  db::Connection::Transaction tx(c);
  handDestinations(c,
                   "INSERT INTO HANDDEST (CDFILIAL) SELECT CDFILIAL FROM FILIAL WHERE CDFILIAL <> '0001' "
                   "AND COALESCE(IDCNTRRESC, 'N') <> 'S'",
                   {});
  handRecordCopy(c, "PARAMPLANEJA", exportedRecordColumns(), "0001", ", CDPARPLANEJA", ", '1'");
  // PARAMFILIAL: a source without its row empties the destinations' columns.
  const std::string pf = "IDCOMCUSPERC, VRPERCENTACRES, IDUTRETBASEINVE";
  c.execute(
      "UPDATE PARAMFILIAL SET (" + pf + ") = (SELECT " + pf +
      " FROM PARAMFILIAL S WHERE S.CDFILIAL = '0001') "
      "WHERE CDFILIAL IN (SELECT CDFILIAL FROM HANDDEST) AND EXISTS (SELECT 1 FROM PARAMFILIAL S WHERE "
      "S.CDFILIAL = '0001' AND (S.IDCOMCUSPERC IS DISTINCT FROM PARAMFILIAL.IDCOMCUSPERC OR S.VRPERCENTACRES IS "
      "DISTINCT FROM PARAMFILIAL.VRPERCENTACRES OR S.IDUTRETBASEINVE IS DISTINCT FROM PARAMFILIAL.IDUTRETBASEINVE))");
  c.execute("INSERT INTO PARAMFILIAL (CDFILIAL, " + pf +
            ") SELECT D.CDFILIAL, S.IDCOMCUSPERC, S.VRPERCENTACRES, "
            "S.IDUTRETBASEINVE FROM HANDDEST D CROSS JOIN PARAMFILIAL S WHERE S.CDFILIAL = '0001' AND NOT EXISTS "
            "(SELECT 1 FROM PARAMFILIAL X WHERE X.CDFILIAL = D.CDFILIAL)");
  c.execute(
      "UPDATE SERVICO SET IDCONSSERVCA = S.IDCONSSERVCA, IDCARDDESCENTR = S.IDCARDDESCENTR, IDUTPRATRELAC = "
      "S.IDUTPRATRELAC FROM SERVICO S WHERE S.CDFILIAL = '0001' AND S.CDSERVFILI = SERVICO.CDSERVFILI AND "
      "SERVICO.CDFILIAL IN (SELECT CDFILIAL FROM HANDDEST) AND (SERVICO.IDCONSSERVCA IS DISTINCT FROM S.IDCONSSERVCA "
      "OR SERVICO.IDCARDDESCENTR IS DISTINCT FROM S.IDCARDDESCENTR OR SERVICO.IDUTPRATRELAC IS DISTINCT FROM "
      "S.IDUTPRATRELAC)");
  handList(c, "METARISL", {"DTREFMETRISL"}, {"VRPEMETAREIN", "VRPEMETASOLI"});
  handList(c, "GRTIPOPRMETA", {"IDTIPOMETA", "CDGRTIPOPR"}, {"IDCUSTOREINSOLI"});
  handList(c, "PESOMETARISL", {}, {"VRPESOPORCREIN", "VRMETAPESOREIN", "VRPESOPORCSOLI", "VRMETAPESOSOLI"});
  handList(c, "UNIDMEDFILI", {"SGUNIDADE"}, {"QTAMOSTRAUN"});
  handList(c, "PRODNALT", {"CDPRODUTO"}, {"IDPRODNAREQPREV"});
  // The central kitchens pass their whole record on to their dependents.
  for (const Row& r : c.query("SELECT DISTINCT F.CDFILIPADR FROM FILIAL F JOIN FILIPARAMPADR X ON X.CDFILIAL = "
                              "F.CDFILIAL AND X.NMTABPARAMFILI = 'PARAMPLANEJA' WHERE F.CDFILIPADR <> F.CDFILIAL AND "
                              "F.CDFILIPADR IN (SELECT CDFILIAL FROM HANDDEST) ORDER BY F.CDFILIPADR")
                          .rows) {
    const std::string central = r[0].toString();
    c.execute(pg(c) ? "TRUNCATE TABLE HANDDEST" : "DELETE FROM HANDDEST");
    c.execute(kHandDependents, {{"S", central}, {"T", "PARAMPLANEJA"}});
    if (pg(c)) c.execute("ANALYZE HANDDEST");
    handRecordCopy(c, "PARAMPLANEJA", columnsOf("PARAMPLANEJA"), central);
  }
  tx.commit();
}

const char* kWrittenTables[] = {"PARAMPLANEJA", "PARAMFILIAL",  "SERVICO",     "METARISL",
                                "GRTIPOPRMETA", "PESOMETARISL", "UNIDMEDFILI", "PRODNALT"};

std::string rowCounts(db::Connection& c) {
  std::string out;
  for (const char* t : kWrittenTables)
    out += std::string(t) + " " + count(c, std::string("SELECT COUNT(*) FROM ") + t) + "; ";
  return out;
}

void BM_ExpParam_AllGroupsToEveryBranch(benchmark::State& state) {
  const PacketPtr flags = allGroups();
  auto c = demoServer().pool().acquire();
  int round = 0;
  std::string afterProduct, afterHand;
  alternate(
      state, [&] { changeSource(*c, ++round); },
      [&] {
        const Variant r = call(demoServer(), "PLA01900.rdmParamPla.ExpParam", {flags, "0001", "T", "POR"});
        if (!r.asText().empty()) state.SkipWithError(r.asText().c_str());
        afterProduct = rowCounts(*c);
      },
      [&] {
        handExport(*c);
        afterHand = rowCounts(*c);
      });
  checkEqual(state, "row counts", afterProduct, afterHand);
}

// The same export again with nothing changed: only what differs is written.
void BM_ExpParam_RepeatedIdentical(benchmark::State& state) {
  const PacketPtr flags = allGroups();
  call(demoServer(), "PLA01900.rdmParamPla.ExpParam", {flags, "0001", "T", "POR"});
  auto c = demoServer().pool().acquire();
  alternate(
      state, [] {},
      [&] {
        const Variant r = call(demoServer(), "PLA01900.rdmParamPla.ExpParam", {flags, "0001", "T", "POR"});
        if (!r.asText().empty()) state.SkipWithError(r.asText().c_str());
      },
      [&] { handExport(*c); });
}

// The preview of that export beside the export itself, in turns, each after
// the source changed again: "x_export" is the ratio of the two totals.
void BM_PreviewExpParam_AllGroupsToEveryBranch(benchmark::State& state) {
  const PacketPtr flags = allGroups();
  auto c = demoServer().pool().acquire();
  int round = 0;
  double preview = 0, exported = 0;
  std::int64_t changes = 0;
  for (auto _ : state) {
    changeSource(*c, ++round);
    preview += seconds([&] {
      const VariantArray a = call(demoServer(), "PLA01900.rdmParamPla.PreviewExpParam",
                                  {flags, "0001", "T", "POR", std::int64_t{0}, std::int64_t{200}})
                                 .asArray();
      if (!a.at(0).asText().empty()) state.SkipWithError(a.at(0).asText().c_str());
      changes = a.at(2).asInt();
    });
    exported += seconds([&] {
      const Variant r = call(demoServer(), "PLA01900.rdmParamPla.ExpParam", {flags, "0001", "T", "POR"});
      if (!r.asText().empty()) state.SkipWithError(r.asText().c_str());
    });
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["preview_ms"] = preview / n * 1e3;
  state.counters["export_ms"] = exported / n * 1e3;
  state.counters["x_export"] = preview / exported;
  state.counters["le_x_export"] = 1.0;
  state.counters["changes"] = static_cast<double>(changes);
}

BENCHMARK(BM_SetParamPlaneja_5000Dependents)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SetParamPlaneja_OneDependent)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SetParamPlaneja_FewDependents)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExpParam_AllGroupsToEveryBranch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);
BENCHMARK(BM_ExpParam_RepeatedIdentical)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);
BENCHMARK(BM_PreviewExpParam_AllGroupsToEveryBranch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

}  // namespace
