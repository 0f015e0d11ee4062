// Round trips of the application server beside their lower bounds, and the
// branch reads on the large demo company.
//
// The large database is built once into PLAPARAM_BENCH_DB (a SQLite file,
// default /tmp/plaparam-bench-large.db, or a PostgreSQL connection string)
// and reused by later runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "echo_server.h"
#include "net/rpc_message.h"
#include "net/transport.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/http_server.h"

namespace {

using namespace pp;
using bench::EchoServer;

server::EmbeddedServer& smallServer() {
  static server::EmbeddedServer* s = [] {
    const auto path = std::filesystem::temp_directory_path() / "plaparam-bench-small.db";
    std::filesystem::remove(path);
    auto* e = new server::EmbeddedServer(path.string(), "bench-small", 4);
    auto lease = e->pool().acquire();
    server::seedDemo(*lease, server::DemoScale::small());
    return e;
  }();
  return *s;
}

server::EmbeddedServer& largeServer() {
  static server::EmbeddedServer* s = [] {
    const char* env = std::getenv("PLAPARAM_BENCH_DB");
    const std::string path = env ? env : (std::filesystem::temp_directory_path() / "plaparam-bench-large.db").string();
    auto* e = new server::EmbeddedServer(path, "bench-large", 4);
    auto lease = e->pool().acquire();
    if (lease->query("SELECT COUNT(*) AS N FROM FILIAL").rows[0][0].toString() == "0")
      server::seedDemo(*lease, server::DemoScale::large());
    return e;
  }();
  return *s;
}

net::HttpOptions options(int port) {
  net::HttpOptions o;
  o.port = port;
  return o;
}

const std::string kSmallCall = net::encodeRequest(1, "PLA01900.rdmParamPla.GetDiretorio", {"PLA05100"});

double seconds(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A small call over loopback HTTP and the bare echo of the same request,
// alternately over two kept-alive connections; "x_echo" is the ratio.
void BM_SmallCallRoundTripBesideEcho(benchmark::State& state) {
  EchoServer echo;
  server::HttpServerOptions o;
  o.port = 0;
  server::HttpServer http(smallServer().service(), o);
  auto toEcho = net::makeHttpTransport(options(echo.port()));
  auto toServer = net::makeHttpTransport(options(http.port()));
  double call = 0, bare = 0;
  for (auto _ : state) {
    call += seconds([&] {
      const net::RpcResponse r = net::decodeResponse(toServer->post(kSmallCall));
      if (!r.ok) state.SkipWithError(r.message.c_str());
    });
    bare += seconds([&] { benchmark::DoNotOptimize(toEcho->post(kSmallCall)); });
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["call_us"] = call / n * 1e6;
  state.counters["echo_us"] = bare / n * 1e6;
  state.counters["x_echo"] = call / bare;
}
BENCHMARK(BM_SmallCallRoundTripBesideEcho)->UseRealTime();

void BM_SmallCallInProcess(benchmark::State& state) {
  auto t = net::makeInProcessTransport("bench-small");
  smallServer();
  for (auto _ : state) benchmark::DoNotOptimize(net::decodeResponse(t->post(kSmallCall)));
}
BENCHMARK(BM_SmallCallInProcess)->UseRealTime();

// A large read over loopback HTTP: the answer's round trip ("post_ms") and
// the client's decoding of it ("decode_ms").
void largeCall(benchmark::State& state, const std::string& body) {
  server::HttpServerOptions o;
  o.port = 0;
  server::HttpServer http(largeServer().service(), o);
  auto t = net::makeHttpTransport(options(http.port()));
  std::size_t bytes = 0;
  double post = 0, decode = 0;
  for (auto _ : state) {
    std::string answer;
    post += seconds([&] { answer = t->post(body); });
    decode += seconds([&] {
      const net::RpcResponse r = net::decodeResponse(answer);
      if (!r.ok) state.SkipWithError(r.message.c_str());
    });
    bytes = answer.size();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["answer_bytes"] = static_cast<double>(bytes);
  state.counters["post_ms"] = post / n * 1e3;
  state.counters["decode_ms"] = decode / n * 1e3;
}

void BM_GetParamPlanejaLarge(benchmark::State& state) {
  largeCall(state, net::encodeRequest(1, "PLA01900.rdmParamPla.GetParamPlaneja", {"2500", "PT"}));
}
BENCHMARK(BM_GetParamPlanejaLarge)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_GetNDPCALLarge(benchmark::State& state) {
  largeCall(state, net::encodeRequest(1, "PLA01900.rdmParamPla.GetNDPCAL", {}));
}
BENCHMARK(BM_GetNDPCALLarge)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same read without HTTP: the server's own work ("serve_ms") beside the
// client's decoding.
void BM_GetNDPCALInProcess(benchmark::State& state) {
  largeServer();
  auto t = net::makeInProcessTransport("bench-large");
  const std::string body = net::encodeRequest(1, "PLA01900.rdmParamPla.GetNDPCAL", {});
  double serve = 0, decode = 0;
  for (auto _ : state) {
    std::string answer;
    serve += seconds([&] { answer = t->post(body); });
    decode += seconds([&] { benchmark::DoNotOptimize(net::decodeResponse(answer)); });
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["serve_ms"] = serve / n * 1e3;
  state.counters["decode_ms"] = decode / n * 1e3;
}
BENCHMARK(BM_GetNDPCALInProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
