// Round trips of the application server beside their lower bounds, and the
// branch reads on the large demo company.
//
// The large database is built once into PLAPARAM_BENCH_DB (a SQLite file,
// default /tmp/plaparam-bench-large.db, or a PostgreSQL connection string)
// and reused by later runs.
#include <benchmark/benchmark.h>
#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "net/rpc_message.h"
#include "net/transport.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/http_server.h"

namespace {

using namespace pp;

// A bare HTTP server on the same library, started with the product server's
// daemon options (one thread moving bytes, limits, TCP_NODELAY, the content
// type), that answers the request body in that thread: the server's hand-over
// of each call to a worker and back is part of what is measured against it.
class EchoServer {
 public:
  EchoServer() {
    const server::HttpServerOptions o;  // the product's defaults
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = 0;
    inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    daemon_ = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ERROR_LOG, 0, nullptr, nullptr, &onRequest, nullptr,
        MHD_OPTION_SOCK_ADDR, reinterpret_cast<sockaddr*>(&addr), MHD_OPTION_NOTIFY_COMPLETED, &onCompleted, nullptr,
        MHD_OPTION_NOTIFY_CONNECTION, &onConnection, nullptr, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
        static_cast<size_t>(o.connectionMemory), MHD_OPTION_CONNECTION_LIMIT, o.maxConnections, MHD_OPTION_END);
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
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    const MHD_Result ok = MHD_queue_response(c, MHD_HTTP_OK, r);
    MHD_destroy_response(r);
    return ok;
  }
  static void onCompleted(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<std::string*>(*state);
    *state = nullptr;
  }
  static void onConnection(void*, MHD_Connection* c, void**, MHD_ConnectionNotificationCode code) {
    if (code != MHD_CONNECTION_NOTIFY_STARTED) return;
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
    const int one = 1;
    if (info) setsockopt(info->connect_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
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
