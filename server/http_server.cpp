/*
 * Serves JSON-RPC calls and the operators' pages over HTTP, with the library's thread moving bytes
 * and workers running the calls. A new socket gets an entry in the connection table, and a request
 * that passes the checks on its head gets a RequestState, which gathers the body. The connection
 * is then suspended while a worker computes the answer; finish stores it and resumes the
 * connection, and handleRequest, entered again, sends it. When the request ends, onCompleted frees
 * the state and puts the entry back to waiting for a head. The table and the workers must exist
 * before the daemon starts, and the workers must end before it stops.
 */
#include "http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#include "core/errors.h"
#include "server_log.h"

namespace pp::server {
namespace {

using Phase = ConnectionTable::Phase;

constexpr const char* kDatabaseBusyText =
    "Banco de dados ocupado por outras gravações; a operação não foi feita. Tente novamente.";

// What one request keeps between the library's calls, held through conCls and deleted in
// onCompleted. The library's thread and a worker both use it without a lock: the worker has it
// only while the connection is suspended.
struct RequestState {
  // Owned by the connection table; it outlives the request and serves the next one on the same
  // connection.
  ConnectionTable::Entry* entry = nullptr;
  HttpServer::Route route = HttpServer::Route::Rpc;
  std::string requestId;
  std::string body;
  bool tooLarge = false;
  std::optional<HttpAnswer> answer;  // set by the worker that ran the call
  // Bytes of the call's body plus those of its answer, for returnFreedMemory once both are freed.
  std::size_t handledBytes = 0;
};

struct Response {
  unsigned status;
  std::string body;
  bool close = false;  // refused connections are told to go and come back later
  std::string requestId;
  const char* contentType = "application/json";
};

// The response takes the answer over instead of copying it (an answer may
// hold a list of thousands of rows).
MHD_Result send(MHD_Connection* c, Response out) {
  // Read before the body is moved out, since a moved-from string no longer tells.
  const bool empty = out.body.empty();
  auto* owned = new std::string(std::move(out.body));
  // The string object stays on the heap, so the pointer to its data holds until the library drops
  // the response and runs the callback that deletes it.
  MHD_Response* r = MHD_create_response_from_buffer_with_free_callback_cls(
      owned->size(), owned->data(), [](void* p) { delete static_cast<std::string*>(p); }, owned);
  // Without a response the callback will never run, so the string is freed here.
  if (!r) {
    delete owned;
    return MHD_NO;
  }
  if (!empty) MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, out.contentType);
  if (!out.requestId.empty()) MHD_add_response_header(r, kRequestIdHeader, out.requestId.c_str());
  if (out.close) {
    MHD_add_response_header(r, MHD_HTTP_HEADER_RETRY_AFTER, "1");
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONNECTION, "close");
  }
  const MHD_Result ok = MHD_queue_response(c, out.status, r);
  // Drops only this function's reference; a queued response is kept by the connection until it has
  // been sent.
  MHD_destroy_response(r);
  return ok;
}

Response error(unsigned status, int code, const std::string& text) {
  // Only a 503 closes the connection and sends Retry-After. The request id stays empty for the
  // caller to fill in.
  return {status,
          serialise(net::errorMessage(nullptr, code, text)),
          status == MHD_HTTP_SERVICE_UNAVAILABLE,
          {},
          "application/json"};
}

// The entry onConnection stored for this socket, or null when it stored none.
ConnectionTable::Entry* entryOf(MHD_Connection* c) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
  return info ? static_cast<ConnectionTable::Entry*>(info->socket_context) : nullptr;
}

// Called once for each header. MHD_YES keeps the iteration going, so a repeated Content-Length is
// counted again instead of stopping at the first.
MHD_Result countHeader(void* cls, MHD_ValueKind, const char* key, const char*) {
  if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) ++*static_cast<int*>(cls);
  return MHD_YES;
}

