// Faults from outside, with real server processes and a real database:
// concurrent saves of one default branch through one server and through
// two, a PostgreSQL crash-stopped under a save, and servers starting
// together on one database.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <tuple>

#include "db/connection.h"
#include "fault_support.h"
#include "server/migrations.h"
#include "test_database.h"

namespace pp::server::test {
namespace {

using namespace std::chrono_literals;

// ---- eight clients saving one default branch -------------------------------

// A failed copy, a deadlock, in a server's error output.
bool copyTroubleIn(const std::string& errors) {
  return errors.find("deadlock") != std::string::npos || errors.find("cópia") != std::string::npos;
}

class ConcurrentSaves : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(ConcurrentSaves, EveryDependentEndsEqualToTheDefaultBranchAndNothingIsOwed) {
  // Not a structured binding: the clients' lambdas capture the count.
  const std::string& backend = std::get<0>(GetParam());
  const int servers = std::get<1>(GetParam());
  PP_OPEN_TEST_DATABASE(db, backend);
  seedOneDefaultBranch(db, 1500);
  std::vector<std::unique_ptr<ServerProcess>> running;
  for (int i = 0; i < servers; ++i)
    running.push_back(std::make_unique<ServerProcess>(db, std::vector<std::string>{"--threads", "4"}));
  for (auto& s : running) ASSERT_GT(s->waitReady(), 0) << s->errors();

  // Each client reads the record, changes the message and saves, three
  // times; a save refused because another client changed the record first
  // is read and tried again.
  std::atomic<int> saved{0}, copyFailures{0};
  std::vector<std::string> faults(8);
  std::vector<std::thread> clients;
  for (int k = 0; k < 8; ++k)
    clients.emplace_back([&, k] {
      try {
        auto http = running[static_cast<std::size_t>(k % servers)]->client();
        for (int round = 0; round < 3; ++round)
          for (int attempt = 0; attempt < 50; ++attempt) {
            const auto [error, copy] =
                save(*http, messageChange(*http, "c" + std::to_string(k) + "-" + std::to_string(round)));
            if (!copy.empty()) ++copyFailures;
            if (error.empty()) {
              ++saved;
              break;
            }
          }
      } catch (const std::exception& e) {
        faults[static_cast<std::size_t>(k)] = e.what();
      }
    });
  for (std::thread& t : clients) t.join();
  for (const std::string& f : faults) EXPECT_EQ(f, "");
  EXPECT_EQ(saved.load(), 24);
  EXPECT_EQ(copyFailures.load(), 0) << "every save's copy was made";
  const std::string state = copyState(db);
  EXPECT_EQ(state.substr(state.find('/')), "/0/0") << "message/stale dependents/copies owed: " << state;
  for (auto& s : running) EXPECT_FALSE(copyTroubleIn(s->errors())) << s->errors();
}

INSTANTIATE_TEST_SUITE_P(Backends, ConcurrentSaves,
                         ::testing::Combine(::testing::Values(pp::test::kSqlite, pp::test::kPostgres),
                                            ::testing::Values(1, 2)),
                         [](const auto& p) {
                           return std::get<0>(p.param) + "_" + std::to_string(std::get<1>(p.param)) + "_servers";
                         });

// ---- PostgreSQL crash-stopped under a save ----------------------------------

int freePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  close(s);
  return ntohs(a.sin_port);
}

// A small PostgreSQL cluster of the test's own, crash-stopped and started
// again at will (the shared one serves other tests meanwhile). As root the
// cluster belongs to the postgres user, as the throwaway one does.
class Cluster {
 public:
  Cluster() {
    std::filesystem::path bin;
    for (const auto& e : std::filesystem::directory_iterator("/usr/lib/postgresql"))
      if (std::filesystem::exists(e.path() / "bin" / "initdb") && (bin.empty() || e.path() / "bin" > bin))
        bin = e.path() / "bin";
    bin_ = bin.string();
    char dir[] = "/tmp/plaparam-crash.XXXXXX";
    dir_ = mkdtemp(dir);
    user_ = "postgres";
    if (geteuid() == 0) {
      as_ = "runuser -u postgres -- ";
      if (const passwd* pw = getpwnam("postgres")) chown(dir_.c_str(), pw->pw_uid, pw->pw_gid);
    } else if (const passwd* pw = getpwuid(geteuid())) {
      user_ = pw->pw_name;
    }
    port_ = freePort();
    ok_ = sh(bin_ + "/initdb -D " + dir_ + "/data -U " + user_ + " -A trust >" + dir_ + "/initdb.log 2>&1") && start();
  }
  ~Cluster() {
    crash();
    std::filesystem::remove_all(dir_);
  }
  bool ok() const { return ok_; }
  std::string target() const {
    return "host=" + dir_ + " port=" + std::to_string(port_) + " user=" + user_ + " dbname=postgres";
  }
  bool start() {
    return sh(bin_ + "/pg_ctl -D " + dir_ + "/data -l " + dir_ + "/server.log -w -t 60 -o \"-p " +
              std::to_string(port_) + " -k " + dir_ +
              " -c listen_addresses='' -c shared_buffers=16MB\" start >/dev/null");
  }
  // What `pg_ctl stop -m immediate` does, without the time it takes to
  // start: SIGQUIT to the postmaster; then waits until it is gone.
  void crash() {
    std::ifstream pidFile(dir_ + "/data/postmaster.pid");
    pid_t pid = 0;
    if (!(pidFile >> pid) || pid <= 0) return;
    kill(pid, SIGQUIT);
    for (int i = 0; i < 200 && kill(pid, 0) == 0; ++i) std::this_thread::sleep_for(50ms);
  }

