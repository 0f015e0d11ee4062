#include "http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <cstring>

#include "core/errors.h"

namespace pp::server {
namespace {

struct RequestState {
  std::string body;
  bool tooLarge = false;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// The response takes the answer over instead of copying it (an answer may
// hold a list of thousands of rows).
MHD_Result send(MHD_Connection* c, unsigned status, std::string body) {
  const bool empty = body.empty();
  auto* owned = new std::string(std::move(body));
  MHD_Response* r = MHD_create_response_from_buffer_with_free_callback_cls(
      owned->size(), owned->data(), [](void* p) { delete static_cast<std::string*>(p); }, owned);
  if (!r) {
    delete owned;
    return MHD_NO;
  }
  if (!empty) MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
  const MHD_Result ok = MHD_queue_response(c, status, r);
  MHD_destroy_response(r);
  return ok;
}

MHD_Result sendError(MHD_Connection* c, unsigned status, int code, const std::string& text) {
  return send(c, status, serialise(net::errorMessage(nullptr, code, text)));
}

MHD_Result handleRequest(void* cls, MHD_Connection* c, const char* url, const char* method, const char*,
                     const char* upload, size_t* uploadSize, void** conCls) {
  auto* server = static_cast<HttpServer*>(cls);
  auto* state = static_cast<RequestState*>(*conCls);
  if (!state) {
    if (std::strcmp(url, "/rpc") != 0) return sendError(c, MHD_HTTP_NOT_FOUND, net::kInvalidRequest, "Use POST /rpc.");
    if (std::strcmp(method, MHD_HTTP_METHOD_POST) != 0)
      return sendError(c, MHD_HTTP_METHOD_NOT_ALLOWED, net::kInvalidRequest, "Use POST /rpc.");
    if (!server->authorised(MHD_lookup_connection_value(c, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION)))
      return sendError(c, MHD_HTTP_UNAUTHORIZED, net::kUnauthorized, "Credencial de acesso ausente ou inválida.");
    if (const char* len = MHD_lookup_connection_value(c, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH)) {
      if (std::strtoull(len, nullptr, 10) > server->options().maxBodyBytes)
        return sendError(c, MHD_HTTP_CONTENT_TOO_LARGE, net::kTooLarge, "Requisição maior que o limite do servidor.");
    }
    *conCls = new RequestState;
    return MHD_YES;
  }
  if (*uploadSize > 0) {
    // A body trickling in byte by byte must not hold a worker for ever.
    if (std::chrono::steady_clock::now() - state->start > std::chrono::seconds(server->options().requestSeconds))
      return MHD_NO;
    if (state->body.size() + *uploadSize > server->options().maxBodyBytes) {
      state->tooLarge = true;
      state->body.clear();
    } else if (!state->tooLarge) {
      state->body.append(upload, *uploadSize);
    }
    *uploadSize = 0;
    return MHD_YES;
  }
  if (state->tooLarge)
    return sendError(c, MHD_HTTP_CONTENT_TOO_LARGE, net::kTooLarge, "Requisição maior que o limite do servidor.");
  std::string answer = server->service().handle(state->body);
  const unsigned status = answer.empty() ? MHD_HTTP_NO_CONTENT : MHD_HTTP_OK;
  return send(c, status, std::move(answer));
}

// Nothing may escape into the HTTP library's C code (that would end the
// process): a failure answers an internal error, or drops the connection
// when even that cannot be sent.
MHD_Result onRequest(void* cls, MHD_Connection* c, const char* url, const char* method, const char* version,
                     const char* upload, size_t* uploadSize, void** conCls) {
  try {
    return handleRequest(cls, c, url, method, version, upload, uploadSize, conCls);
  } catch (...) {
  }
  try {
    return sendError(c, MHD_HTTP_INTERNAL_SERVER_ERROR, net::kInternalError, kInternalText);
  } catch (...) {
    return MHD_NO;
  }
}

void onCompleted(void*, MHD_Connection*, void** conCls, MHD_RequestTerminationCode) {
  delete static_cast<RequestState*>(*conCls);
  *conCls = nullptr;
}

// Answers go out at once instead of waiting for more data to fill a packet.
void onConnection(void*, MHD_Connection* c, void**, MHD_ConnectionNotificationCode code) {
  if (code != MHD_CONNECTION_NOTIFY_STARTED) return;
  const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
  if (!info) return;
  const int one = 1;
  setsockopt(info->connect_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

bool sameSecret(const std::string& a, const std::string& b) {
  unsigned char diff = a.size() == b.size() ? 0 : 1;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
  return diff == 0;
}

}  // namespace

bool isLoopback(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "::1"; }

bool HttpServer::authorised(const char* header) const {
  if (o_.token.empty()) return true;
  if (!header) return false;
  const std::string prefix = "Bearer ";
  const std::string h = header;
  return h.rfind(prefix, 0) == 0 && sameSecret(h.substr(prefix.size()), o_.token);
}

HttpServer::HttpServer(RpcService& service, HttpServerOptions options) : service_(service), o_(std::move(options)) {
  if (!isLoopback(o_.host) && o_.token.empty())
    throw Error("Para atender em " + o_.host + " é preciso definir uma credencial de acesso (--token).");
  const std::string host = o_.host == "localhost" ? "127.0.0.1" : o_.host;
  sockaddr_in v4{};
  sockaddr_in6 v6{};
  sockaddr* addr = nullptr;
  unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ERROR_LOG;
  if (inet_pton(AF_INET, host.c_str(), &v4.sin_addr) == 1) {
    v4.sin_family = AF_INET;
    v4.sin_port = htons(static_cast<uint16_t>(o_.port));
    addr = reinterpret_cast<sockaddr*>(&v4);
  } else if (inet_pton(AF_INET6, host.c_str(), &v6.sin6_addr) == 1) {
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(static_cast<uint16_t>(o_.port));
    addr = reinterpret_cast<sockaddr*>(&v6);
    flags |= MHD_USE_IPv6;
  } else {
    throw Error("Endereço inválido para o servidor: " + o_.host + " (informe um endereço IP).");
  }
  daemon_ = MHD_start_daemon(flags, static_cast<uint16_t>(o_.port), nullptr, nullptr, &onRequest, this,
                             MHD_OPTION_SOCK_ADDR, addr, MHD_OPTION_NOTIFY_COMPLETED, &onCompleted, nullptr,
                             MHD_OPTION_NOTIFY_CONNECTION, &onConnection, nullptr, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                             static_cast<size_t>(o_.connectionMemory), MHD_OPTION_CONNECTION_LIMIT, o_.maxConnections,
                             MHD_OPTION_PER_IP_CONNECTION_LIMIT, o_.maxConnectionsPerIp,
                             MHD_OPTION_CONNECTION_TIMEOUT, o_.idleTimeoutSeconds, MHD_OPTION_THREAD_POOL_SIZE,
                             o_.threads, MHD_OPTION_END);
  if (!daemon_)
    throw Error("Não foi possível atender em " + o_.host + ":" + std::to_string(o_.port) +
                " (endereço em uso ou sem permissão).");
  const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
  port_ = info ? info->port : o_.port;
}

HttpServer::~HttpServer() {
  if (daemon_) MHD_stop_daemon(daemon_);
}

}  // namespace pp::server
