// The screen on the large demo company over loopback HTTP: opening it
// (CriaParamPla to the end of the first activation) and entering page
// "Filial" for a branch, each beside the same server calls and local
// queries made alone (bare JSON-RPC posts and hand-written SQL), with the
// number of each.
//
// The large database is built once into PLAPARAM_BENCH_DB (default
// /tmp/plaparam-bench-large.db, shared with the server benchmarks).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "db/connection.h"
#include "forms/application.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host/context.h"
#include "net/net_connection.h"
#include "net/rpc_message.h"
#include "net/transport.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/http_server.h"
#include "shell/Cli_pla01900.h"

namespace {

using namespace pp;

const char* const kBranch = "2500";

struct Large {
  std::string path;
  std::unique_ptr<server::EmbeddedServer> embedded;
  std::unique_ptr<server::HttpServer> http;
  std::shared_ptr<db::Connection> suite;
};

Large& large() {
  static Large* l = [] {
    auto* s = new Large;
    const char* env = std::getenv("PLAPARAM_BENCH_DB");
    s->path = env ? env : (std::filesystem::temp_directory_path() / "plaparam-bench-large.db").string();
    s->embedded = std::make_unique<server::EmbeddedServer>(s->path, "bench-screen", 4);
    {
      auto lease = s->embedded->pool().acquire();
      if (lease->query("SELECT COUNT(*) AS N FROM FILIAL").rows[0][0].toString() == "0")
        server::seedDemo(*lease, server::DemoScale::large());
    }
    server::HttpServerOptions o;
    o.port = 0;
    s->http = std::make_unique<server::HttpServer>(s->embedded->service(), o);
    s->suite = db::Connection::open(s->path);
    return s;
  }();
  return *l;
}

// The host session of the screen: the HTTP server, operator ADMIN, the
// branch being processed and host module 43.
void session() {
  host::HostContext ctx;
  ctx.webUrl = "127.0.0.1";
  ctx.webPort = large().http->port();
  ctx.operador = "ADMIN";
  ctx.filiProc = kBranch;
  ctx.moduloAtiv = 43;
  ctx.database = large().suite;
  host::setContext(std::move(ctx));
}

void closeScreen(Application& app) {
  if (frmParamPla) Input::closeForm(*frmParamPla);
  app.processReleases();
}

std::size_t calls(const TfrmParamPla& f) {
  return f.netParamPla->callLog().size() + f.netCustProd->callLog().size();
}

// The methods the screen called, in order, for the benchmark's label.
std::string callNames(const TfrmParamPla& f) {
  std::string names;
  for (const TNetConnection* n : {f.netCustProd, f.netParamPla})
    for (const std::string& m : n->callLog()) names += (names.empty() ? "" : " ") + m;
  return names;
}

// --- lower bounds: the same calls and queries, alone

struct Bare {
  std::unique_ptr<net::Transport> paramPla, custProd;
  std::int64_t id = 1;
  Bare() {
    net::HttpOptions o;
    o.port = large().http->port();
    paramPla = net::makeHttpTransport(o);
    custProd = net::makeHttpTransport(o);
  }
  void call(net::Transport& t, const std::string& method, const std::vector<Variant>& args = {}) {
    const net::RpcResponse r = net::decodeResponse(t.post(net::encodeRequest(id++, method, VariantArray(args))));
    if (!r.ok) throw std::runtime_error(r.message);
    benchmark::DoNotOptimize(r);
  }
  void pla(const std::string& method, const std::vector<Variant>& args = {}) {
    call(*paramPla, "PLA01900.rdmParamPla." + method, args);
  }
};

void query(const std::string& sql, const char* param, const std::string& value) {
  benchmark::DoNotOptimize(large().suite->query(sql, {{param, Variant(value)}}));
}

const char* const kFilial =
    "SELECT CDFILIAL, NMFILIAL, IDCNTRRESC, COALESCE(CDFILCENTPME, CDFILIAL) AS CDFILCENTPME, IDFILCENTPME "
    "FROM FILIAL WHERE CDFILIAL = :P";
const char* const kNutriente = "SELECT CDNUTRIENTE, NMNUTRIENTE FROM NUTRIENTE WHERE CDNUTRIENTE = :P";

// --- opening the screen

void BM_OpenScreen(benchmark::State& state) {
  session();
  Application app;
  ScriptedServices services;
  std::size_t n = 0;
  for (auto _ : state) {
    CriaParamPla();
    state.PauseTiming();
    n = calls(*frmParamPla) + 2;  // and one connection check per server object
    state.SetLabel(callNames(*frmParamPla));
    closeScreen(app);
    state.ResumeTiming();
  }
  state.counters["server_calls"] = double(n);
  state.counters["local_queries"] = 13;
  host::setContext({});
}
BENCHMARK(BM_OpenScreen)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_OpenScreenCallsAlone(benchmark::State& state) {
  large();
  for (auto _ : state) {
    Bare b;
    b.call(*b.paramPla, net::kPingMethod, {Variant("PLA01900.rdmParamPla")});
    b.call(*b.custProd, net::kPingMethod, {Variant("Cus.rdmCustProd")});
    b.call(*b.custProd, "Cus.rdmCustProd.ListaTipoCusto");
    b.call(*b.custProd, "Cus.rdmCustProd.ListaTipoCusto");
    b.pla("GetParamGeral");
    query(kFilial, "P", kBranch);
    b.pla("GetServico", {Variant(kBranch), Variant("M")});
    for (const char* code : {"003", "002", "010", "004", "012", "011", "008", "007", "001", "005", "009", "006"})
      query(kNutriente, "P", code);
    b.pla("GetUtilRetiMere", {Variant(kBranch)});
  }
  state.counters["server_calls"] = 7;
  state.counters["local_queries"] = 13;
}
BENCHMARK(BM_OpenScreenCallsAlone)->UseRealTime()->Unit(benchmark::kMillisecond);

// --- entering page "Filial" for a branch: the code typed, then the focus
// moved into the tabs

void BM_EnterBranchPage(benchmark::State& state) {
  session();
  Application app;
  ScriptedServices services;
  CriaParamPla();
  TfrmParamPla& f = *frmParamPla;
  Input::selectTab(*f.pgcPadrao, *f.tshFilial);
  std::size_t n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Input::focus(*f.medCdFilial);  // entering the filter drops the branch data
    f.netParamPla->clearCallLog();
    f.netCustProd->clearCallLog();
    state.ResumeTiming();
    Input::replaceText(*f.medCdFilial, kBranch);
    if (!Input::focus(*f.dbeCdNutriente1)) state.SkipWithError("a filial não foi carregada");
    n = f.netParamPla->callLog().size();
    state.PauseTiming();
    state.SetLabel(callNames(f));
    state.ResumeTiming();
  }
  state.counters["server_calls"] = double(n);
  state.counters["local_queries"] = 7;
  closeScreen(app);
  host::setContext({});
}
BENCHMARK(BM_EnterBranchPage)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_EnterBranchPageCallsAlone(benchmark::State& state) {
  large();
  Bare b;
  b.call(*b.paramPla, net::kPingMethod, {Variant("PLA01900.rdmParamPla")});
  for (auto _ : state) {
    query("SELECT NMFILIAL FROM FILIAL WHERE CDFILIAL = :P", "P", kBranch);
    query("SELECT IDTODASFILI FROM OPERADOR WHERE CDOPERADOR = :P", "P", "ADMIN");
    query("SELECT CDFILCENTPME FROM FILIAL WHERE CDFILCENTPME = :P", "P", kBranch);
    query(kFilial, "P", kBranch);
    b.pla("GetServico", {Variant(kBranch), Variant("M")});
    b.pla("GetUtilRetiMere", {Variant(kBranch)});
    query(kFilial, "P", kBranch);
    b.pla("GetParamPlaneja", {Variant(kBranch), Variant("PT")});
    b.pla("getTipoReti", {Variant(0)});
    query(kNutriente, "P", "001");
    query(kNutriente, "P", "002");
    for (int twice = 0; twice < 2; ++twice) {
      b.pla("GetTipoOper", {Variant("S"), Variant("10")});
      b.pla("GetTipoOper", {Variant("E"), Variant("20")});
    }
    b.pla("GetMetaRISL", {Variant(kBranch)});
    b.pla("GetConsumo", {Variant(kBranch)});
  }
  state.counters["server_calls"] = 10;
  state.counters["local_queries"] = 7;
}
BENCHMARK(BM_EnterBranchPageCallsAlone)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
