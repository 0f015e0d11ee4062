/*
 * Calls methods of a named server object, through an in-process transport or HTTP. A call records
 * itself, connects if needed, posts the encoded request and copies by-reference results back into
 * the caller's arguments. Connecting builds the transport from the current host, port and token
 * and keeps it only if a ping succeeds. The default token and session are shared by the whole
 * process under one mutex.
 */
#include "host/net_connection.h"

#include <cstdio>
#include <mutex>

#include "core/errors.h"
#include "core/json_codec.h"
#include "net/rpc_message.h"

namespace pp {
namespace {

struct Defaults {
  std::mutex mutex;
  std::string token;
  net::RpcSession session;
};

// Built on first use, so a default may be set even while other static objects are still being
// initialized.
Defaults& defaults() {
  static Defaults d;
  return d;
}

}  // namespace

TNetConnection::TNetConnection(Component* owner) : Component(owner) {}
TNetConnection::~TNetConnection() = default;

void TNetConnection::setHost(const std::string& host) {
  // The transport is built with the address and token of that moment, so a changed value drops it
  // and the next call connects afresh; setting the same value keeps the connection.
  if (host != host_) setConnected(false);
  host_ = host;
}

void TNetConnection::setPort(int port) {
  if (port != port_) setConnected(false);
  port_ = port;
}

void TNetConnection::setToken(const std::string& token) {
  if (token != token_) setConnected(false);
  token_ = token;
}

void TNetConnection::setDefaultToken(const std::string& token) {
  std::lock_guard lock(defaults().mutex);
  defaults().token = token;
}

std::string TNetConnection::defaultToken() {
  std::lock_guard lock(defaults().mutex);
  return defaults().token;
}

void TNetConnection::setDefaultSession(const std::string& operatorCode, const std::string& module) {
  std::lock_guard lock(defaults().mutex);
  defaults().session = {operatorCode, module, {}};
}

net::RpcSession TNetConnection::session() const {
  net::RpcSession s;
  {
    // The lock ends before sessionTab runs, so that callback may use the default setters without
    // blocking on a mutex its own thread holds.
    std::lock_guard lock(defaults().mutex);
    s = defaults().session;
  }
  if (sessionTab) s.tab = sessionTab();
  return s;
}

std::string TNetConnection::address() const {
  const std::string server = serverName_.empty() ? "(sem nome)" : serverName_;
  if (host_.rfind(net::kInProcessPrefix, 0) == 0) return server + " em " + host_;
  return server + " em " + (host_.empty() ? "(endereço não informado)" : host_) + ":" + std::to_string(port_);
}

std::unique_ptr<net::Transport> TNetConnection::makeTransport() const {
  if (host_.rfind(net::kInProcessPrefix, 0) == 0)
    return net::makeInProcessTransport(host_.substr(net::kInProcessPrefix.size()));
  net::HttpOptions o;
  o.host = host_;
  o.port = port_;
  o.token = token_.empty() ? defaultToken() : token_;
  o.timeoutMs = timeoutMs_;
  o.connectTimeoutMs = connectTimeoutMs_;
  return net::makeHttpTransport(o);
}

std::string TNetConnection::describe(const net::TransportError& e) const {
  using K = net::TransportError::Kind;
  // The user reads our words; what the library said goes to the log.
  if (!e.technical().empty())
    std::fprintf(stderr, "plaparam: servidor de aplicação %s: %s\n", address().c_str(), e.technical().c_str());
  switch (e.kind()) {
    case K::Timeout:
      // From one second up the limit is shown in whole seconds: 60000 reads "60 s", 500 reads "500
      // ms".
      return "O servidor de aplicação " + address() + " não respondeu em " +
             (timeoutMs_ < 1000 ? std::to_string(timeoutMs_) + " ms" : std::to_string(timeoutMs_ / 1000) + " s") +
             ": " + e.what() + ".";
    case K::Refused:
      return "O servidor de aplicação " + address() + " recusou o acesso: " + e.what() + ".";
    case K::BadAnswer:
      return "Resposta inválida do servidor de aplicação " + address() + ": " + e.what() + ".";
    case K::Unreachable:
      break;
  }
  return "Não foi possível conectar ao servidor de aplicação " + address() + ": " + e.what() + ".";
}

void TNetConnection::setConnected(bool on) {
  if (!on) {
    transport_.reset();
    connected_ = false;
    return;
  }
  if (connected_) return;
  // Runs before the host is checked because the handler may supply it; its setHost finds no
  // connection to drop yet.
  if (beforeConnect) beforeConnect(*this);
  if (host_.empty()) throw Error("Servidor de aplicação não informado para " + address() + ".");
  transport_ = makeTransport();
  try {
    const net::RpcResponse r =
        net::decodeResponse(transport_->post(net::encodeRequest(nextId_++, net::kPingMethod, {serverName_})));
    if (!r.ok) throw Error("O servidor de aplicação " + address() + " recusou a conexão: " + r.message);
  } catch (const net::TransportError& e) {
    transport_.reset();
    throw Error(describe(e));
  } catch (...) {
    transport_.reset();
    throw;
  }
  // Set only after the ping, so a failed attempt leaves the next call to try again.
  connected_ = true;
}

Variant TNetConnection::fail(const std::string& text) const {
  if (throwException_) throw Error(text);
  return Variant(text);
}

Variant TNetConnection::invoke(const std::string& method, VariantArray& args) {
  // Logged before connecting, so failed calls appear too; entry i of both logs belongs to the same
  // call.
  callLog_.push_back(method);
  std::vector<std::string>& sent = callArguments_.emplace_back();
  for (const Variant& a : args)
    sent.push_back(a.kind() == Variant::Kind::Array || a.isPacket() ? variantToJson(a).dump() : a.toString());
  setConnected(true);
  std::string body;
  try {
    body = transport_->post(net::encodeRequest(nextId_++, serverName_ + "." + method, args, session()));
  } catch (const net::TransportError& e) {
    // The socket is in an unknown state; the next call connects again.
    setConnected(false);
    return fail(describe(e));
  }
  const net::RpcResponse r = net::decodeResponse(body);
  // The request's id lets the server's log be searched for what the user saw.
  if (!r.ok) {
    const std::string id = transport_->requestId();
    return fail(id.empty() ? r.message : r.message + "\n(requisição " + id + ")");
  }
  // Reached only on success, so a refused call leaves the arguments as they were. An index past
  // the list is ignored: with two arguments, index 2 is skipped.
  for (const auto& [i, v] : r.byRef)
    if (i < args.size()) args[i] = v;
  return r.value;
}

Variant TNetConnection::AppServer::call(const std::string& method, VariantArray& args) {
  return c_.invoke(method, args);
}

// A caller that passes a temporary list loses the by-reference updates along with it.
Variant TNetConnection::AppServer::call(const std::string& method, VariantArray&& args) {
  return c_.invoke(method, args);
}

}  // namespace pp
