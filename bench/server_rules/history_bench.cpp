// The cost of the change history. The save of a default branch copied to
// 5,000 dependents and the export of all thirteen groups to every branch,
// each run alternately with the history's triggers and without them, in the
// same run on the same database ("x_without" is the ratio of the totals);
// then the history's answers over 1,000,000 recorded changes: a page of a
// branch's batches, the changes of one batch, a branch as of a date.
//
// Databases, built once and reused (SQLite files, or PostgreSQL connection
// strings):
// - PLAPARAM_HISTORY_BENCH_DB (default /tmp/plaparam-history-bench.db):
//   5,002 branches, 0001 the default branch of the others for PARAMPLANEJA
//   (one contract rescinded: 5,000 dependents);
// - PLAPARAM_HISTORY_BENCH_DEMO_DB (default /tmp/plaparam-history-bench-demo.db):
//   the large demo company, with 1,000,000 changes seeded in 10,000 batches.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench_support.h"
#include "server/history/tables.h"

namespace {

using namespace pp;
using namespace pp::server;

using bench::call;
using bench::count;
using bench::seconds;

EmbeddedServer& dependentsServer() {
  static std::unique_ptr<EmbeddedServer> s = bench::dependentsCompany(
      bench::setting("PLAPARAM_HISTORY_BENCH_DB", "/tmp/plaparam-history-bench.db"), "history-bench-dependents");
  return *s;
}

constexpr int kSeededBatches = 10000;
constexpr int kChangesPerBatch = 100;

// 10,000 batches of 100 changes each, one a minute from 2020 on; each batch
// changes 100 branches, so that each branch holds about 200 changes.
void seedChanges(db::Connection& c) {
  if (std::stoll(count(c, "SELECT COUNT(*) FROM HISTALTER")) >= kSeededBatches * kChangesPerBatch) return;
  const bool pg = c.dialect() == db::Dialect::PostgreSQL;
  const std::string code = pg ? "LPAD(CAST(X AS TEXT), 4, '0')" : "SUBSTR('000' || X, -4, 4)";
  db::Connection::Transaction tx(c);
  c.execute(
      "INSERT INTO HISTLOTE (IDLOTE, DTLOTE, CDOPERADOR, NMMODULO, NMMETODO, CDFILIAL, QTFILIAIS, QTALTERACOES) "
      "WITH RECURSIVE N(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM N WHERE X < " +
      std::to_string(kSeededBatches) + ") SELECT X, " +
      (pg ? "TIMESTAMP '2020-01-01 00:00:00' + X * INTERVAL '1 minute'"
          : "DATETIME('2020-01-01', '+' || X || ' minutes')") +
      ", 'ANA', 'PLA01900', 'PLA01900.rdmParamPla.SetParamPlaneja', " +
      (pg ? "LPAD(CAST(X % 5000 + 1 AS TEXT), 4, '0')" : "SUBSTR('000' || (X % 5000 + 1), -4, 4)") + ", " +
      std::to_string(kChangesPerBatch) + ", " + std::to_string(kChangesPerBatch) + " FROM N");
  c.execute(
      "INSERT INTO HISTALTER (IDLOTE, NMTABELA, DSCHAVE, CDFILIAL, IDTIPOALTER, NMCAMPO, VLANTIGO, VLNOVO) "
      "WITH RECURSIVE N(X) AS (SELECT 0 UNION ALL SELECT X + 1 FROM N WHERE X < " +
      std::to_string(kSeededBatches * kChangesPerBatch - 1) + "), B(L, X) AS (SELECT X / " +
      std::to_string(kChangesPerBatch) + " + 1, (X * 7 + X / " + std::to_string(kChangesPerBatch) +
      ") % 5000 + 1 FROM N) SELECT L, 'PARAMPLANEJA', " + code + ", " + code +
      ", 'A', CASE L % 3 WHEN 0 THEN 'TXMENSCARDIA' WHEN 1 THEN 'TXMENSCARSEM' ELSE 'TXMENSCARMES' END, "
      "'antes ' || CAST(L AS TEXT), 'depois ' || CAST(L AS TEXT) FROM B");
  if (pg)
    c.query("SELECT setval(pg_get_serial_sequence('histlote', 'idlote'), (SELECT MAX(IDLOTE) FROM HISTLOTE)) AS X");
  tx.commit();
  c.gatherStatistics();
}

EmbeddedServer& demoServer() {
  static std::unique_ptr<EmbeddedServer> s = [] {
    auto srv = bench::demoCompany(
        bench::setting("PLAPARAM_HISTORY_BENCH_DEMO_DB", "/tmp/plaparam-history-bench-demo.db"), "history-bench-demo");
    seedChanges(*srv->pool().acquire());
    return srv;
  }();
  return *s;
}

// The same write timed with the history's triggers and without them,
// alternately; `prepare` runs untimed before each. After the triggers are
// switched, one write runs untimed: a running server prepares its
// statements with the triggers once, not at every write.
void withAndWithout(benchmark::State& state, db::Connection& c, const std::function<void()>& prepare,
                    const std::function<void()>& write) {
  const auto warm = [&](bool on) {
    history::switchHistoryTriggers(c, on);
    prepare();
    write();
  };
  double with = 0, without = 0;
  for (auto _ : state) {
    prepare();
    with += seconds(write);
    warm(false);
    prepare();
    without += seconds(write);
    warm(true);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["with_ms"] = with / n * 1e3;
  state.counters["without_ms"] = without / n * 1e3;
  state.counters["x_without"] = with / without;
  state.counters["le_x_without"] = 1.3;
}

// The default branch's daily message, another each time.
PacketPtr recordChange(int n) {
  const Variant v = call(dependentsServer(), "PLA01900.rdmParamPla.GetParamPlaneja", {"0001", "POR"});
  const PacketPtr record = v.asArray().at(0).asPacket();
  auto delta = std::make_shared<DataPacket>();
  delta->fields = record->fields;
  delta->isDelta = true;
  Row current = record->rows.at(0);
  current[static_cast<std::size_t>(record->fieldIndex("TXMENSCARDIA"))] = Variant("Histórico " + std::to_string(n));
  delta->changes.push_back({ChangeKind::Modified, record->rows.at(0), current});
  return delta;
}

void BM_History_Copy5000Dependents(benchmark::State& state) {
  int n = 0;
  PacketPtr delta;
  withAndWithout(
      state, *dependentsServer().pool().acquire(), [&] { delta = recordChange(++n); },
      [&] {
        const Variant r = call(dependentsServer(), "PLA01900.rdmParamPla.SetParamPlaneja", {delta});
        const std::string failure = r.asArray().at(0).asText() + r.asArray().at(1).asText();
        if (!failure.empty()) state.SkipWithError(failure.c_str());
      });
}

void BM_History_ExpParamAllGroupsToEveryBranch(benchmark::State& state) {
  auto flags = std::make_shared<DataPacket>(*call(demoServer(), "PLA01900.rdmParamPla.GetParametros", {}).asPacket());
  for (Variant& v : flags->rows.at(0)) v = Variant("S");
  auto c = demoServer().pool().acquire();
  int round = 0;
  // One connection for the untimed work: the calls take the others.
  withAndWithout(
      state, *c, [&] { bench::changeSource(*c, ++round); },
      [&] {
        const Variant r = call(demoServer(), "PLA01900.rdmParamPla.ExpParam", {flags, "0001", "T", "POR"});
        if (!r.asText().empty()) state.SkipWithError(r.asText().c_str());
      });
}

// Each answer within 50 ms, with a million recorded changes.
void timed(benchmark::State& state, const std::function<void()>& query) {
  double total = 0;
  for (auto _ : state) total += seconds(query);
  state.counters["query_ms"] = total / static_cast<double>(state.iterations()) * 1e3;
  state.counters["le_query_ms"] = 50;
}

void BM_History_PageOfABranchsBatches(benchmark::State& state) {
  EmbeddedServer& s = demoServer();
  timed(state, [&] { call(s, "PLA01900.rdmHistorico.GetLotes", {"2500", "", "", Variant(), Variant(), 1, 50}); });
}

void BM_History_ChangesOfOneBatch(benchmark::State& state) {
  EmbeddedServer& s = demoServer();
  timed(state, [&] { call(s, "PLA01900.rdmHistorico.GetAlteracoesLote", {kSeededBatches / 2, 1, 500}); });
}

void BM_History_BranchAsOfADate(benchmark::State& state) {
  EmbeddedServer& s = demoServer();
  const DateTime when = DateTime::fromDate(2020, 1, 4);  // halfway through the seeded batches
  timed(state, [&] { call(s, "PLA01900.rdmHistorico.GetParamEm", {"2500", when}); });
}

BENCHMARK(BM_History_Copy5000Dependents)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);
BENCHMARK(BM_History_ExpParamAllGroupsToEveryBranch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_History_PageOfABranchsBatches)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_History_ChangesOfOneBatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_History_BranchAsOfADate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
