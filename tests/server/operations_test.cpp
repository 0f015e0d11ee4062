// What those who run the server see of it: liveness, readiness, metrics,
// one log line per call, and the request id that ties an answer to its line.
#include <regex>

#include "core/version.h"
#include "http_client.h"
#include "server/http_server.h"
#include "server/migrations.h"
#include "server/server_log.h"
#include "server_fixture.h"

namespace pp::server::test {
namespace {

// Bears the same token that SetUp gives the HTTP server in o.token; the two must stay equal, or
// the calls sent with this header are refused.
const std::vector<std::string> kAuth{"Authorization: Bearer segredo-do-teste"};

// Puts a real HTTP server in front of the fixture's service, so the tests see status codes,
// headers and bodies as a client on this machine would.
class OperationsTest : public ServerTest {
 protected:
  // The base SetUp has to run first: the HTTP server is built on the service of server_, which
  // must exist by then.
  void SetUp() override {
    ServerTest::SetUp();
    HttpServerOptions o;
    // Port 0 lets the system pick a free port, so test runs do not clash; requests then ask
    // http_->port() for the real one.
    o.port = 0;
    o.token = "segredo-do-teste";
    http_ = std::make_unique<HttpServer>(server_->service(), o);
  }
  // The log test raises the level to Error, and the level outlives the fixture; without this
  // reset, later tests in the same process would log no info lines.
  void TearDown() override { setLogLevel(LogLevel::Info); }
  Reply get(const std::string& path) { return send(http_->port(), "GET", path, ""); }
  // Takes the header's value up to the end of its line, and answers an empty text when the header
  // is absent, which the callers check for.
  std::string requestIdOf(const Reply& r) {
    std::smatch m;
    return std::regex_search(r.head, m, std::regex("X-Request-Id: ([^\r\n]+)")) ? m[1].str() : "";
  }
  // As a member of the derived class it is destroyed before the base's members, so the HTTP server
  // goes before the service it uses.
  std::unique_ptr<HttpServer> http_;
};

TEST_P(OperationsTest, HealthAndReadinessNeedNoTokenAndRevealNoData) {
  const Reply health = get("/health");
  EXPECT_EQ(health.status, 200);
  // Compares the whole body, so a field added to the health answer fails here until it is judged
  // fit to be seen without a token.
  EXPECT_EQ(nlohmann::json::parse(health.body), (nlohmann::json{{"status", "ok"}, {"version", productVersion()}}));
  const Reply ready = get("/ready");
  EXPECT_EQ(ready.status, 200) << ready.body;
  EXPECT_EQ(nlohmann::json::parse(ready.body)["status"], "pronto");
  EXPECT_EQ(send(http_->port(), "POST", "/health", "{}").status, 405);
  EXPECT_EQ(get("/rpc").status, 405);
  EXPECT_EQ(send(http_->port(), "POST", "/rpc", kPing).status, 401);  // the calls still need the token
}

// Readiness follows the database: a schema this server does not know, one
// not yet migrated, or a database that does not answer, each with its reason.
TEST_P(OperationsTest, ReadinessAnswers503WithTheReasonWhenTheDatabaseIsNotUsable) {
  const int latest = latestSchemaVersion();
  auto lease = server_->pool().acquire();
  // Adds a version one above the latest, which the first case below finds already in place. The
  // lease is kept for the statements of the cases.
  lease->execute("INSERT INTO SCHEMA_VERSION (VERSION, DESCRIPTION) VALUES (:V, 'de um servidor mais novo')",
                 {{"V", latest + 1}});
  // The cases run in order on one database. If latest were 7, the first would find version 8
  // recorded; the second deletes 7 and 8, leaving the schema behind the server.
  const struct {
    std::string sql;
    std::string reason;
  } cases[] = {
      {"", "é mais novo que o deste servidor"},
      {"DELETE FROM SCHEMA_VERSION WHERE VERSION >= " + std::to_string(latest), "falta migrar"},
  };
  for (const auto& c : cases) {
    if (!c.sql.empty()) lease->execute(c.sql);
    const Reply r = get("/ready");
    EXPECT_EQ(r.status, 503);
    EXPECT_NE(nlohmann::json::parse(r.body)["reason"].get<std::string>().find(c.reason), std::string::npos) << r.body;
  }
  // Has to come after the cases above, whose own statements would fail on a cancelled pool.
  server_->pool().cancel();  // every statement fails from now on
  const Reply down = get("/ready");
  EXPECT_EQ(down.status, 503);
  EXPECT_EQ(nlohmann::json::parse(down.body)["reason"], "o banco de dados não responde");
  // Liveness does not depend on the database: the process still answers 200 while readiness
  // answers 503.
  EXPECT_EQ(get("/health").status, 200);
}

TEST_P(OperationsTest, MetricsCountTheCallsInPrometheusFormat) {
  ASSERT_EQ(send(http_->port(), "POST", "/rpc", kPing, kAuth).status, 200);
  const std::string read =
      R"({"jsonrpc":"2.0","id":2,"method":"PLA01900.rdmParamPla.GetServico","params":["0004","M"]})";
  ASSERT_EQ(send(http_->port(), "POST", "/rpc", read, kAuth).status, 200);
  const std::string unknown = R"({"jsonrpc":"2.0","id":3,"method":"PLA01900.rdmParamPla.Inventado","params":[]})";
  // An unknown method still answers HTTP 200; the metrics below show the failure, with both method
  // and outcome given as invalid.
  ASSERT_EQ(send(http_->port(), "POST", "/rpc", unknown, kAuth).status, 200);
  const Reply m = get("/metrics");  // from this machine: no token needed
  ASSERT_EQ(m.status, 200);
  EXPECT_NE(m.head.find("Content-Type: text/plain; version=0.0.4"), std::string::npos) << m.head;
  // The counts are exact, so they hold only if the counters start at zero for this test. Each line
  // is sought with its line break, so that an expected value of 1 does not match 10 or 12.
  for (const std::string& line : {
           std::string("plaparam_rpc_requests_total{method=\"rpc.ping\",outcome=\"ok\"} 1"),
           std::string("plaparam_rpc_requests_total{method=\"PLA01900.rdmParamPla.GetServico\",outcome=\"ok\"} 1"),
           std::string("plaparam_rpc_requests_total{method=\"invalid\",outcome=\"invalid\"} 1"),
           std::string("# TYPE plaparam_rpc_request_duration_seconds histogram"),
           std::string("plaparam_rpc_request_duration_seconds_bucket{method=\"rpc.ping\",le=\"+Inf\"} 1"),
           std::string("plaparam_rpc_request_duration_seconds_count{method=\"PLA01900.rdmParamPla.GetServico\"} 1"),
           std::string("plaparam_http_connections_refused_total 0"),
           std::string("plaparam_db_pool_connections_in_use 0"),
           std::string("plaparam_db_pool_waits_total 0"),
           std::string("plaparam_owed_copies_pending 0"),
           std::string("plaparam_build_info{version=\"") + productVersion() + "\"} 1",
       })
    EXPECT_NE(m.body.find(line + "\n"), std::string::npos) << line << "\n" << m.body;
  // A name a caller makes up never becomes a label of its own.
  EXPECT_EQ(m.body.find("Inventado"), std::string::npos);
  EXPECT_EQ(m.body.find("segredo"), std::string::npos);
}

TEST_P(OperationsTest, EachCallIsOneLogLineNamedByTheRequestIdOfItsAnswer) {
  const std::string read =
      R"({"jsonrpc":"2.0","id":2,"method":"PLA01900.rdmParamPla.GetServico","params":["0004","dado-sigiloso"]})";
  // Captures from here until GetCapturedStderr, so the log text holds what all three calls below
  // wrote.
  testing::internal::CaptureStderr();
  const Reply r = send(http_->port(), "POST", "/rpc", read, kAuth);
  const Reply refused = send(http_->port(), "POST", "/rpc", read);
  setLogLevel(LogLevel::Error);
  send(http_->port(), "POST", "/rpc", read, kAuth);  // below the level: no line
  const std::string log = testing::internal::GetCapturedStderr();
  const std::string id = requestIdOf(r);
  ASSERT_FALSE(id.empty()) << r.head;
  EXPECT_FALSE(requestIdOf(refused).empty()) << refused.head;  // refusals name their request too
  EXPECT_NE(id, requestIdOf(refused));
  // The id from the answer's header becomes part of the pattern, which ties the line to that very
  // call. Only the first argument appears, as the branch.
  const std::regex line(
      "time=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z level=info msg=call request_id=" + id +
      " method=PLA01900.rdmParamPla.GetServico branch=0004 duration_s=\\d+\\.\\d{6} outcome=ok\n");
  // regex_match must cover the whole captured text, so this also proves that the refused call and
  // the one below the level wrote no line.
  EXPECT_TRUE(std::regex_match(log, line)) << log;
  EXPECT_EQ(log.find("sigiloso"), std::string::npos);
  EXPECT_EQ(log.find("segredo"), std::string::npos);
}

// The metrics need the token from any client but this machine.
TEST(Operations, OnlyAClientOnThisMachineIsLoopback) {
  // The whole 127.x.x.x range counts as local, and so does an IPv4 address written in its
  // IPv6-mapped form.
  for (const char* local : {"127.0.0.1", "127.0.0.2", "::1", "::ffff:127.0.0.1"})
    EXPECT_TRUE(isLoopbackPeer(local)) << local;
  for (const char* other : {"10.0.0.5", "::ffff:10.0.0.1", "fe80::1", "1127.0.0.1", ""})
    EXPECT_FALSE(isLoopbackPeer(other)) << other;
}

TEST(ServerLog, QuotesTheValuesThatNeedIt) {
  const std::string line =
      logfmtLine(LogLevel::Error, {{"msg", "falhou: \"x\" = 1\nfim"}, {"method", "A.B"}, {"vazio", ""}});
  // A value with spaces, quotes, an equals sign or a line break is quoted, and so is an empty one,
  // while A.B stays bare. In this raw literal \n is a backslash and an n: the break is escaped, so
  // an entry stays on one line.
  EXPECT_NE(line.find(R"( level=error msg="falhou: \"x\" = 1\nfim" method=A.B vazio="")"), std::string::npos) << line;
}

// Runs on SQLite only; the lambda makes the backend's name the suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(Backends, OperationsTest, ::testing::Values(pp::test::kSqlite),
                         [](const auto& p) { return p.param; });

}  // namespace
}  // namespace pp::server::test
