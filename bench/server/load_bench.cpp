// The server under many clients at once, each side beside its lower bound in
// the same run:
// - small reads (GetDiretorio) of 8 kept-alive clients on SQLite, beside the
//   bare echo server with the same daemon options (alternate rounds);
// - the small reads' latency while two of the 8 clients read long lists
//   (GetNDPCAL on the large demo), beside the small reads alone;
// - GetNDPCAL over HTTP on PostgreSQL beside the same SQL, prepared, read
//   through libpq (alternate calls);
// - save cycles (read a branch record, save it) and branch reads of 8
//   clients through 1, 2 and 4 server processes on one PostgreSQL database.
//
// PLAPARAM_BENCH_SERVER_CPUS and PLAPARAM_BENCH_CLIENT_CPUS ("0-3", "4,6")
// pin the servers' threads (and server processes) and the clients' to
// disjoint cores. PostgreSQL: PLAPARAM_BENCH_PG (a connection string), or a
// schema "plaparam_bench" on the cluster of PLAPARAM_TEST_PG; the large demo
// is seeded there once. SQLite: PLAPARAM_BENCH_DB as in server_bench.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "db/connection.h"
#include "echo_server.h"
#include "net/rpc_message.h"
#include "net/transport.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/http_server.h"

extern char** environ;

