#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

#include "core/errors.h"
#include "db/connection.h"
#include "http_client.h"
#include "net/transport.h"
#include "server/http_server.h"
#include "server_fixture.h"

namespace pp::server::test {
namespace {

class HttpServerTest : public ServerTest {
 protected:
  void start(HttpServerOptions o) {
    o.port = 0;
    http_ = std::make_unique<HttpServer>(server_->service(), o);
  }
  std::unique_ptr<HttpServer> http_;
};

TEST_P(HttpServerTest, ServesPostRpcAndRefusesEverythingElse) {
  HttpServerOptions o;
  o.maxBodyBytes = 4096;
  start(o);
  const int port = http_->port();
  EXPECT_EQ(send(port, "POST", "/rpc", kPing).status, 200);
  EXPECT_EQ(send(port, "GET", "/rpc", "").status, 405);
  EXPECT_EQ(send(port, "POST", "/admin", kPing).status, 404);
  const Reply big = send(port, "POST", "/rpc", std::string(5000, ' ') + kPing);
  EXPECT_EQ(big.status, 413);
  EXPECT_NE(big.body.find(std::to_string(net::kTooLarge)), std::string::npos);
  const Reply chunked = send(port, "POST", "/rpc", std::string(5000, ' ') + kPing, {"Transfer-Encoding: chunked"});
  EXPECT_EQ(chunked.status, 413);
  // Headers beyond the connection's memory are refused, not buffered.
  const Reply hugeHeader = send(port, "POST", "/rpc", kPing, {"X-Filler: " + std::string(100000, 'a')});
  EXPECT_TRUE(hugeHeader.status == 0 || hugeHeader.status >= 400) << hugeHeader.status;
  EXPECT_EQ(send(port, "POST", "/rpc", "{oops").body.find(std::to_string(net::kParseError)) != std::string::npos, true);
  // Two lengths could be read differently by a proxy in front: neither is taken.
  const int fd = connectFrom("127.0.0.1", port);
  const std::string twice = postHead(kPing.size(), {"Content-Length: 3"}) + kPing;
  ASSERT_GT(::send(fd, twice.data(), twice.size(), MSG_NOSIGNAL), 0);
  EXPECT_EQ(readReply(fd, 5).rfind("HTTP/1.1 400", 0), 0u);
  close(fd);
}

// Connections past the cap, or past their address's share of it, are told
// at once to come back later; other addresses are still served.
TEST_P(HttpServerTest, AnswersConnectionsPastTheCapOrTheirAddressShareAtOnce) {
  HttpServerOptions o;
  o.maxConnections = 5;
  o.maxConnectionsPerAddress = 3;
  start(o);
  const int port = http_->port();
  std::vector<int> open;
  for (int i = 0; i < 3; ++i) open.push_back(connectFrom("127.0.0.2", port));
  const auto ping = [&](const std::string& from) {
    const int fd = connectFrom(from, port);
    open.push_back(fd);
    const std::string request = postHead(kPing.size()) + kPing;
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    return readReply(fd, 5);
  };
  const std::string refused = ping("127.0.0.2");
  EXPECT_EQ(refused.rfind("HTTP/1.1 503", 0), 0u) << refused;
  EXPECT_NE(refused.find("Retry-After: 1"), std::string::npos) << refused;
  EXPECT_NE(refused.find(std::to_string(net::kServerBusy)), std::string::npos) << refused;
  EXPECT_EQ(ping("127.0.0.1").rfind("HTTP/1.1 200", 0), 0u);
  EXPECT_EQ(ping("127.0.0.3").rfind("HTTP/1.1 200", 0), 0u);
  EXPECT_EQ(ping("127.0.0.4").rfind("HTTP/1.1 503", 0), 0u);  // five served: the cap
  for (int fd : open) close(fd);
}

// A head sent a byte now and then is dropped at its deadline, however
// often the bytes come.
TEST_P(HttpServerTest, DropsAClientThatTakesTooLongOverItsHead) {
  HttpServerOptions o;
  o.headSeconds = 1;
  start(o);
  const int fd = connectFrom("127.0.0.2", http_->port());
  ASSERT_GE(fd, 0);
  ::send(fd, "POST /rpc HTTP/1.1\r\n", 20, MSG_NOSIGNAL);
  for (int i = 0; i < 8; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    ::send(fd, "X", 1, MSG_NOSIGNAL);
  }
  bool closed = false;
  EXPECT_EQ(readReply(fd, 5, &closed), "");
  EXPECT_TRUE(closed) << "the server kept waiting for the head";
  close(fd);
}

TEST_P(HttpServerTest, RequiresTheTokenWhenOneIsSet) {
  HttpServerOptions o;
  o.token = "s3nha-de-teste";
  start(o);
  const int port = http_->port();
  for (const std::vector<std::string>& headers : {std::vector<std::string>{},
                                                  {"Authorization: Bearer errada"},
                                                  {"Authorization: Bearer s3nha-de-teste-"},
                                                  {"Authorization: s3nha-de-teste"}}) {
    const Reply refused = send(port, "POST", "/rpc", kPing, headers);
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(nlohmann::json::parse(refused.body)["error"]["code"], net::kUnauthorized);
  }
  EXPECT_EQ(send(port, "POST", "/rpc", kPing, {"Authorization: Bearer s3nha-de-teste"}).status, 200);
}

// Two calls on one client handle share one connection.
TEST_P(HttpServerTest, KeepsTheConnectionAlive) {
  start({});
  CURL* c = curl_easy_init();
  const std::string url = "http://127.0.0.1:" + std::to_string(http_->port()) + "/rpc";
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, kPing.c_str());
  curl_easy_setopt(
      c, CURLOPT_WRITEFUNCTION, +[](char*, std::size_t size, std::size_t n, void*) { return size * n; });
  curl_easy_setopt(c, CURLOPT_PROXY, "");
  long connects[2] = {-1, -1};
  for (long& n : connects) {
    ASSERT_EQ(curl_easy_perform(c), CURLE_OK);
    curl_easy_getinfo(c, CURLINFO_NUM_CONNECTS, &n);
  }
  curl_easy_cleanup(c);
  EXPECT_EQ(connects[0], 1);
  EXPECT_EQ(connects[1], 0);
}

// A kept-alive connection left idle past the head deadline is closed by the
// server; the client's next call opens a new one and is answered.
TEST_P(HttpServerTest, AClientIdleBeyondTheHeadDeadlineIsAnsweredOnANewConnection) {
  HttpServerOptions o;
  o.headSeconds = 1;
  start(o);
  net::HttpOptions to;
  to.port = http_->port();
  auto client = net::makeHttpTransport(to);
  // Around the moment of the close, and well after it.
  for (const int idleMs : {0, 1000, 1400}) {
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    EXPECT_TRUE(net::decodeResponse(client->post(kPing)).ok) << "after " << idleMs << " ms idle";
  }
}

// A client that sends its body a few bytes at a time must not hold a worker
// for ever: past the time limit the server drops the connection unanswered.
TEST_P(HttpServerTest, DropsARequestWhoseBodyKeepsTrickling) {
  HttpServerOptions o;
  o.requestSeconds = 1;
  start(o);
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(http_->port()));
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  const timeval wait{5, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  const std::string head = "POST /rpc HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: " +
                           std::to_string(kPing.size()) + "\r\n\r\n";
  const std::string start = head + kPing.substr(0, 10);
  ASSERT_GT(::send(fd, start.data(), start.size(), MSG_NOSIGNAL), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1300));
  ::send(fd, kPing.data() + 10, 5, MSG_NOSIGNAL);
  char buf[512];
  const ssize_t n = recv(fd, buf, sizeof buf, 0);
  const int err = errno;
  close(fd);
  EXPECT_LE(n, 0) << std::string(buf, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
  EXPECT_TRUE(n == 0 || (err != EAGAIN && err != EWOULDBLOCK)) << "the server kept waiting for the body";
}

// A save that waited for a worker past its time, behind one held up by
// another program's write lock, is answered without running: its caller
// would have given up and never learnt it was stored.
TEST_P(HttpServerTest, AnswersASaveQueuedTooLongWithoutRunningIt) {
  HttpServerOptions o;
  o.threads = 2;  // one save worker
  o.queueSeconds = 1;
  start(o);
  auto other = db::Connection::open(target_);
  auto lock = std::make_unique<db::Connection::Transaction>(*other);
  const auto rename = [&](const std::string& name) {
    return std::async(std::launch::async, [&, name] {
      const Reply r = send(http_->port(), "POST", "/rpc",
                           net::encodeRequest(1, "PLA01900.rdmParamPla.UpdTpPrato", {"01", name}), {}, 20000);
      return r.status == 200 ? nlohmann::json::parse(r.body) : nlohmann::json();
    });
  };
  auto first = rename("Primeiro");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  auto second = rename("Segundo");
  std::this_thread::sleep_for(std::chrono::milliseconds(1300));
  lock.reset();
  EXPECT_EQ(first.get()["result"]["value"], "");
  const nlohmann::json late = second.get();
  EXPECT_EQ(late["error"]["code"], net::kServerError) << late.dump();
  EXPECT_NE(late["error"]["message"].get<std::string>().find("Banco de dados ocupado"), std::string::npos);
  EXPECT_EQ(other->query("SELECT NMTIPOPRAT FROM TIPOPRAT WHERE CDTIPOPRAT = '01'").rows[0][0].toString(), "Primeiro");
}

TEST_P(HttpServerTest, RefusesToListenBeyondLoopbackWithoutAToken) {
  HttpServerOptions o;
  o.host = "0.0.0.0";
  o.port = 0;
  EXPECT_THROW(HttpServer(server_->service(), o), Error);
  o.host = "nome-de-maquina";
  o.token = "t";
  EXPECT_THROW(HttpServer(server_->service(), o), Error);
}

INSTANTIATE_TEST_SUITE_P(Backends, HttpServerTest, ::testing::Values(pp::test::kSqlite),
                         [](const auto& p) { return p.param; });

}  // namespace
}  // namespace pp::server::test