 private:
  bool sh(const std::string& command) const { return std::system((as_ + command).c_str()) == 0; }

  std::string bin_, dir_, user_, as_;
  int port_ = 0;
  bool ok_ = false;
};

// Polls (at most 30 s) until the copy state is one of nothing stale and
// nothing owed; answers the last state seen.
std::string settledState(const std::string& db) {
  std::string state;
  for (int i = 0; i < 300; ++i) {
    try {
      state = copyState(db);
      if (state.size() > 4 && state.substr(state.size() - 4) == "/0/0") break;
    } catch (const std::exception& e) {
      state = e.what();
    }
    std::this_thread::sleep_for(100ms);
  }
  return state;
}

// The first calls after the database came back may find the server's
// connections closed and ask to try again, as a client does.
std::pair<std::string, std::string> saveTryingAgain(net::Transport& http, const std::string& message) {
  for (int attempt = 1;; ++attempt) {
    try {
      return save(http, messageChange(http, message));
    } catch (const std::exception&) {
      if (attempt == 10) throw;
      std::this_thread::sleep_for(100ms);
    }
  }
}

TEST(PostgresCrash, AnAcknowledgedCopySurvivesAndAnOwedOneIsMadeByTheRunningServer) {
  if (postgresCluster().empty()) GTEST_SKIP() << pp::test::kNoPostgres;
  Cluster pg;
  ASSERT_TRUE(pg.ok()) << "could not start a PostgreSQL cluster of the test's own";
  seedOneDefaultBranch(pg.target(), 300);
  ServerProcess server(pg.target());
  ASSERT_GT(server.waitReady(), 0) << server.errors();
  auto http = server.client();

  // The answer said the dependents hold the message: a crash right after it
  // loses none of it.
  for (int round = 1; round <= 3; ++round) {
    const std::string message = "Confirmada " + std::to_string(round);
    ASSERT_EQ(saveTryingAgain(*http, message), std::make_pair(std::string(), std::string()));
    pg.crash();
    ASSERT_TRUE(pg.start());
    EXPECT_EQ(copyState(pg.target()), message + "/0/0") << "round " << round;
  }

  // The crash falls between the save and its copy: the copy waits on a
  // dependent's row the test holds. The server makes the owed copy once the
  // database is back, without a restart.
  const std::string message = "Devida";
  auto holder = db::Connection::open(pg.target());
  db::Connection::Transaction hold(*holder);
  holder->query("SELECT CDFILIAL FROM PARAMPLANEJA WHERE CDFILIAL = '0002' FOR UPDATE");
  std::thread saving([&] {
    try {
      saveTryingAgain(*http, message);
    } catch (const std::exception&) {
      // The copy failed with the crash: its answer says so, or none came.
    }
  });
  // Stored, owed, and no dependent written yet.
  const std::string waiting = message + "/299/1";
  std::string state;
  for (int i = 0; i < 300 && state != waiting; ++i) {
    std::this_thread::sleep_for(20ms);
    state = copyState(pg.target());
  }
  pg.crash();
  saving.join();
  ASSERT_EQ(state, waiting) << "the save stored, its copy waiting";
  ASSERT_TRUE(pg.start());
  EXPECT_EQ(settledState(pg.target()), message + "/0/0");
}

// ---- servers starting together ----------------------------------------------

class ServersStartingTogether : public ::testing::TestWithParam<std::string> {};

std::vector<std::unique_ptr<ServerProcess>> startFour(const std::string& db) {
  std::vector<std::unique_ptr<ServerProcess>> servers;
  for (int i = 0; i < 4; ++i) servers.push_back(std::make_unique<ServerProcess>(db));
  for (auto& s : servers) EXPECT_GT(s->waitReady(), 0) << s->errors();
  return servers;
}

TEST_P(ServersStartingTogether, FourOnANewDatabaseAllBecomeReady) {
  PP_OPEN_TEST_DATABASE(db, GetParam());
  auto servers = startFour(db);
  for (auto& s : servers) EXPECT_EQ(s->errors().find("erro"), std::string::npos) << s->errors();
  EXPECT_EQ(scalar(db, "SELECT COUNT(*) FROM SCHEMA_VERSION"), std::to_string(schemaMigrationCount()));
  EXPECT_EQ(scalar(db, "SELECT MAX(VERSION) FROM SCHEMA_VERSION"), std::to_string(latestSchemaVersion()));
}

// Copies left owed of two default branches with dependents in common (0002
// takes its record from 0001 and passes it on to half the branches): four
// servers complete them at start, waiting for each other.
TEST_P(ServersStartingTogether, FourCompletingTheCopiesLeftOwedWaitForEachOther) {
  PP_OPEN_TEST_DATABASE(db, GetParam());
  seedOneDefaultBranch(db, 1500);
  {
    auto c = db::Connection::open(db);
    db::Connection::Transaction tx(*c);
    c->execute("UPDATE FILIAL SET CDFILIPADR = '0002' WHERE CDFILIAL > '0750'");
    c->execute("UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Devida ' || CDFILIAL WHERE CDFILIAL IN ('0001', '0002')");
    c->execute(
        "INSERT INTO FILIPADRPEND (CDFILIAL, NMTABPARAMFILI) VALUES ('0001', 'PARAMPLANEJA'), "
        "('0002', 'PARAMPLANEJA')");
    tx.commit();
  }
  auto servers = startFour(db);
  for (auto& s : servers) EXPECT_FALSE(copyTroubleIn(s->errors())) << s->errors();
  EXPECT_EQ(copyState(db), "Devida 0001/0/0");
}

INSTANTIATE_TEST_SUITE_P(Backends, ServersStartingTogether, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace
}  // namespace pp::server::test