// The whole path must match: "/rpc" is found, "/rpc/" is not.
std::optional<HttpServer::Route> routeOf(const char* url) {
  using Route = HttpServer::Route;
  for (const auto& [path, route] : {std::pair{"/rpc", Route::Rpc}, std::pair{"/health", Route::Health},
                                    std::pair{"/ready", Route::Ready}, std::pair{"/metrics", Route::Metrics}})
    if (std::strcmp(url, path) == 0) return route;
  return std::nullopt;
}

// The refusal of a request whose head has just arrived; none when it may go on.
std::optional<Response> refusal(HttpServer& server, MHD_Connection* c, const char* url, const char* method,
                                const ConnectionTable::Entry& entry, bool stopping) {
  using Route = HttpServer::Route;
  // Checked before all else: a connection over the cap gets the busy answer whatever it asks for,
  // and counts as refused in the metrics.
  if (!entry.served) {
    server.metrics().refusedConnection();
    return error(MHD_HTTP_SERVICE_UNAVAILABLE, net::kServerBusy,
                 "O servidor de aplicação está com conexões demais; tente novamente em instantes.");
  }
  if (stopping)
    return error(MHD_HTTP_SERVICE_UNAVAILABLE, net::kServerBusy, "O servidor de aplicação está sendo encerrado.");
  const std::optional<Route> route = routeOf(url);
  if (!route) return error(MHD_HTTP_NOT_FOUND, net::kInvalidRequest, "Use POST /rpc.");
  const char* expected = *route == Route::Rpc ? MHD_HTTP_METHOD_POST : MHD_HTTP_METHOD_GET;
  if (std::strcmp(method, expected) != 0)
    return error(MHD_HTTP_METHOD_NOT_ALLOWED, net::kInvalidRequest,
                 *route == Route::Rpc ? "Use POST /rpc." : std::string("Use GET ") + url + ".");
  // Liveness and readiness reveal nothing; the metrics are for this machine,
  // or for whoever holds the token.
  const bool needsToken = *route == Route::Rpc || (*route == Route::Metrics && !isLoopbackPeer(entry.address));
  // The peer's address exempts only /metrics; a call to /rpc from this machine still goes through
  // authorised.
  if (needsToken && !server.authorised(MHD_lookup_connection_value(c, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION)))
    return error(MHD_HTTP_UNAUTHORIZED, net::kUnauthorized, "Credencial de acesso ausente ou inválida.");
  // Two lengths may be read differently by a proxy in front: neither is trusted.
  int lengths = 0;
  MHD_get_connection_values(c, MHD_HEADER_KIND, &countHeader, &lengths);
  if (lengths > 1)
    return error(MHD_HTTP_BAD_REQUEST, net::kInvalidRequest, "Requisição HTTP com mais de um Content-Length.");
  if (const char* len = MHD_lookup_connection_value(c, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH)) {
    // Refuses on the declared length, before any of the body is read. A body sent without a length
    // passes here and is measured as it arrives in handleRequest.
    if (std::strtoull(len, nullptr, 10) > server.options().maxBodyBytes)
      return error(MHD_HTTP_CONTENT_TOO_LARGE, net::kTooLarge, "Requisição maior que o limite do servidor.");
  }
  return std::nullopt;
}

}  // namespace

