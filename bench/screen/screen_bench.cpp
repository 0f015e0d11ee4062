// The screen on the large demo company over loopback HTTP: opening it
// (CriaParamPla to the end of the first activation) and entering page
// "Filial" for a branch, each beside the same server calls and local
// queries made alone (bare JSON-RPC posts and the suite's SQL texts run
// directly), with the number of each. Before timing, the lower bound's
// calls and statements are compared with what the screen asked of the
// server (its connections' call logs) and of the database (every statement
// the suite connection ran): a lower bound that does other work is an error.
//
// The large database is built once into PLAPARAM_BENCH_DB (default
// /tmp/plaparam-bench-large.db, shared with the server benchmarks).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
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
#include "host/net_connection.h"
#include "module/tela_param_pla.h"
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

// --- what a step asks of the server and of the suite database

// The server calls (method names, as the connections' call logs hold them)
// and the statements (their SQL texts) of one step, in a canonical order so
// that the screen's and the lower bound's can be compared.
struct Work {
  std::vector<std::string> calls;
  std::vector<std::string> statements;
  // Values the screen read that its calls and queries pass on (group codes
  // of the general record, the branch's cost type).
  std::vector<std::string> values;
  void sort() {
    std::sort(calls.begin(), calls.end());
    std::sort(statements.begin(), statements.end());
  }
  bool operator==(const Work& o) const { return calls == o.calls && statements == o.statements; }
};

// Records every statement the suite database runs while alive.
class StatementLog {
 public:
  explicit StatementLog(std::vector<std::string>& into) {
    large().suite->setStatementObserver([&into](const std::string& sql) { into.push_back(sql); });
  }
  ~StatementLog() { large().suite->setStatementObserver({}); }
  StatementLog(const StatementLog&) = delete;
  StatementLog& operator=(const StatementLog&) = delete;
};

void addCalls(Work& w, const TfrmParamPla& f) {
  for (const TNetConnection* n : {f.netParamPla, f.netCustProd})
    for (const std::string& m : n->callLog()) w.calls.push_back(m);
}

// A connection checks that the server answers for its object when it
// connects (one rpc.ping); the call logs hold only the methods called.
void addConnectionChecks(Work& w, std::initializer_list<const char*> objects) {
  for (const char* object : objects) w.calls.push_back(std::string(net::kPingMethod) + " " + object);
}

std::string describe(const Work& w) {
  std::string out = std::to_string(w.calls.size()) + " chamadas:";
  for (const std::string& c : w.calls) out += " " + c;
  out += "; " + std::to_string(w.statements.size()) + " consultas:";
  for (const std::string& s : w.statements) {
    std::string flat = s;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    out += "\n    " + flat;
  }
  return out;
}

void setCounters(benchmark::State& state, const Work& w) {
  state.counters["server_calls"] = double(w.calls.size());
  state.counters["local_queries"] = double(w.statements.size());
}

// The lower bound's work must be the screen's, call for call and statement
// for statement; otherwise the comparison means nothing.
bool sameWork(benchmark::State& state, Work screen, Work alone) {
  screen.sort();
  alone.sort();
  if (screen == alone) return true;
  std::fprintf(stderr, "O limite inferior não faz o trabalho da tela.\n  tela:  %s\n  sozinho: %s\n",
               describe(screen).c_str(), describe(alone).c_str());
  state.SkipWithError("o limite inferior não faz as mesmas chamadas e consultas que a tela");
  return false;
}

// --- lower bounds: the same calls and statements, alone

struct Bare {
  std::unique_ptr<net::Transport> paramPla, custProd;
  std::int64_t id = 1;
  Work* log = nullptr;  // when set, what is called and run is noted
  Bare() {
    net::HttpOptions o;
    o.port = large().http->port();
    paramPla = net::makeHttpTransport(o);
    custProd = net::makeHttpTransport(o);
  }
  void post(net::Transport& t, const std::string& method, const std::vector<Variant>& args) {
    const net::RpcResponse r = net::decodeResponse(t.post(net::encodeRequest(id++, method, VariantArray(args))));
    if (!r.ok) throw std::runtime_error(r.message);
    benchmark::DoNotOptimize(r);
  }
  void ping(net::Transport& t, const char* object) {
    post(t, net::kPingMethod, {Variant(object)});
    if (log) log->calls.push_back(std::string(net::kPingMethod) + " " + object);
  }
  void call(net::Transport& t, const char* object, const std::string& method, const std::vector<Variant>& args) {
    post(t, std::string(object) + "." + method, args);
    if (log) log->calls.push_back(method);
  }
  void pla(const std::string& method, const std::vector<Variant>& args = {}) {
    call(*paramPla, "PLA01900.rdmParamPla", method, args);
  }
  void cus(const std::string& method, const std::vector<Variant>& args = {}) {
    call(*custProd, "Cus.rdmCustProd", method, args);
  }
  void query(const std::string& sql, const db::Params& params) {
    if (log) log->statements.push_back(sql);
    benchmark::DoNotOptimize(large().suite->query(sql, params));
  }
};

