#include <curl/curl.h>

#include "core/errors.h"
#include "net/transport.h"
#include "server/http_server.h"
#include "server_fixture.h"

namespace pp::server::test {
namespace {

struct Reply {
  long status = 0;
  std::string body;
};

std::size_t collect(char* data, std::size_t size, std::size_t n, void* user) {
  static_cast<std::string*>(user)->append(data, size * n);
  return size * n;
}

// A raw HTTP request, to send what a well-behaved client never would.
Reply send(int port, const std::string& method, const std::string& path, const std::string& body,
           std::vector<std::string> headers = {}) {
  CURL* c = curl_easy_init();
  Reply r;
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + path;
  curl_slist* h = nullptr;
  for (const std::string& x : headers) h = curl_slist_append(h, x.c_str());
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.c_str());
  if (!body.empty()) {
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  }
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, h);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 5000L);
  if (curl_easy_perform(c) == CURLE_OK) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
  curl_slist_free_all(h);
  curl_easy_cleanup(c);
  return r;
}

const std::string kPing = R"({"jsonrpc":"2.0","id":1,"method":"rpc.ping","params":["PLA01900.rdmParamPla"]})";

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
}

TEST_P(HttpServerTest, RequiresTheTokenWhenOneIsSet) {
  HttpServerOptions o;
  o.token = "s3nha-de-teste";
  start(o);
  const int port = http_->port();
  EXPECT_EQ(send(port, "POST", "/rpc", kPing).status, 401);
  EXPECT_EQ(send(port, "POST", "/rpc", kPing, {"Authorization: Bearer errada"}).status, 401);
  EXPECT_EQ(send(port, "POST", "/rpc", kPing, {"Authorization: Bearer s3nha-de-teste"}).status, 200);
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
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pp::server::test