// The parts of the server the HTTP library's callbacks reach.
struct HttpCallbacks {
  // Entered several times for one request: with no state when the head arrives, then for each
  // piece of the body, then with an upload size of 0 at its end, and once more after finish
  // resumes the connection. The order of the tests below tells these cases apart.
  static MHD_Result handleRequest(HttpServer& server, MHD_Connection* c, const char* url, const char* method,
                                  const char* upload, size_t* uploadSize, void** conCls) {
    auto* state = static_cast<RequestState*>(*conCls);
    ConnectionTable& table = server.connections();
    if (!state) {
      ConnectionTable::Entry* entry = entryOf(c);
      if (!entry) return MHD_NO;
      // Taken before the checks, so that a refusal carries an id too.
      std::string requestId = server.newRequestId();
      // A refused request leaves conCls null; onCompleted accepts that.
      if (auto refused = refusal(server, c, url, method, *entry, server.stopping_)) {
        table.enter(entry, Phase::Answering);
        refused->requestId = std::move(requestId);
        return send(c, std::move(*refused));
      }
      // An unknown path was already refused, so there is a route to read here.
      const HttpServer::Route route = *routeOf(url);
      // Answered on the library's thread, without a worker or the database, so it responds even
      // when all workers are busy.
      if (route == HttpServer::Route::Health) {
        table.enter(entry, Phase::Answering);
        return send(c, {MHD_HTTP_OK, server.health(), false, std::move(requestId), "application/json"});
      }
      // The table counts the body's deadline from when the head began, not from this moment.
      table.enter(entry, Phase::Body);
      auto* fresh = new RequestState;
      fresh->entry = entry;
      fresh->route = route;
      fresh->requestId = std::move(requestId);
      *conCls = fresh;
      return MHD_YES;
    }
    if (*uploadSize > 0) {
      // Once over the limit the text is dropped and the flag stays set. Without the flag, a later
      // piece would fit the emptied body again and the call would run on a fragment.
      if (state->body.size() + *uploadSize > server.options().maxBodyBytes) {
        state->tooLarge = true;
        state->body.clear();
      } else if (!state->tooLarge) {
        state->body.append(upload, *uploadSize);
      }
      *uploadSize = 0;
      return MHD_YES;
    }
    // Set only by finish, so this is the entry after the resume. It must be tested before the
    // lines that submit, or the call would run a second time.
    if (state->answer) {
      table.enter(state->entry, Phase::Answering);
      HttpAnswer answer = std::move(*state->answer);
      state->answer.reset();
      state->handledBytes += answer.body.size();
      // An answer without a body goes out as 204, whatever status it holds.
      const unsigned status = answer.body.empty() ? MHD_HTTP_NO_CONTENT : answer.status;
      return send(c, {status, std::move(answer.body), false, state->requestId, answer.contentType});
    }
    if (state->tooLarge) {
      table.enter(state->entry, Phase::Answering);
      Response tooLarge =
          error(MHD_HTTP_CONTENT_TOO_LARGE, net::kTooLarge, "Requisição maior que o limite do servidor.");
      tooLarge.requestId = state->requestId;
      return send(c, std::move(tooLarge));
    }
    // The call runs on a worker; the connection waits, and the library's
    // thread goes on serving the others. A call that may write is handed on
    // to the save workers once read.
    table.enter(state->entry, Phase::Running);
    // Suspended before the work is submitted, because a worker may finish and resume the
    // connection before submit even returns.
    MHD_suspend_connection(c);
    if (state->route != HttpServer::Route::Rpc) {
      // Both read the database, so they wait for it on a worker too.
      server.workers().submit(CallWorkers::Lane::Reads, [&server, c, state] {
        finish(c, state, state->route == HttpServer::Route::Ready ? server.readiness() : server.metricsAnswer());
      });
      return MHD_YES;
    }
    // Each call is read in the Reads lane, and one that saves nothing also runs there. A save
    // moves to the other lane, so saves waiting for the database do not take up the workers that
    // serve reads.
    server.workers().submit(CallWorkers::Lane::Reads, [&server, c, state] {
      auto call = std::make_shared<PreparedCall>(server.service().prepare(state->body));
      call->requestId = state->requestId;
      state->handledBytes = state->body.size();
      // Swapping with a temporary releases the memory, which clear() need not do; a save waiting
      // in its queue then no longer holds its request text. The size was noted just before.
      std::string().swap(state->body);
      if (!call->saves) return finish(c, state, {server.service().run(*call)});
      const auto queued = std::chrono::steady_clock::now();
      server.workers().submit(CallWorkers::Lane::Saves, [&server, c, state, call, queued] {
        // Counts only the wait in the Saves lane and is checked once, at the start. With the
        // default of 30 s, a save picked up after 31 s is refused and one picked up after 29 s
        // runs, however long it then takes.
        const bool late =
            std::chrono::steady_clock::now() - queued > std::chrono::seconds(server.options().queueSeconds);
        finish(c, state, {late ? server.service().refuse(*call, kDatabaseBusyText) : server.service().run(*call)});
      });
    });
    return MHD_YES;
  }

