// Round trips of the application server beside their lower bounds, and the
// branch reads on the large demo company.
//
// The large database is built once into PLAPARAM_BENCH_DB (a SQLite file,
// default /tmp/plaparam-bench-large.db, or a PostgreSQL connection string)
// and reused by later runs.
#include <benchmark/benchmark.h>
#include <microhttpd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "net/rpc_message.h"
#include "net/transport.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/http_server.h"

namespace {

using namespace pp;

// A bare HTTP server on the same library that answers the request body.
class EchoServer {
 public:
  EchoServer() {
    daemon_ = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL, 0, nullptr, nullptr, &onRequest,
                               nullptr, MHD_OPTION_NOTIFY_COMPLETED, &onCompleted, nullptr, MHD_OPTION_THREAD_POOL_SIZE,
                               2u, MHD_OPTION_END);
    port_ = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
  }
  ~EchoServer() { MHD_stop_daemon(daemon_); }
  int port() const { return port_; }

 private:
  static MHD_Result onRequest(void*, MHD_Connection* c, const char*, const char*, const char*, const char* data,
                              size_t* size, void** state) {
    if (!*state) {
      *state = new std::string;
      return MHD_YES;
    }
    auto* body = static_cast<std::string*>(*state);
    if (*size) {
      body->append(data, *size);
      *size = 0;
      return MHD_YES;
    }
    MHD_Response* r = MHD_create_response_from_buffer(body->size(), body->data(), MHD_RESPMEM_MUST_COPY);
    const MHD_Result ok = MHD_queue_response(c, MHD_HTTP_OK, r);
    MHD_destroy_response(r);
    return ok;
  }
  static void onCompleted(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<std::string*>(*state);
  }
  MHD_Daemon* daemon_;
  int port_;
};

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

void BM_BareHttpEchoRoundTrip(benchmark::State& state) {
  EchoServer echo;
  auto t = net::makeHttpTransport(options(echo.port()));
  for (auto _ : state) benchmark::DoNotOptimize(t->post(kSmallCall));
}
BENCHMARK(BM_BareHttpEchoRoundTrip)->UseRealTime();

void BM_SmallCallRoundTrip(benchmark::State& state) {
  server::HttpServerOptions o;
  o.port = 0;
  server::HttpServer http(smallServer().service(), o);
  auto t = net::makeHttpTransport(options(http.port()));
  for (auto _ : state) {
    const net::RpcResponse r = net::decodeResponse(t->post(kSmallCall));
    if (!r.ok) state.SkipWithError(r.message.c_str());
  }
}
BENCHMARK(BM_SmallCallRoundTrip)->UseRealTime();

void BM_SmallCallInProcess(benchmark::State& state) {
  auto t = net::makeInProcessTransport("bench-small");
  smallServer();
  for (auto _ : state) benchmark::DoNotOptimize(net::decodeResponse(t->post(kSmallCall)));
}
BENCHMARK(BM_SmallCallInProcess)->UseRealTime();

void largeCall(benchmark::State& state, const std::string& body) {
  server::HttpServerOptions o;
  o.port = 0;
  server::HttpServer http(largeServer().service(), o);
  auto t = net::makeHttpTransport(options(http.port()));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string answer = t->post(body);
    const net::RpcResponse r = net::decodeResponse(answer);
    if (!r.ok) state.SkipWithError(r.message.c_str());
    bytes = answer.size();
  }
  state.counters["answer_bytes"] = static_cast<double>(bytes);
}

void BM_GetParamPlanejaLarge(benchmark::State& state) {
  largeCall(state, net::encodeRequest(1, "PLA01900.rdmParamPla.GetParamPlaneja", {"2500", "PT"}));
}
BENCHMARK(BM_GetParamPlanejaLarge)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_GetNDPCALLarge(benchmark::State& state) {
  largeCall(state, net::encodeRequest(1, "PLA01900.rdmParamPla.GetNDPCAL", {}));
}
BENCHMARK(BM_GetNDPCALLarge)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
