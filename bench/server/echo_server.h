#pragma once
// A bare HTTP server on the same library, started with the product server's
// daemon options (one thread moving bytes, suspend and resume allowed, limits,
// TCP_NODELAY, the content type), that answers the request body in that thread: the server's hand-over
// of each call to a worker and back is part of what is measured against it.
#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <string>

#include "server/http_server.h"

namespace pp::bench {

class EchoServer {
 public:
  EchoServer() {
    const server::HttpServerOptions o;  // the product's defaults
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = 0;
    inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    daemon_ = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG, 0, nullptr,
        nullptr, &onRequest, nullptr, MHD_OPTION_SOCK_ADDR, reinterpret_cast<sockaddr*>(&addr),
        MHD_OPTION_NOTIFY_COMPLETED, &onCompleted, nullptr, MHD_OPTION_NOTIFY_CONNECTION, &onConnection, nullptr,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(o.connectionMemory), MHD_OPTION_CONNECTION_LIMIT,
        o.maxConnections, MHD_OPTION_END);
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

}  // namespace pp::bench