  // Runs on a worker. The answer is stored before the resume, and nothing may touch the state
  // afterwards: the library's thread may already be sending the answer and deleting the state.
  static void finish(MHD_Connection* c, RequestState* state, HttpAnswer answer) {
    state->answer = std::move(answer);
    MHD_resume_connection(c);
  }
};

namespace {

// Nothing may escape into the HTTP library's C code (that would end the
// process): a failure answers an internal error, or drops the connection
// when even that cannot be sent.
MHD_Result onRequest(void* cls, MHD_Connection* c, const char* url, const char* method, const char*, const char* upload,
                     size_t* uploadSize, void** conCls) {
  try {
    return HttpCallbacks::handleRequest(*static_cast<HttpServer*>(cls), c, url, method, upload, uploadSize, conCls);
  } catch (...) {
  }
  try {
    return send(c, error(MHD_HTTP_INTERNAL_SERVER_ERROR, net::kInternalError, kInternalText));
  } catch (...) {
    return MHD_NO;
  }
}

// Runs when a request ends, whether answered or cut off. Entering Head restarts the clock for the
// next request on a connection kept open.
void onCompleted(void* cls, MHD_Connection* c, void** conCls, MHD_RequestTerminationCode) {
  auto* server = static_cast<HttpServer*>(cls);
  auto* state = static_cast<RequestState*>(*conCls);
  // Read before the state is deleted; a request refused at its head has none and counts 0.
  const std::size_t handled = state ? state->handledBytes : 0;
  delete state;
  *conCls = nullptr;
  if (ConnectionTable::Entry* entry = entryOf(c)) server->connections().enter(entry, Phase::Head);
  returnFreedMemory(handled, server->service().callLimits());
}

// The peer's address as numeric text, or an empty string when it is unknown or of another family.
// The table counts connections by this text.
std::string clientAddress(MHD_Connection* c) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr) return {};
  char text[INET6_ADDRSTRLEN] = {};
  const sockaddr* a = info->client_addr;
  if (a->sa_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a)->sin_addr, text, sizeof text);
  if (a->sa_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr, text, sizeof text);
  return text;
}

// Answers go out at once instead of waiting for more data to fill a packet.
void onConnection(void* cls, MHD_Connection* c, void** socketContext, MHD_ConnectionNotificationCode code) {
  auto* server = static_cast<HttpServer*>(cls);
  if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
    // Frees the entry, so the pointer is cleared with it.
    server->connections().closed(static_cast<ConnectionTable::Entry*>(*socketContext));
    *socketContext = nullptr;
    return;
  }
  const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
  // The socket then has no entry, and handleRequest drops its first request.
  if (!info) return;
  const int one = 1;
  setsockopt(info->connect_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  *socketContext = server->connections().opened(info->connect_fd, clientAddress(c));
}

// Goes through all of `a` instead of stopping at the first difference, so the time taken does not
// tell how much of it matched. Differing lengths start `diff` at 1, which no later step can clear.
bool sameSecret(const std::string& a, const std::string& b) {
  unsigned char diff = a.size() == b.size() ? 0 : 1;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
  return diff == 0;
}

}  // namespace

bool isLoopbackPeer(const std::string& address) {
  return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}

bool isLoopback(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "::1"; }

// Without a configured token every request passes; the constructor allows that only on a loopback
// host. The "Bearer " prefix is compared exactly, case included.
bool HttpServer::authorised(const char* header) const {
  if (o_.token.empty()) return true;
  if (!header) return false;
  const std::string prefix = "Bearer ";
  const std::string h = header;
  return h.rfind(prefix, 0) == 0 && sameSecret(h.substr(prefix.size()), o_.token);
}