// The suite's texts of the screen's lookup queries, as the suite database
// runs them.
const char* const kQryFilial =
    "SELECT CDFILIAL, NMFILIAL, IDCNTRRESC, NVL(CDFILCENTPME, CDFILIAL) CDFILCENTPME, IDFILCENTPME\n"
    "FROM FILIAL\n"
    "WHERE (CDFILIAL = :P_CDFILIAL OR :P_TCDFILIAL = 'T')\n"
    "ORDER BY CDFILIAL";
const char* const kQryGrupOper =
    "SELECT CDGRUPOPER, DSGRUPOPER\n"
    "FROM GRUPOPER\n"
    "WHERE (CDGRUPOPER = :P_CDGRUPOPER OR :P_TCDGRUPOPER = 'T')\n"
    "ORDER BY CDGRUPOPER";
const char* const kQryCentral = "SELECT CDFILCENTPME\nFROM FILIAL\nWHERE CDFILCENTPME = :P_CDCENTRAL";
const char* const kQryNutriente =
    "SELECT CDNUTRIENTE, NMNUTRIENTE\n"
    "FROM NUTRIENTE\n"
    "WHERE (CDNUTRIENTE = :P_CDNUTRIENTE OR :P_TCDNUTRIENTE = 'T')\n"
    "ORDER BY CDNUTRIENTE";

void qryFilial(Bare& b) { b.query(kQryFilial, {{"P_CDFILIAL", Variant(kBranch)}, {"P_TCDFILIAL", Variant("N")}}); }
void qryNutriente(Bare& b, const char* code) {
  b.query(kQryNutriente, {{"P_CDNUTRIENTE", Variant(code)}, {"P_TCDNUTRIENTE", Variant("N")}});
}

// --- opening the screen

Work openWork(const TfrmParamPla& f, std::vector<std::string> statements) {
  Work w;
  addConnectionChecks(w, {"PLA01900.rdmParamPla", "Cus.rdmCustProd"});  // both connect in FormCreate
  addCalls(w, f);
  w.statements = std::move(statements);
  return w;
}

const char* const kGroupFields[] = {"CDGROPERRESE", "CDGROPERREEX", "CDGROPERREPA"};

// `groups`: the operator groups of the general record, whose names the
// screen shows.
void openAlone(Bare& b, const std::vector<std::string>& groups) {
  b.ping(*b.paramPla, "PLA01900.rdmParamPla");
  b.ping(*b.custProd, "Cus.rdmCustProd");
  b.cus("ListaTipoCusto");
  b.cus("ListaTipoCusto");
  b.pla("GetParamGeral");
  for (const std::string& group : groups)
    b.query(kQryGrupOper, {{"P_CDGRUPOPER", Variant(group)}, {"P_TCDGRUPOPER", Variant("")}});
  qryFilial(b);
  b.pla("GetServico", {Variant(kBranch), Variant("M")});
  for (const char* code : {"003", "002", "010", "004", "012", "011", "008", "007", "001", "005", "009", "006"})
    qryNutriente(b, code);
  b.pla("GetUtilRetiMere", {Variant(kBranch)});
}

// What opening the screen asks, seen once outside any timing.
Work screenOpenWork() {
  session();
  Application app;
  ScriptedServices services;
  std::vector<std::string> statements;
  Work w;
  {
    StatementLog log(statements);
    CriaParamPla();
  }
  w = openWork(*frmParamPla, std::move(statements));
  for (const char* field : kGroupFields) w.values.push_back(frmParamPla->cdsParamGeral->fieldByName(field).asString());
  closeScreen(app);
  host::setContext({});
  return w;
}

void BM_OpenScreen(benchmark::State& state) {
  const Work work = screenOpenWork();
  session();
  Application app;
  ScriptedServices services;
  for (auto _ : state) {
    CriaParamPla();
    state.PauseTiming();
    closeScreen(app);
    state.ResumeTiming();
  }
  setCounters(state, work);
  state.SetLabel(describe(work).substr(0, describe(work).find(';')));
  host::setContext({});
}
BENCHMARK(BM_OpenScreen)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_OpenScreenCallsAlone(benchmark::State& state) {
  const Work screen = screenOpenWork();
  Work alone;
  {
    Bare b;
    b.log = &alone;
    openAlone(b, screen.values);
  }
  if (!sameWork(state, screen, alone)) return;
  for (auto _ : state) {
    Bare b;  // the screen connects anew each time it opens
    openAlone(b, screen.values);
  }
  setCounters(state, alone);
}
BENCHMARK(BM_OpenScreenCallsAlone)->UseRealTime()->Unit(benchmark::kMillisecond);

