#pragma once
// The host's application-server connection component: names a server
// object ("PLA01900.rdmParamPla"), connects to the host and port the host
// application supplies (BeforeConnect is where the form sets them) and calls
// the object's methods by name. A host "inproc:NAME" reaches the server
// embedded in this process instead of a network server. Every call declares
// the session it comes from (operator, host module, the screen's tab), which
// the server records with the changes the call makes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/variant.h"
#include "forms/component.h"
#include "net/rpc_message.h"
#include "net/transport.h"

namespace pp {

class TNetConnection : public Component {
 public:
  using Handler = std::function<void(TNetConnection& sender)>;

  explicit TNetConnection(Component* owner = nullptr);
  ~TNetConnection() override;
  std::string_view className() const override { return "TNetConnection"; }

  const std::string& serverName() const { return serverName_; }
  void setServerName(const std::string& name) { serverName_ = name; }
  const std::string& host() const { return host_; }
  void setHost(const std::string& host);
  int port() const { return port_; }
  void setPort(int port);
  // The access token sent with every request; empty: the process default.
  const std::string& token() const { return token_; }
  void setToken(const std::string& token);
  // The token of every connection that has none of its own; the host sets it
  // from the session it runs in. A connection reads it when it connects.
  static void setDefaultToken(const std::string& token);
  static std::string defaultToken();
  // The operator and host module every call declares; the host sets them
  // from the session it runs in.
  static void setDefaultSession(const std::string& operatorCode, const std::string& module);
  // The session the next call declares: the default one with the tab
  // `sessionTab` answers (none when unset).
  net::RpcSession session() const;
  std::function<std::string()> sessionTab;
  long timeoutMs() const { return timeoutMs_; }
  void setTimeoutMs(long ms) { timeoutMs_ = ms; }
  long connectTimeoutMs() const { return connectTimeoutMs_; }
  void setConnectTimeoutMs(long ms) { connectTimeoutMs_ = ms; }

  // False: a failed call answers the error text as its result (the caller's
  // result check raises it); true: the call raises pp::Error. Connecting
  // always raises.
  bool throwException() const { return throwException_; }
  void setThrowException(bool on) { throwException_ = on; }

  bool connected() const { return connected_; }
  // Connecting runs beforeConnect, then checks that the server answers for
  // the object; a server that cannot be reached, refuses or does not answer
  // in time raises a pp::Error naming the server object and the address.
  void setConnected(bool on);

  Handler beforeConnect;

  // Calls methods of the server object, connecting first when needed.
  class AppServer {
   public:
    explicit AppServer(TNetConnection& c) : c_(c) {}
    // By-reference arguments come back updated in `args`.
    Variant call(const std::string& method, VariantArray& args);
    Variant call(const std::string& method, VariantArray&& args = {});

   private:
    TNetConnection& c_;
  };
  AppServer& appServer() { return appServer_; }

  // The names of the methods called, oldest first (for tests and scripts).
  const std::vector<std::string>& callLog() const { return callLog_; }
  // The arguments each of those calls sent, as text: a text as itself,
  // numbers in decimal, lists and data packets as they travel (JSON).
  const std::vector<std::vector<std::string>>& callArguments() const { return callArguments_; }
  void clearCallLog() {
    callLog_.clear();
    callArguments_.clear();
  }

  // "SERVER em HOST:PORT", as error messages name it.
  std::string address() const;

 private:
  Variant invoke(const std::string& method, VariantArray& args);
  Variant fail(const std::string& text) const;
  std::string describe(const net::TransportError& e) const;
  std::unique_ptr<net::Transport> makeTransport() const;

  std::string serverName_;
  std::string host_;
  int port_ = 8211;
  std::string token_;
  long timeoutMs_ = 60000;
  long connectTimeoutMs_ = 5000;
  bool throwException_ = true;
  bool connected_ = false;
  std::int64_t nextId_ = 1;
  std::unique_ptr<net::Transport> transport_;
  std::vector<std::string> callLog_;
  std::vector<std::vector<std::string>> callArguments_;
  AppServer appServer_{*this};
};

}  // namespace pp
