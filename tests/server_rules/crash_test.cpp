// A server killed (kill -9) while it copies a default branch's save to its
// dependents: after a restart either nothing of the save happened, or the
// record and every dependent hold the new values.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <regex>
#include <thread>

#include "net/rpc_message.h"
#include "net/transport.h"
#include "server/demo_data.h"
#include "server/migrations.h"
#include "server/records.h"
#include "test_database.h"

namespace pp::server::test {
namespace {

// plaparam-server on a database; answers its port once it is ready.
class Server {
 public:
  explicit Server(const std::string& db) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      execl(PLAPARAM_SERVER_EXE, PLAPARAM_SERVER_EXE, "--db", db.c_str(), "--listen", "127.0.0.1:0", nullptr);
      _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[512];
    pollfd p{out[0], POLLIN, 0};
    while (text.find('\n') == std::string::npos && poll(&p, 1, 60000) > 0) {
      const ssize_t n = read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(127\.0\.0\.1:(\d+)/rpc)"))) port_ = std::stoi(m[1]);
  }
  ~Server() { kill9(); }
  void kill9() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  int port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

std::string scalar(db::Connection& c, const std::string& sql) {
  const db::ResultSet rs = c.query(sql);
  return rs.empty() ? std::string() : rs.rows[0][0].toString();
}

TEST(Crash, AKillDuringTheCopyToDependentsLeavesAllOrNothingAfterARestart) {
  const std::string db = pp::test::freshDatabase(pp::test::kSqlite);
  {
    auto c = db::Connection::open(db);
    migrate(*c);
    seedDemo(*c, {1500, 5, 200, 100});
    db::Connection::Transaction tx(*c);
    c->execute("UPDATE FILIAL SET CDFILIPADR = '0001', IDCNTRRESC = 'N' WHERE CDFILIAL <> '0001'");
    c->execute("DELETE FROM FILIPARAMPADR");
    c->execute("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) SELECT CDFILIAL, 'PARAMPLANEJA' FROM FILIAL "
               "WHERE CDFILIAL <> '0001'");
    tx.commit();
  }
  std::mt19937 dice(20261218);
  int before = 0, after = 0;
  for (int round = 1; round <= 8; ++round) {
    Server server(db);
    ASSERT_GT(server.port(), 0);
    net::HttpOptions o;
    o.port = server.port();
    auto http = net::makeHttpTransport(o);
    const net::RpcResponse read =
        net::decodeResponse(http->post(net::encodeRequest(1, "PLA01900.rdmParamPla.GetParamPlaneja", {"0001", "POR"})));
    ASSERT_TRUE(read.ok) << read.message;
    const PacketPtr record = read.value.asArray().at(0).asPacket();
    const std::string old = record->rows.at(0).at(static_cast<std::size_t>(record->fieldIndex("TXMENSCARDIA"))).toString();
    const std::string fresh = "Rodada " + std::to_string(round);
    auto delta = std::make_shared<DataPacket>();
    delta->fields = record->fields;
    delta->isDelta = true;
    Row current = record->rows.at(0);
    current.at(static_cast<std::size_t>(record->fieldIndex("TXMENSCARDIA"))) = Variant(fresh);
    delta->changes.push_back({ChangeKind::Modified, record->rows.at(0), current});

    // The save and its copy take some tens of milliseconds; the kill falls
    // anywhere in them (or before, or after).
    std::thread save([&] {
      try {
        http->post(net::encodeRequest(2, "PLA01900.rdmParamPla.SetParamPlaneja", {delta}));
      } catch (const net::TransportError&) {
      }
    });
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 120000)(dice)));
    server.kill9();
    save.join();

    Server restarted(db);  // completes what the crash left owed before it is ready
    ASSERT_GT(restarted.port(), 0);
    restarted.kill9();
    auto c = db::Connection::open(db);
    const std::string stored = scalar(*c, "SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = '0001'");
    ASSERT_TRUE(stored == old || stored == fresh) << stored;
    (stored == fresh ? after : before) += 1;
    EXPECT_EQ(scalar(*c, "SELECT COUNT(*) FROM PARAMPLANEJA WHERE CDFILIAL <> '0001' AND TXMENSCARDIA = '" + stored + "'"),
              "1499")
        << "round " << round << ": every dependent holds what the record holds";
    EXPECT_EQ(scalar(*c, "SELECT COUNT(*) FROM FILIPADRPEND"), "0");
  }
  // Both outcomes are expected over the rounds; neither is a fault.
  std::cout << "killed before the save: " << before << ", after it: " << after << std::endl;
}

}  // namespace
}  // namespace pp::server::test