namespace {

using namespace pp;
using Clock = std::chrono::steady_clock;

// ---- cores -------------------------------------------------------------------

bool cpusOf(const char* variable, cpu_set_t& set) {
  const char* text = std::getenv(variable);
  if (!text || !*text) return false;
  CPU_ZERO(&set);
  const std::string s = text;
  std::size_t at = 0;
  while (at < s.size()) {
    std::size_t end = s.find(',', at);
    if (end == std::string::npos) end = s.size();
    const std::string part = s.substr(at, end - at);
    const std::size_t dash = part.find('-');
    const int from = std::stoi(part.substr(0, dash));
    const int to = dash == std::string::npos ? from : std::stoi(part.substr(dash + 1));
    for (int c = from; c <= to; ++c) CPU_SET(c, &set);
    at = end + 1;
  }
  return true;
}

void pinThisThread(const char* variable) {
  cpu_set_t set;
  if (cpusOf(variable, set)) pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

// ---- databases -----------------------------------------------------------------

server::EmbeddedServer& demoServer(const std::string& target, const char* name, const server::DemoScale& scale) {
  auto* e = new server::EmbeddedServer(target, name, 4);
  auto lease = e->pool().acquire();
  if (lease->query("SELECT COUNT(*) AS N FROM FILIAL").rows[0][0].toString() == "0") server::seedDemo(*lease, scale);
  return *e;
}

server::EmbeddedServer& smallSqlite() {
  static server::EmbeddedServer& s = [&]() -> server::EmbeddedServer& {
    const auto path = std::filesystem::temp_directory_path() / "plaparam-load-bench-small.db";
    std::filesystem::remove(path);
    return demoServer(path.string(), "load-small", server::DemoScale::small());
  }();
  return s;
}

server::EmbeddedServer& largeSqlite() {
  static server::EmbeddedServer& s = [&]() -> server::EmbeddedServer& {
    const char* env = std::getenv("PLAPARAM_BENCH_DB");
    const std::string path = env ? env : (std::filesystem::temp_directory_path() / "plaparam-bench-large.db").string();
    return demoServer(path, "load-large", server::DemoScale::large());
  }();
  return s;
}

std::string postgresTarget() {
  if (const char* pg = std::getenv("PLAPARAM_BENCH_PG"); pg && *pg) return pg;
  const char* cluster = std::getenv("PLAPARAM_TEST_PG");
  if (!cluster || !*cluster) return {};
  db::Connection::open(cluster)->execute("CREATE SCHEMA IF NOT EXISTS plaparam_bench");
  return std::string(cluster) + " options='-csearch_path=plaparam_bench'";
}

server::EmbeddedServer* largePostgres() {
  static server::EmbeddedServer* s = [] {
    const std::string target = postgresTarget();
    return target.empty() ? nullptr : &demoServer(target, "load-large-pg", server::DemoScale::large());
  }();
  return s;
}

// ---- clients -------------------------------------------------------------------

// The product server's defaults, on any free port.
server::HttpServerOptions anyPort() {
  server::HttpServerOptions o;
  o.port = 0;
  return o;
}

net::HttpOptions at(int port) {
  net::HttpOptions o;
  o.port = port;
  return o;
}

const std::string kSmallRead = net::encodeRequest(1, "PLA01900.rdmParamPla.GetDiretorio", {"PLA05100"});
const std::string kLongRead = net::encodeRequest(1, "PLA01900.rdmParamPla.GetNDPCAL", {});

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

struct Round {
  double seconds = 0;
  std::vector<double> latencies;  // of the measured clients' calls, in seconds
};

// `measured` clients post `body` `calls` times each over connections of
// their own, kept alive, to `port`; `long` more clients post `longBody`
// meanwhile, until the measured ones are done.
Round runClients(int port, int measured, const std::string& body, int calls, int longClients = 0,
                 const std::string& longBody = {}) {
  std::atomic<int> ready = 0;
  std::atomic<bool> go = false, done = false;
  std::vector<std::vector<double>> latencies(static_cast<std::size_t>(measured));
  std::vector<std::thread> threads;
  const int all = measured + longClients;
  for (int i = 0; i < all; ++i)
    threads.emplace_back([&, i] {
      pinThisThread("PLAPARAM_BENCH_CLIENT_CPUS");
      auto t = net::makeHttpTransport(at(port));
      t->post(i < measured ? body : longBody);  // the connection is open before the clock starts
      ++ready;
      while (!go) std::this_thread::yield();
      if (i >= measured) {
        while (!done) t->post(longBody);
        return;
      }
      auto& mine = latencies[static_cast<std::size_t>(i)];
      mine.reserve(static_cast<std::size_t>(calls));
      for (int n = 0; n < calls; ++n) {
        const auto t0 = Clock::now();
        t->post(body);
        mine.push_back(since(t0));
      }
    });
  while (ready < all) std::this_thread::yield();
  const auto t0 = Clock::now();
  go = true;
  for (int i = 0; i < measured; ++i) threads[static_cast<std::size_t>(i)].join();
  Round r;
  r.seconds = since(t0);
  done = true;
  for (std::size_t i = static_cast<std::size_t>(measured); i < threads.size(); ++i) threads[i].join();
  for (const auto& l : latencies) r.latencies.insert(r.latencies.end(), l.begin(), l.end());
  return r;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// ---- small reads and their latency -------------------------------------------------

constexpr int kClients = 8;

// Calls per second of 8 clients reading GetDiretorio, beside the echo of the
// same request in alternate rounds; "x_echo" is the median over the pairs of
// rounds of the server's throughput over the echo's.
void BM_SmallReadsEightClientsBesideEcho(benchmark::State& state) {
  bench::EchoServer echo;
  server::HttpServer http(smallSqlite().service(), anyPort());
  constexpr int calls = 1000;
  double server = 0, bare = 0;
  std::vector<double> ratios;
  for (auto _ : state) {
    const double s = runClients(http.port(), kClients, kSmallRead, calls).seconds;
    const double e = runClients(echo.port(), kClients, kSmallRead, calls).seconds;
    server += s;
    bare += e;
    ratios.push_back(e / s);
  }
  const double total = static_cast<double>(state.iterations()) * kClients * calls;
  state.counters["server_calls_s"] = total / server;
  state.counters["echo_calls_s"] = total / bare;
  state.counters["x_echo"] = percentile(ratios, 0.5);  // a throughput ratio: higher is better
  state.counters["ge_x_echo"] = 0.85;
}
BENCHMARK(BM_SmallReadsEightClientsBesideEcho)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The small reads' latency: 6 clients read GetDiretorio while 2 read
// GetNDPCAL (5,075 rows) without pause, on the large demo; then 8 clients
// read GetDiretorio alone. "x_p50" is the mix's p99 over its own p50;
// "x_alone" its p99 over the p50 of the small reads alone; the echo's
// latency under the same mix is the floor.
void BM_SmallReadLatencyBesideLongReads(benchmark::State& state) {
  bench::EchoServer echo;
  server::HttpServer http(largeSqlite().service(), anyPort());
  constexpr int calls = 300;
  std::vector<double> mix, alone, echoMix;
  for (auto _ : state) {
    const Round m = runClients(http.port(), kClients - 2, kSmallRead, calls, 2, kLongRead);
    mix.insert(mix.end(), m.latencies.begin(), m.latencies.end());
    const Round a = runClients(http.port(), kClients, kSmallRead, calls);
    alone.insert(alone.end(), a.latencies.begin(), a.latencies.end());
    const Round e = runClients(echo.port(), kClients - 2, kSmallRead, calls, 2, kLongRead);
    echoMix.insert(echoMix.end(), e.latencies.begin(), e.latencies.end());
  }
  const double p50 = percentile(mix, 0.5), p99 = percentile(mix, 0.99), p50Alone = percentile(alone, 0.5);
  state.counters["mix_p50_ms"] = p50 * 1e3;
  state.counters["mix_p99_ms"] = p99 * 1e3;
  state.counters["alone_p50_ms"] = p50Alone * 1e3;
  state.counters["alone_p99_ms"] = percentile(alone, 0.99) * 1e3;
  state.counters["echo_p99_ms"] = percentile(echoMix, 0.99) * 1e3;
  state.counters["x_p50"] = p99 / p50;
  state.counters["le_x_p50"] = 3.0;
  state.counters["x_alone"] = p99 / p50Alone;
}
BENCHMARK(BM_SmallReadLatencyBesideLongReads)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(4);

// ---- GetNDPCAL on PostgreSQL beside libpq ------------------------------------------

// The SQL texts the method runs, as the server's connection is given them.
std::vector<std::string> statementsOf(const std::string& target, const std::string& method) {
  auto c = db::Connection::open(target);
  std::vector<std::string> seen;
  c->setStatementObserver([&](const std::string& sql, const db::Params&) { seen.push_back(sql); });
  server::CallContext ctx{*c};
  VariantArray args;
  largePostgres()->service().registry().find(method)->run(ctx, args);
  return seen;
}

void BM_GetNDPCALPostgresBesideLibpq(benchmark::State& state) {
  server::EmbeddedServer* pg = largePostgres();
  if (!pg) return state.SkipWithError("no PostgreSQL (PLAPARAM_BENCH_PG or PLAPARAM_TEST_PG)");
  const std::vector<std::string> sql = statementsOf(pg->pool().target(), "PLA01900.rdmParamPla.GetNDPCAL");
  if (sql.size() != 1) return state.SkipWithError("GetNDPCAL runs other than one statement");
  PGconn* bare = PQconnectdb(pg->pool().target().c_str());
  PQclear(PQprepare(bare, "ndpcal", sql[0].c_str(), 0, nullptr));
  server::HttpServer http(pg->service(), anyPort());
  auto client = net::makeHttpTransport(at(http.port()));
  double server = 0, libpq = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(client->post(kLongRead));
    server += since(t0);
    t0 = Clock::now();
    PGresult* r = PQexecPrepared(bare, "ndpcal", 0, nullptr, nullptr, nullptr, 0);
    std::size_t bytes = 0;
    rows = static_cast<std::size_t>(PQntuples(r));
    for (int i = 0; i < PQntuples(r); ++i)
      for (int c = 0; c < PQnfields(r); ++c) bytes += static_cast<std::size_t>(PQgetlength(r, i, c));
    benchmark::DoNotOptimize(bytes);
    PQclear(r);
    libpq += since(t0);
  }
  PQfinish(bare);
  const double n = static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["http_ms"] = server / n * 1e3;
  state.counters["libpq_ms"] = libpq / n * 1e3;
  state.counters["x_libpq"] = server / libpq;
  state.counters["le_x_libpq"] = 1.15;
}
BENCHMARK(BM_GetNDPCALPostgresBesideLibpq)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// ---- several servers on one PostgreSQL database ------------------------------------

// A plaparam-server process on `target`, stopped (SIGTERM) at the end.
class ServerRun {
 public:
  explicit ServerRun(const std::string& target) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    posix_spawn_file_actions_addclose(&files, out[0]);
    std::vector<std::string> args{PLAPARAM_SERVER_EXE, "--db",        target, "--listen",
                                  "127.0.0.1:0",       "--log-level", "warn"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, PLAPARAM_SERVER_EXE, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(out[1]);
    if (failed) throw std::runtime_error("plaparam-server did not start");
    // "plaparam-server: pronto em http://127.0.0.1:PORT/rpc ..."
    std::string line;
    char ch;
    while (line.find("/rpc") == std::string::npos && read(out[0], &ch, 1) == 1) line += ch;
    close(out[0]);
    const std::size_t colon = line.rfind(':', line.find("/rpc"));
    port_ = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
    if (port_ == 0) throw std::runtime_error("plaparam-server did not become ready");
  }
  ~ServerRun() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  ServerRun(const ServerRun&) = delete;
  ServerRun& operator=(const ServerRun&) = delete;
  int port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

Variant rpc(net::Transport& t, const std::string& method, const VariantArray& args) {
  const net::RpcResponse r = net::decodeResponse(t.post(net::encodeRequest(1, method, args)));
  if (!r.ok) throw std::runtime_error(method + ": " + r.message);
  return r.value;
}

// One save cycle of a screen: the branch record read, its daily message
// changed and saved.
void saveCycle(net::Transport& t, const std::string& branch, int n) {
  const PacketPtr record = rpc(t, "PLA01900.rdmParamPla.GetParamPlaneja", {branch, "POR"}).asArray().at(0).asPacket();
  auto delta = std::make_shared<DataPacket>();
  delta->fields = record->fields;
  delta->isDelta = true;
  Row current = record->rows.at(0);
  current.at(static_cast<std::size_t>(record->fieldIndex("TXMENSCARDIA"))) = Variant("Carga " + std::to_string(n));
  delta->changes.push_back({ChangeKind::Modified, record->rows.at(0), current});
  const Variant saved = rpc(t, "PLA01900.rdmParamPla.SetParamPlaneja", {delta});
  if (saved.asArray().at(0).asText() != "") throw std::runtime_error(saved.asArray().at(0).asText());
}

// Branches that neither take from a default branch nor give to one.
std::vector<std::string> standaloneBranches(db::Connection& c, std::size_t count) {
  std::vector<std::string> out;
  for (const Row& r : c.query("SELECT CDFILIAL FROM FILIAL WHERE CDFILIPADR IS NULL AND IDCNTRRESC = 'N' AND "
                              "CDFILIAL NOT IN (SELECT CDFILIPADR FROM FILIAL WHERE CDFILIPADR IS NOT NULL) "
                              "ORDER BY CDFILIAL")
                          .rows)
    if (out.size() < count) out.push_back(r[0].toString());
  return out;
}

// `calls` per second of 8 clients, each on a branch of its own, spread over
// `servers` processes; a call is one round (the first one opens the
// connection before the clock starts).
void throughServers(benchmark::State& state, const std::function<void(net::Transport&, const std::string&, int)>& call,
                    int rounds) {
  server::EmbeddedServer* pg = largePostgres();
  if (!pg) return state.SkipWithError("no PostgreSQL (PLAPARAM_BENCH_PG or PLAPARAM_TEST_PG)");
  const std::vector<std::string> branches = standaloneBranches(*pg->pool().acquire(), kClients);
  std::vector<std::unique_ptr<ServerRun>> servers;
  for (int i = 0; i < state.range(0); ++i) servers.push_back(std::make_unique<ServerRun>(pg->pool().target()));
  double seconds = 0;
  for (auto _ : state) {
    std::atomic<int> ready = 0;
    std::atomic<bool> go = false;
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
      clients.emplace_back([&, i] {
        pinThisThread("PLAPARAM_BENCH_CLIENT_CPUS");
        auto t = net::makeHttpTransport(at(servers[static_cast<std::size_t>(i) % servers.size()]->port()));
        const std::string& branch = branches.at(static_cast<std::size_t>(i));
        call(*t, branch, 0);
        ++ready;
        while (!go) std::this_thread::yield();
        for (int n = 1; n <= rounds; ++n) call(*t, branch, n);
      });
    while (ready < kClients) std::this_thread::yield();
    const auto t0 = Clock::now();
    go = true;
    for (auto& c : clients) c.join();
    seconds += since(t0);
  }
  state.counters["rounds_s"] = static_cast<double>(state.iterations()) * kClients * rounds / seconds;
  state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}

void oneTwoFourServers(benchmark::internal::Benchmark* b) {
  b->RangeMultiplier(2)->Range(1, 4)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

// A round: a save cycle (the record read, then saved).
void BM_SaveCyclesThroughServers(benchmark::State& state) { throughServers(state, saveCycle, 40); }
BENCHMARK(BM_SaveCyclesThroughServers)->Apply(oneTwoFourServers);

// A round: the branch tab's reads of the record and the services.
void BM_BranchReadsThroughServers(benchmark::State& state) {
  throughServers(
      state,
      [](net::Transport& t, const std::string& branch, int) {
        rpc(t, "PLA01900.rdmParamPla.GetParamPlaneja", {branch, "POR"});
        rpc(t, "PLA01900.rdmParamPla.GetServico", {branch, "N"});
      },
      200);
}
BENCHMARK(BM_BranchReadsThroughServers)->Apply(oneTwoFourServers);

}  // namespace

// The servers made from here on (their threads, and their processes) run on
// the server cores; each client thread moves to the client cores. The
// allocator is set as plaparam-server sets it, for both sides.
int main(int argc, char** argv) {
  pinThisThread("PLAPARAM_BENCH_SERVER_CPUS");
  server::keepMemoryBetweenCalls();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