// --- entering page "Filial" for a branch: the code typed, then the focus
// moved into the tabs

struct BranchPage {
  Application app;
  ScriptedServices services;
  TfrmParamPla* f = nullptr;
  BranchPage() {
    session();
    CriaParamPla();
    f = frmParamPla;
    Input::selectTab(*f->pgcPadrao, *f->tshFilial);
  }
  ~BranchPage() {
    closeScreen(app);
    host::setContext({});
  }
  // Entering the filter drops the branch data; the logs start afresh.
  void prepare() {
    Input::focus(*f->medCdFilial);
    f->netParamPla->clearCallLog();
    f->netCustProd->clearCallLog();
  }
  bool enter() {
    Input::replaceText(*f->medCdFilial, kBranch);
    return Input::focus(*f->dbeCdNutriente1);
  }
};

Work screenBranchWork() {
  BranchPage page;
  page.prepare();
  Work w;
  {
    StatementLog log(w.statements);
    if (!page.enter()) throw std::runtime_error("a filial não foi carregada");
  }
  addCalls(w, *page.f);
  const ClientDataSet& limites = *page.f->cdsCustMaxMinCard;
  w.values.push_back(page.f->stIdioma);
  w.values.push_back(page.f->cdsParamPlaneja->fieldByName("CDTPCUSTCMP").asString());
  w.values.push_back(limites.isEmpty() ? std::string() : limites.fieldByName("CDTIPOCUSTODESC").asString());
  return w;
}

void BM_EnterBranchPage(benchmark::State& state) {
  const Work work = screenBranchWork();
  BranchPage page;
  for (auto _ : state) {
    state.PauseTiming();
    page.prepare();
    state.ResumeTiming();
    if (!page.enter()) state.SkipWithError("a filial não foi carregada");
  }
  setCounters(state, work);
  state.SetLabel(describe(work).substr(0, describe(work).find(';')));
}
BENCHMARK(BM_EnterBranchPage)->UseRealTime()->Unit(benchmark::kMillisecond);

// `custo`: the language, then the cost types of the branch (purchase needs,
// menu cost limits) whose index names the screen reads.
void branchAlone(Bare& b, const std::vector<std::string>& custo) {
  b.query("SELECT NMFILIAL FROM FILIAL WHERE CDFILIAL = :P_CDFILIAL", {{"P_CDFILIAL", Variant(kBranch)}});
  b.query("SELECT IDTODASFILI FROM OPERADOR WHERE CDOPERADOR = :P_CDOPERADOR", {{"P_CDOPERADOR", Variant("ADMIN")}});
  b.query(kQryCentral, {{"P_CDCENTRAL", Variant(kBranch)}});
  qryFilial(b);
  b.pla("GetServico", {Variant(kBranch), Variant("M")});
  b.pla("GetUtilRetiMere", {Variant(kBranch)});
  qryFilial(b);
  b.pla("GetParamPlaneja", {Variant(kBranch), Variant("PT")});
  for (std::size_t i = 1; i < custo.size(); ++i)
    if (!custo[i].empty()) b.pla("GetCustoIndice", {Variant(custo[i]), Variant(custo[0])});
  b.pla("getTipoReti", {Variant(0)});
  qryNutriente(b, "001");
  qryNutriente(b, "002");
  for (int twice = 0; twice < 2; ++twice) {
    b.pla("GetTipoOper", {Variant("S"), Variant("10")});
    b.pla("GetTipoOper", {Variant("E"), Variant("20")});
  }
  b.pla("GetMetaRISL", {Variant(kBranch)});
  b.pla("GetConsumo", {Variant(kBranch)});
}

void BM_EnterBranchPageCallsAlone(benchmark::State& state) {
  const Work screen = screenBranchWork();
  Bare b;
  b.post(*b.paramPla, net::kPingMethod, {Variant("PLA01900.rdmParamPla")});  // connected before, as the screen is
  Work alone;
  b.log = &alone;
  branchAlone(b, screen.values);
  b.log = nullptr;
  if (!sameWork(state, screen, alone)) return;
  for (auto _ : state) branchAlone(b, screen.values);
  setCounters(state, alone);
}
BENCHMARK(BM_EnterBranchPageCallsAlone)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
