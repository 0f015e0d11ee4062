/*
 * Drives TNetConnection against a real server over two transports: in process, by an "inproc:"
 * name, and over HTTP on a loopback port. One seeded server is shared by the whole suite, and the
 * tests put their own HTTP front ends on its service. They check how calls, answers and failures
 * reach the caller, which token and session data go with a request, and how the connection
 * recovers. Tests that change the host context put it back through a guard, since it is shared by
 * the process.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/errors.h"
#include "host/context.h"
#include "host/net_connection.h"
#include "net/rpc_message.h"
#include "net/transport.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/http_server.h"
#include "test_database.h"

namespace pp {
namespace {

// A TCP socket that accepts connections into its backlog and never answers.
class SilentPort {
 public:
  SilentPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at 0, so the system picks a free one, which getsockname then reads back.
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // The system completes connections into the backlog without accept being called, so a client
    // connects and then waits for an answer.
    listen(fd_, 8);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~SilentPort() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_;
  int port_;
};

class NetConnectionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The second argument is the name under which clients reach this server as "inproc:net-test".
    // It is created and seeded once because the tests can share the data.
    server_ = new server::EmbeddedServer(test::freshDatabase(test::kSqlite), "net-test");
    auto lease = server_->pool().acquire();
    server::seedDemo(*lease, server::DemoScale::small());
  }
  static void TearDownTestSuite() { delete server_; }

  static std::unique_ptr<TNetConnection> planning(const std::string& host) {
    auto c = std::make_unique<TNetConnection>();
    c->setServerName("PLA01900.rdmParamPla");
    c->setHost(host);
    return c;
  }
  static server::EmbeddedServer* server_;
};
server::EmbeddedServer* NetConnectionTest::server_ = nullptr;

TEST_F(NetConnectionTest, CallsMethodsByNameAndUpdatesByReferenceArguments) {
  TNetConnection c;
  c.setServerName("PLA01900.rdmParamPla");
  // The host is set only in this hook, so the connection succeeds only if the hook runs before the
  // address is used.
  c.beforeConnect = [](TNetConnection& sender) { sender.setHost("inproc:net-test"); };
  c.setConnected(true);
  EXPECT_TRUE(c.connected());
  VariantArray args{"0004", "M"};
  const Variant services = c.appServer().call("GetServico", args);
  ASSERT_TRUE(services.isPacket());
  EXPECT_EQ(services.asPacket()->rows.size(), 5u);
  EXPECT_EQ(args[1], Variant("M"));
  // Method names ignore case on the server, and the log keeps the spelling the caller used.
  EXPECT_TRUE(c.appServer().call("getsinasafra").isPacket());
  EXPECT_EQ(c.callLog(), (std::vector<std::string>{"GetServico", "getsinasafra"}));
  // What each call sent, as it was sent (the by-reference answer came later).
  EXPECT_EQ(c.callArguments(), (std::vector<std::vector<std::string>>{{"0004", "M"}, {}}));
}

// The same refusal comes back as an ordinary text value or as an Error, depending on the flag.
// Callers that switch raising off must therefore tell an error text from a real answer.
TEST_F(NetConnectionTest, AnswersTheErrorTextUnlessItMustRaise) {
  auto c = planning("inproc:net-test");
  c->setThrowException(false);
  EXPECT_EQ(c->appServer().call("GetTipoOper", {"X", "T"}),
            Variant("Tipo de movimento inválido: informe \"S\" (saída) ou \"E\" (entrada)."));
  c->setThrowException(true);
  EXPECT_THROW(c->appServer().call("GetTipoOper", {"X", "T"}), Error);
  EXPECT_THROW(c->appServer().call("NaoExiste"), Error);
}

TEST_F(NetConnectionTest, TalksHttpToTheServerWithItsToken) {
  server::HttpServerOptions o;
  // Port 0 lets the system choose, so parallel runs do not collide; http.port() tells the port
  // chosen.
  o.port = 0;
  o.token = "token-do-teste";
  server::HttpServer http(server_->service(), o);
  auto c = planning("127.0.0.1");
  c->setPort(http.port());
  try {
    // The token is checked on connecting already, before any method is called. The same connection
    // object can be used again once it has the right token.
    c->setConnected(true);
    FAIL() << "connected without the token";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("recusou o acesso"), std::string::npos) << e.what();
  }
  c->setToken("token-do-teste");
  c->setConnected(true);
  const Variant general = c->appServer().call("GetParamGeral");
  ASSERT_TRUE(general.isPacket());
  EXPECT_EQ(general.asPacket()->fields.size(), 38u);
}

// A failure over HTTP names its request, as the server's log line does, so
// that what a user reports can be found there.
TEST_F(NetConnectionTest, AFailureOverHttpNamesTheRequestTheServerLogged) {
  server::HttpServerOptions o;
  o.port = 0;
  server::HttpServer http(server_->service(), o);
  auto c = planning("127.0.0.1");
  c->setPort(http.port());
  c->setThrowException(false);
  // The log line goes to stderr, so capturing has to start before the call.
  testing::internal::CaptureStderr();
  const std::string answer = c->appServer().call("GetTipoOper", {"X", "T"}).asText();
  const std::string log = testing::internal::GetCapturedStderr();
  const std::string text = "Tipo de movimento inválido: informe \"S\" (saída) ou \"E\" (entrada).\n(requisição ";
  ASSERT_EQ(answer.rfind(text, 0), 0u) << answer;
  // What follows the fixed text is the id and a closing parenthesis, which the final -1 drops:
  // "(requisição abc)" leaves "abc".
  const std::string id = answer.substr(text.size(), answer.size() - text.size() - 1);
  EXPECT_NE(log.find("request_id=" + id + " method=PLA01900.rdmParamPla.GetTipoOper"), std::string::npos) << log;
}

// The host application's session token reaches every connection the screen
// creates; a connection's own token wins over it.
TEST_F(NetConnectionTest, SendsTheTokenOfTheHostSessionUnlessItHasItsOwn) {
  server::HttpServerOptions o;
  o.port = 0;
  o.token = "token-da-sessao";
  server::HttpServer http(server_->service(), o);
  // Restores the context on every way out of the test, so that the session token does not leak
  // into later tests.
  struct SessionGuard {
    ~SessionGuard() { host::setContext({}); }
  } guard;
  // Empty when a call went through, else the refusal.
  auto refusal = [&](const std::string& own) -> std::string {
    // A new connection for each attempt makes sure that the token is read afresh and no earlier
    // login is reused.
    auto c = planning("127.0.0.1");
    c->setPort(http.port());
    c->setToken(own);
    try {
      EXPECT_TRUE(c->appServer().call("GetSinaSafra").isPacket());
      return {};
    } catch (const Error& e) {
      return e.what();
    }
  };
  const std::string refused =
      "O servidor de aplicação PLA01900.rdmParamPla em 127.0.0.1:" + std::to_string(http.port()) +
      " recusou o acesso: credencial de acesso ausente ou inválida.";
  host::HostContext session;
  session.token = "token-da-sessao";
  host::setContext(session);
  EXPECT_EQ(refusal(""), "");
  // The session's token is right here, yet the connection's own wrong one is sent and refused:
  // there is no second try with the other.
  EXPECT_EQ(refusal("outro-token"), refused);

  host::setContext({});
  EXPECT_EQ(refusal(""), refused);
  session.token = "outro-token";
  host::setContext(session);
  // The reverse case: a wrong session token does no harm when the connection has the right one.
  EXPECT_EQ(refusal("token-da-sessao"), "");
}

// Every call declares the host session's operator and module and the tab
// the form answers; the ping of the connection declares nothing.
TEST_F(NetConnectionTest, DeclaresTheSessionOfTheHostAndTheTabOfTheForm) {
  std::vector<net::RpcRequest> seen;
  // This stands in for a server: it records each parsed request and answers true under the id of
  // the last one, so the client accepts the reply.
  net::bindInProcess("net-session", [&](std::string_view body) {
    bool batch = false;
    for (net::RpcRequest& r : net::parseRequests(body, batch, {})) seen.push_back(std::move(r));
    return net::resultText(seen.back().id, Variant(true), {});
  });
  // Declared after the list of requests, so it unbinds the handler before the list that handler
  // writes to is destroyed.
  struct Guard {
    ~Guard() {
      host::setContext({});
      net::unbindInProcess("net-session");
    }
  } guard;
  host::HostContext session;
  session.operador = "MARIA";
  session.moduloAtiv = 56;
  host::setContext(session);
  auto c = planning("inproc:net-session");
  std::string tab = "Filial / Planejamento";
  // The function is asked at each call, so changing the string changes the tab that the next
  // request declares.
  c->sessionTab = [&] { return tab; };
  c->appServer().call("SetParamPlaneja");
  tab = "Geral / Cardápio";
  c->appServer().call("SetParamGeral");
  host::setContext({});
  c->sessionTab = nullptr;
  c->appServer().call("GetServico");
  // Three calls and one ping: the connection opens at the first call and stays open for the
  // others.
  ASSERT_EQ(seen.size(), 4u);
  const auto declared = [](const net::RpcRequest& r) {
    return r.session.operatorCode + "|" + r.session.module + "|" + r.session.tab;
  };
  EXPECT_EQ(declared(seen[0]), "||");  // rpc.ping
  EXPECT_EQ(declared(seen[1]), "MARIA|56|Filial / Planejamento");
  EXPECT_EQ(declared(seen[2]), "MARIA|56|Geral / Cardápio");
  EXPECT_EQ(declared(seen[3]), "||");
}

TEST_F(NetConnectionTest, AServerThatGoesAwayGivesTheTextAndTheNextCallConnectsAgain) {
  server::HttpServerOptions o;
  o.port = 0;
  auto http = std::make_unique<server::HttpServer>(server_->service(), o);
  const int port = http->port();
  auto c = planning("127.0.0.1");
  c->setPort(port);
  c->setThrowException(false);
  ASSERT_TRUE(c->appServer().call("GetSinaSafra").isPacket());
  // Destroying the server frees its port while the client still believes it is connected.
  http.reset();
  const Variant answer = c->appServer().call("GetSinaSafra");
  ASSERT_TRUE(answer.isText());
  EXPECT_NE(answer.asText().find("PLA01900.rdmParamPla em 127.0.0.1:" + std::to_string(port)), std::string::npos)
      << answer.asText();
  // The failed call leaves the connection closed, which is what makes the next call open it again
  // without setConnected.
  EXPECT_FALSE(c->connected());
  // The new server must take the same port, because the client keeps its address.
  o.port = port;
  server::HttpServer again(server_->service(), o);
  EXPECT_TRUE(c->appServer().call("GetSinaSafra").isPacket());
}

TEST_F(NetConnectionTest, NamesServerAndAddressWhenUnreachableOrSilent) {
  int closedPort;
  {
    // Opening and closing a socket yields a port number on which nothing listens any more.
    SilentPort probe;
    closedPort = probe.port();
  }
  auto down = planning("127.0.0.1");
  down->setPort(closedPort);
  try {
    down->setConnected(true);
    FAIL() << "connected to a closed port";
  } catch (const Error& e) {
    // Our words, libcurl's own text only in the log.
    EXPECT_EQ(std::string(e.what()),
              "Não foi possível conectar ao servidor de aplicação PLA01900.rdmParamPla em 127.0.0.1:" +
                  std::to_string(closedPort) + ": não foi possível conectar ao servidor.");
  }
  // Unlike the closed port, this one accepts the connection, so the failure can only come from the
  // 300 ms limit.
  SilentPort silent;
  auto slow = planning("127.0.0.1");
  slow->setPort(silent.port());
  slow->setTimeoutMs(300);
  try {
    slow->setConnected(true);
    FAIL() << "a silent server answered";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("não respondeu em 300 ms: tempo de espera esgotado."), std::string::npos)
        << e.what();
  }
  // No server is bound under this in-process name, which raises an Error just as an unreachable
  // address does.
  EXPECT_THROW(planning("inproc:ninguem")->setConnected(true), Error);
}

}  // namespace
}  // namespace pp
