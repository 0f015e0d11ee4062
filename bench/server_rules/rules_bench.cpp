// The two heavy rules beside the same SQL statements run alone (their lower
// bound): the save of a default branch copied to 5,000 dependents, and the
// export of all thirteen groups to every branch of the large demo company.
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

#include "default_branch.h"
#include "destination_set.h"
#include "exp_param.h"
#include "net/rpc_message.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/records.h"

namespace {

using namespace pp;
using namespace pp::server;

std::string setting(const char* name, const char* fallback) {
  const char* t = std::getenv(name);
  return t && *t ? t : fallback;
}

bool seeded(db::Connection& c) { return !c.query("SELECT CDFILIAL FROM FILIAL WHERE CDFILIAL = '0001'").empty(); }

EmbeddedServer& dependentsServer() {
  static std::unique_ptr<EmbeddedServer> s = [] {
    auto srv = std::make_unique<EmbeddedServer>(setting("PLAPARAM_RULES_BENCH_DB", "/tmp/plaparam-rules-bench.db"),
                                                "rules-bench-dependents");
    auto c = srv->pool().acquire();
    if (!seeded(*c)) {
      seedDemo(*c, DemoScale{5002, 50, 50000, 20000});
      db::Connection::Transaction tx(*c);
      c->execute("UPDATE FILIAL SET CDFILIPADR = '0001' WHERE CDFILIAL <> '0001'");
      c->execute("DELETE FROM FILIPARAMPADR");
      c->execute("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) SELECT CDFILIAL, 'PARAMPLANEJA' FROM FILIAL "
                 "WHERE CDFILIAL <> '0001'");
      tx.commit();
    }
    return srv;
  }();
  return *s;
}

EmbeddedServer& demoServer() {
  static std::unique_ptr<EmbeddedServer> s = [] {
    auto srv = std::make_unique<EmbeddedServer>(
        setting("PLAPARAM_RULES_BENCH_DEMO_DB", "/tmp/plaparam-rules-bench-demo.db"), "rules-bench-demo");
    auto c = srv->pool().acquire();
    if (!seeded(*c)) seedDemo(*c, DemoScale::large());
    return srv;
  }();
  return *s;
}

Variant call(EmbeddedServer& server, const std::string& method, const VariantArray& args) {
  const net::RpcResponse r = net::decodeResponse(server.service().handle(net::encodeRequest(1, method, args)));
  if (!r.ok) throw std::runtime_error(method + ": " + r.message);
  return r.value;
}

// A delta of the branch record that alternates the daily message.
class RecordChange {
 public:
  RecordChange() {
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

void BM_SetParamPlaneja_5000Dependents(benchmark::State& state) {
  RecordChange change;
  for (auto _ : state) {
    const Variant r = call(dependentsServer(), "PLA01900.rdmParamPla.SetParamPlaneja", {change.next()});
    if (!r.asArray().at(0).asText().empty() || !r.asArray().at(1).asText().empty())
      state.SkipWithError("SetParamPlaneja failed");
  }
}

// The lower bound: the save's UPDATE, then the dependents and their copy.
void BM_SetParamPlaneja_BareStatements(benchmark::State& state) {
  auto c = dependentsServer().pool().acquire();
  int n = 0;
  for (auto _ : state) {
    {
      db::Connection::Transaction tx(*c);
      c->execute("UPDATE PARAMPLANEJA SET TXMENSCARDIA = :V WHERE CDFILIAL = '0001'",
                 {{"V", "Mensagem nua " + std::to_string(++n)}});
      tx.commit();
    }
    db::Connection::Transaction tx(*c);
    rules::resetDestinations(*c);
    rules::run(*c, {rules::dependentBranches("0001", "PARAMPLANEJA"), rules::dependentCopy("0001", "PARAMPLANEJA")});
    tx.commit();
  }
}

PacketPtr allGroups() {
  auto flags = std::make_shared<DataPacket>(*call(demoServer(), "PLA01900.rdmParamPla.GetParametros", {}).asPacket());
  for (Variant& v : flags->rows.at(0)) v = Variant("S");
  return flags;
}

void BM_ExpParam_AllGroupsToEveryBranch(benchmark::State& state) {
  const PacketPtr flags = allGroups();
  for (auto _ : state) {
    const Variant r = call(demoServer(), "PLA01900.rdmParamPla.ExpParam", {flags, "0001", "T", "POR"});
    if (!r.asText().empty()) state.SkipWithError(r.asText().c_str());
  }
}

void BM_ExpParam_BareStatements(benchmark::State& state) {
  std::vector<const rules::ExportGroup*> groups;
  for (const rules::ExportGroup& g : rules::exportGroups()) groups.push_back(&g);
  auto c = demoServer().pool().acquire();
  for (auto _ : state) {
    db::Connection::Transaction tx(*c);
    rules::resetDestinations(*c);
    rules::run(*c, {rules::allOtherBranches("0001")});
    rules::run(*c, rules::exportStatements(groups, "0001"));
    benchmark::DoNotOptimize(rules::destinationCodes(*c));
    // The central kitchens among the destinations pass it on to their dependents.
    for (const char* table : {"PARAMPLANEJA", "PARAMFILIAL"})
      for (const std::string& central : rules::defaultBranchesAmongDestinations(*c, table))
        rules::copyToDependents(*c, central, table);
    tx.commit();
  }
}

BENCHMARK(BM_SetParamPlaneja_5000Dependents)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SetParamPlaneja_BareStatements)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExpParam_AllGroupsToEveryBranch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExpParam_BareStatements)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
