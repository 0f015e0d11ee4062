#pragma once
// JSON-RPC over HTTP/1.1 with libmicrohttpd: POST /rpc only. Safe by
// default: it listens on 127.0.0.1; any other address needs a token that
// every request must send ("Authorization: Bearer ..."); request size,
// header memory, connections and time are limited.
#include <cstddef>
#include <string>

#include "rpc_service.h"

struct MHD_Daemon;

namespace pp::server {

struct HttpServerOptions {
  std::string host = "127.0.0.1";
  int port = 8211;  // 0: any free port (see HttpServer::port)
  std::string token;
  std::size_t maxBodyBytes = std::size_t{16} << 20;
  std::size_t connectionMemory = 64 * 1024;  // per connection; bounds the request line and headers
  unsigned maxConnections = 64;
  unsigned maxConnectionsPerIp = 32;
  unsigned idleTimeoutSeconds = 30;
  unsigned requestSeconds = 60;  // a request still arriving after this is dropped
  unsigned threads = 4;
};

bool isLoopback(const std::string& host);

class HttpServer {
 public:
  // Throws pp::Error when the options are unsafe or the address cannot be bound.
  HttpServer(RpcService& service, HttpServerOptions options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  int port() const { return port_; }
  const HttpServerOptions& options() const { return o_; }
  RpcService& service() { return service_; }
  bool authorised(const char* header) const;

 private:
  RpcService& service_;
  HttpServerOptions o_;
  MHD_Daemon* daemon_ = nullptr;
  int port_ = 0;
};

}  // namespace pp::server
