// The screen on the large demo company over loopback HTTP: opening it
// (CriaParamPla to the end of the first activation) and entering page
// "Filial" for a branch, each beside its lower bound: the same server calls
// and local queries made alone (bare JSON-RPC posts and the suite's SQL
// texts run directly). Each benchmark alternates the two, iteration by
// iteration (the screen first in even iterations, the lower bound first in
// odd ones), so both see the same machine; "x_alone" is the ratio of the
// two totals and "le_x_alone" its goal (see bench/README.md). Before
// timing, the lower bound's calls and statements, with their arguments and
// parameters, are compared with what the screen asked of the server (its
// connections' call logs) and of the database (every statement the suite
// connection ran): a lower bound that does other work is an error.
//
// The large database is built once into PLAPARAM_BENCH_DB (default
// /tmp/plaparam-bench-large.db, shared with the server benchmarks).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/json_codec.h"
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

// The server calls (method names with their arguments, as the connections'
// call logs hold them) and the statements (their SQL texts with their
// parameters) of one step, in a canonical order so that the screen's and
// the lower bound's can be compared.
struct Work {
  std::vector<std::string> calls;
  std::vector<std::string> statements;
  // Values the screen read that its calls and queries pass on (group codes
  // of the general record, the branch's cost type).
  std::vector<std::string> values;
  // The operator, module and tab the screen's calls declared, as its
  // connection declares them after the step (the connection does not note
  // them per call; these steps only read).
  net::RpcSession session;
  void sort() {
    std::sort(calls.begin(), calls.end());
    std::sort(statements.begin(), statements.end());
  }
  bool operator==(const Work& o) const { return calls == o.calls && statements == o.statements; }
};