HttpServer::HttpServer(RpcService& service, HttpServerOptions options)
    : service_(service), o_(std::move(options)), requestIdPrefix_(randomRequestIdPrefix()) {
  if (!isLoopback(o_.host) && o_.token.empty())
    throw Error("Para atender em " + o_.host + " é preciso definir uma credencial de acesso (--token).");
  if (o_.port < 0 || o_.port > 65535) throw Error("Porta inválida: " + std::to_string(o_.port) + ".");
  // inet_pton reads only numeric addresses, so the one name accepted is translated first.
  const std::string host = o_.host == "localhost" ? "127.0.0.1" : o_.host;
  sockaddr_in v4{};
  sockaddr_in6 v6{};
  sockaddr* addr = nullptr;
  // MHD_suspend_connection, on which every call run by a worker depends, requires
  // MHD_ALLOW_SUSPEND_RESUME.
  unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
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
  // Built before the daemon starts, as its callbacks may use the table and the workers before
  // MHD_start_daemon returns.
  connections_ = std::make_unique<ConnectionTable>(
      ConnectionLimits{o_.maxConnections, o_.maxConnectionsPerAddress, o_.headSeconds, o_.requestSeconds});
  workers_ = std::make_unique<CallWorkers>(o_.threads, o_.saveThreads());
  // Connections past the cap are still taken, up to a quarter more, to be
  // told at once to come back later instead of waiting unanswered.
  const unsigned accepted = o_.maxConnections + o_.maxConnections / 4 + 16;
  // Every call answered is counted and logged.
  service_.observe([this](const CallRecord& call) {
    metrics_.recordCall(call);
    logCall(call);
  });
  // With the default cap of 512 the library accepts 512 + 128 + 16 = 656 connections, leaving 144
  // that can be told the server is busy.
  daemon_ =
      MHD_start_daemon(flags, static_cast<uint16_t>(o_.port), nullptr, nullptr, &onRequest, this, MHD_OPTION_SOCK_ADDR,
                       addr, MHD_OPTION_NOTIFY_COMPLETED, &onCompleted, this, MHD_OPTION_NOTIFY_CONNECTION,
                       &onConnection, this, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                       static_cast<size_t>(o_.connectionMemory), MHD_OPTION_CONNECTION_LIMIT, accepted, MHD_OPTION_END);
  if (!daemon_) {
    // The observer holds `this`, and the destructor does not run when a constructor throws, so it
    // is removed here.
    service_.observe(nullptr);
    throw Error("Não foi possível atender em " + o_.host + ":" + std::to_string(o_.port) +
                " (endereço em uso ou sem permissão).");
  }
  // With port 0 the system picks the port, and only the daemon knows which.
  const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
  port_ = info ? info->port : o_.port;
}

// Takes up to the grace period, plus 5 s after cancelling, plus 5 s for the answers to leave: 30 s
// by default. The result speaks of the calls only, not of whether every answer was sent.
bool HttpServer::stop() {
  // Set first, so that new requests on connections already open are refused while the running
  // calls finish.
  stopping_ = true;
  const MHD_socket listening = MHD_quiesce_daemon(daemon_);
  // Quiescing hands the listening socket back to the caller, who must close it; open connections
  // go on being served.
  if (listening != MHD_INVALID_SOCKET) close(listening);
  bool ended = workers_->waitIdle(std::chrono::seconds(o_.graceSeconds));
  if (!ended) {
    service_.cancelCalls();
    ended = workers_->waitIdle(std::chrono::seconds(5));
  }
  // Skipped when a call is still running: its connection would stay in Running and the wait could
  // only time out.
  if (ended) connections_->waitAnswersSent(std::chrono::seconds(5));
  return ended;
}

// The workers end first: a call still running resumes its connection in
// the library, which must still be there (and may not be stopped with a
// connection waiting); the library then reports every connection closed to
// the table.
HttpServer::~HttpServer() {
  // Set here too, for a server destroyed without stop().
  stopping_ = true;
  workers_->stop();
  if (daemon_) MHD_stop_daemon(daemon_);
  service_.observe(nullptr);
}

}  // namespace pp::server
