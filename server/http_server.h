#pragma once
// JSON-RPC over HTTP/1.1 with libmicrohttpd: POST /rpc, and GET /health,
// /ready and /metrics for those who run the server (docs/operations.md). Safe by
// default: it listens on 127.0.0.1; any other address needs a token that
// every request must send ("Authorization: Bearer ..."); request size,
// header memory, connections and time are limited. The library's thread
// only moves bytes: calls run on the server's own workers while their
// connection waits, so a slow call or a slow client holds no one else up.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "http_server_connections.h"
#include "rpc_service.h"
#include "rpc_service_workers.h"
#include "server_metrics.h"

struct MHD_Daemon;

namespace pp::server {

struct HttpServerOptions {
  std::string host = "127.0.0.1";
  int port = 8211;  // 0: any free port (see HttpServer::port)
  std::string token;
  std::size_t maxBodyBytes = std::size_t{16} << 20;
  std::size_t connectionMemory = 64 * 1024;  // per connection; bounds the request line and headers
  // Each screen keeps three connections (one per server object); a terminal
  // server of 40 sessions thus needs 120 from one address.
  unsigned maxConnections = 512;
  unsigned maxConnectionsPerAddress = 128;
  unsigned headSeconds = 5;      // to send a request's head, from the connection's start or its last answer
  unsigned requestSeconds = 60;  // for a whole request (head and body), and again to take its answer
  // The most workers for reads (one per core, at least four; they are
  // started as calls come); saves have half as many of their own.
  unsigned threads = defaultThreads();
  unsigned graceSeconds = 20;  // on stopping, for the calls in progress to finish
  // A save still waiting for a worker after this (the ones before it held
  // up by the database's write lock) is answered without running: its
  // caller gives up at 60 s and would never learn it was stored.
  unsigned queueSeconds = 30;

  unsigned saveThreads() const { return std::max(1u, threads / 2); }
  // Enough that no worker ever waits for a database connection; they are
  // opened as workers need them.
  int databaseConnections() const { return static_cast<int>(threads + saveThreads()); }
  static unsigned defaultThreads() { return std::max(4u, std::thread::hardware_concurrency()); }
};

bool isLoopback(const std::string& host);
// A client address on this machine: 127.0.0.0/8, ::1, or 127.x mapped into IPv6.
bool isLoopbackPeer(const std::string& address);

// Every answer names its request, so that a user's report can be found in the log.
inline constexpr const char* kRequestIdHeader = "X-Request-Id";

// An answer a worker made: a JSON-RPC body, or one of the operators' pages.
struct HttpAnswer {
  std::string body;
  unsigned status = 200;
  const char* contentType = "application/json";
};

class HttpServer {
 public:
  // Throws pp::Error when the options are unsafe or the address cannot be bound.
  HttpServer(RpcService& service, HttpServerOptions options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  enum class Route { Rpc, Health, Ready, Metrics };

  int port() const { return port_; }
  const HttpServerOptions& options() const { return o_; }
  RpcService& service() { return service_; }
  bool authorised(const char* header) const;
  CallWorkers& workers() { return *workers_; }
  ConnectionTable& connections() { return *connections_; }
  ServerMetrics& metrics() { return metrics_; }
  std::string newRequestId();

  // GET /health: the server answers (nothing about its data).
  std::string health() const;
  // GET /ready: 200 when the database answers at the schema this server
  // knows, 503 with the reason otherwise.
  HttpAnswer readiness();
  // GET /metrics, in Prometheus' text format.
  HttpAnswer metricsAnswer();

  // Stops taking connections, lets the calls in progress finish and send
  // their answers for up to the grace period, then cancels the rest (their
  // transactions roll back; they answer that the server is stopping). False
  // when some call had still not ended a few seconds after that.
  bool stop();

 private:
  friend struct HttpCallbacks;
  static std::string randomRequestIdPrefix();
  RpcService& service_;
  HttpServerOptions o_;
  std::atomic<bool> stopping_ = false;
  std::unique_ptr<ConnectionTable> connections_;
  std::unique_ptr<CallWorkers> workers_;
  MHD_Daemon* daemon_ = nullptr;
  int port_ = 0;
  ServerMetrics metrics_;
  std::string requestIdPrefix_;  // tells apart the servers behind one balancer
  std::atomic<unsigned long long> requests_ = 0;
};

}  // namespace pp::server