// A call as the comparison sees it: "Method(arg, arg)", each argument as
// the connection's call log writes it (lists and packets as JSON).
std::string callText(const std::string& method, const std::vector<std::string>& args) {
  std::string out = method + "(";
  for (std::size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + args[i];
  return out + ")";
}

std::string argumentText(const Variant& a) {
  return a.kind() == Variant::Kind::Array || a.isPacket() ? variantToJson(a).dump() : a.toString();
}

// A statement as the comparison sees it: its text, then its parameters.
std::string statementText(const std::string& sql, const db::Params& params) {
  std::string out = sql + "\n  {";
  for (std::size_t i = 0; i < params.size(); ++i)
    out += (i ? ", " : "") + params[i].first + "=" + argumentText(params[i].second);
  return out + "}";
}

// Records every statement the suite database runs while alive.
class StatementLog {
 public:
  explicit StatementLog(std::vector<std::string>& into) {
    large().suite->setStatementObserver(
        [&into](const std::string& sql, const db::Params& params) { into.push_back(statementText(sql, params)); });
  }
  ~StatementLog() { large().suite->setStatementObserver({}); }
  StatementLog(const StatementLog&) = delete;
  StatementLog& operator=(const StatementLog&) = delete;
};

void addCalls(Work& w, const TfrmParamPla& f) {
  for (const TNetConnection* n : {f.netParamPla, f.netCustProd})
    for (std::size_t i = 0; i < n->callLog().size(); ++i)
      w.calls.push_back(callText(n->callLog()[i], n->callArguments()[i]));
}

// A connection checks that the server answers for its object when it
// connects (one rpc.ping); the call logs hold only the methods called.
void addConnectionChecks(Work& w, std::initializer_list<const char*> objects) {
  for (const char* object : objects) w.calls.push_back(callText(net::kPingMethod, {object}));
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

double seconds(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Times the screen's step and its lower bound alternately, the screen
// first in even iterations; the benchmark's own time is the screen's.
// `prepare` runs untimed before the screen's step, `finish` after it.
struct Pair {
  std::function<void()> prepare, screen, finish, alone;
};

void alternate(benchmark::State& state, const Pair& p, double goal) {
  double screen = 0, alone = 0;
  bool screenFirst = true;
  for (auto _ : state) {
    if (!screenFirst) alone += seconds(p.alone);
    if (p.prepare) p.prepare();
    const double s = seconds(p.screen);
    if (p.finish) p.finish();
    if (screenFirst) alone += seconds(p.alone);
    screen += s;
    state.SetIterationTime(s);
    screenFirst = !screenFirst;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["screen_ms"] = screen / n * 1e3;
  state.counters["alone_ms"] = alone / n * 1e3;
  state.counters["x_alone"] = screen / alone;
  if (goal > 0) state.counters["le_x_alone"] = goal;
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
  net::RpcSession session;  // what each call declares; pings declare nothing
  void post(net::Transport& t, const std::string& method, const std::vector<Variant>& args,
            const net::RpcSession& declared = {}) {
    const net::RpcResponse r =
        net::decodeResponse(t.post(net::encodeRequest(id++, method, VariantArray(args), declared)));
    if (!r.ok) throw std::runtime_error(r.message);
    benchmark::DoNotOptimize(r);
  }
  void ping(net::Transport& t, const char* object) {
    post(t, net::kPingMethod, {Variant(object)});
    if (log) log->calls.push_back(callText(net::kPingMethod, {object}));
  }
  void call(net::Transport& t, const char* object, const std::string& method, const std::vector<Variant>& args) {
    post(t, std::string(object) + "." + method, args, session);
    if (!log) return;
    std::vector<std::string> sent;
    for (const Variant& a : args) sent.push_back(argumentText(a));
    log->calls.push_back(callText(method, sent));
  }
  void pla(const std::string& method, const std::vector<Variant>& args = {}) {
    call(*paramPla, "PLA01900.rdmParamPla", method, args);
  }
  void cus(const std::string& method, const std::vector<Variant>& args = {}) {
    call(*custProd, "Cus.rdmCustProd", method, args);
  }
  void query(const std::string& sql, const db::Params& params) {
    if (log) log->statements.push_back(statementText(sql, params));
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

// `todas`: the flag as the screen sets it ("N" when it checks a code, ""
// when it loads the branch the filter names).
void qryFilial(Bare& b, const char* todas = "N") {
  b.query(kQryFilial, {{"P_CDFILIAL", Variant(kBranch)}, {"P_TCDFILIAL", Variant(todas)}});
}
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
  w.session = frmParamPla->netParamPla->session();
  closeScreen(app);
  host::setContext({});
  return w;
}

// The lower bound's work, noted once and compared with the screen's.
bool openAloneMatches(benchmark::State& state, const Work& screen) {
  Work alone;
  Bare b;
  b.session = screen.session;
  b.log = &alone;
  openAlone(b, screen.values);
  setCounters(state, alone);
  return sameWork(state, screen, alone);
}

void BM_OpenScreen(benchmark::State& state) {
  const Work work = screenOpenWork();
  if (!openAloneMatches(state, work)) return;
  session();
  Application app;
  ScriptedServices services;
  Pair p;
  p.screen = [] { CriaParamPla(); };
  p.finish = [&app] { closeScreen(app); };
  p.alone = [&work] {
    Bare b;  // the screen connects anew each time it opens
    b.session = work.session;
    openAlone(b, work.values);
  };
  alternate(state, p, 1.3);
  state.SetLabel(describe(work).substr(0, describe(work).find(';')));
  host::setContext({});
}
BENCHMARK(BM_OpenScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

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
  w.session = page.f->netParamPla->session();
  return w;
}

// `custo`: the language, then the cost types of the branch (purchase needs,
// menu cost limits) whose index names the screen reads.
void branchAlone(Bare& b, const std::vector<std::string>& custo) {
  b.query("SELECT NMFILIAL FROM FILIAL WHERE CDFILIAL = :P_CDFILIAL", {{"P_CDFILIAL", Variant(kBranch)}});
  b.query("SELECT IDTODASFILI FROM OPERADOR WHERE CDOPERADOR = :P_CDOPERADOR", {{"P_CDOPERADOR", Variant("ADMIN")}});
  b.query(kQryCentral, {{"P_CDCENTRAL", Variant(kBranch)}});
  qryFilial(b, "");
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

void BM_EnterBranchPage(benchmark::State& state) {
  const Work screen = screenBranchWork();
  Bare b;
  b.session = screen.session;
  b.post(*b.paramPla, net::kPingMethod, {Variant("PLA01900.rdmParamPla")});  // connected before, as the screen is
  Work alone;
  b.log = &alone;
  branchAlone(b, screen.values);
  b.log = nullptr;
  setCounters(state, alone);
  if (!sameWork(state, screen, alone)) return;
  BranchPage page;
  Pair p;
  p.prepare = [&page] { page.prepare(); };
  p.screen = [&page, &state] {
    if (!page.enter()) state.SkipWithError("a filial não foi carregada");
  };
  p.alone = [&b, &screen] { branchAlone(b, screen.values); };
  alternate(state, p, 0);
  state.SetLabel(describe(screen).substr(0, describe(screen).find(';')));
}
BENCHMARK(BM_EnterBranchPage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
