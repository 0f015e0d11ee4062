// plaparam-server under clients and conditions that misbehave: slow
// clients, oversized requests, another program holding the database's write
// lock, and a stop in the middle of a call. Each runs a real server process
// on loopback, bounded in time.
#include <signal.h>
#include <sys/socket.h>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "db/connection.h"
#include "http_client.h"
#include "server_fixture.h"
#include "server_process.h"

namespace pp::server::test {
namespace {

using namespace std::chrono_literals;

struct Started {
  std::string db;
  std::unique_ptr<ServerProcess> server;
  int port = 0;
};

Started startServer(std::vector<std::string> more = {}, const std::string& backend = pp::test::kSqlite) {
  Started s;
  s.db = pp::test::freshDatabase(backend);
  std::vector<std::string> args{"--db", s.db, "--seed-demo", "small", "--listen", "127.0.0.1:0"};
  args.insert(args.end(), more.begin(), more.end());
  s.server = std::make_unique<ServerProcess>(args);
  s.port = s.server->readyPort();
  return s;
}

nlohmann::json callOver(int port, const std::string& method, const VariantArray& args, long timeoutMs) {
  const Reply r = send(port, "POST", "/rpc", net::encodeRequest(1, method, args), {}, timeoutMs);
  if (r.status != 200) return nullptr;
  return nlohmann::json::parse(r.body);
}

// The peak of the process's resident memory, in MiB.
long peakResidentMiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
  return -1;
}

// 64 connections from two addresses, half sending their head a byte at a
// time and half silent, as long as they last: a client with the right
// manners is served all along.
TEST(ServerFaults, ServesAWellBehavedClientWhileSlowClientsHoldConnections) {
  Started s = startServer();
  ASSERT_GT(s.port, 0);
  std::vector<int> slow;
  for (int i = 0; i < 64; ++i) {
    const int fd = connectFrom(i % 2 ? "127.0.0.2" : "127.0.0.3", s.port);
    ASSERT_GE(fd, 0);
    ::send(fd, "POST /rpc HTTP/1.1\r\n", 20, MSG_NOSIGNAL);
    slow.push_back(fd);
  }
  std::atomic<bool> done = false;
  std::thread trickle([&] {
    while (!done) {
      for (std::size_t i = 0; i < slow.size(); i += 2) ::send(slow[i], "X", 1, MSG_NOSIGNAL);
      std::this_thread::sleep_for(100ms);
    }
  });
  for (int i = 0; i < 3; ++i) {
    const Reply r = send(s.port, "POST", "/rpc", kPing, {}, 3000);
    EXPECT_EQ(r.status, 200) << "call " << i;
    std::this_thread::sleep_for(300ms);
  }
  done = true;
  trickle.join();
  for (int fd : slow) close(fd);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// A list of two million items, and 16 MiB of empty arrays, are refused
// before they are read into memory; the server's peak stays far below what
// building them would take (about 1.5 GB).
TEST(ServerFaults, RefusesRequestsOfTooManyValuesWithinAMemoryBound) {
  Started s = startServer();
  ASSERT_GT(s.port, 0);
  std::string items;
  items.reserve(14'000'000);
  for (int i = 0; i < 2'000'000; ++i) items += i ? ",\"GRUP\"" : "\"GRUP\"";
  const std::string groups =
      R"({"jsonrpc":"2.0","id":2,"method":"PLA01900.rdmParamPla.getGrupoOper","params":[[)" + items + R"(],"1"]})";
  std::string arrays = R"({"jsonrpc":"2.0","id":3,"method":"rpc.ping","params":[)";
  while (arrays.size() < (std::size_t{16} << 20) - 8) arrays += "[],";
  arrays += "[]]}";
  std::vector<std::future<Reply>> replies;
  replies.push_back(std::async(std::launch::async, [&] { return send(s.port, "POST", "/rpc", groups, {}, 30000); }));
  for (int i = 0; i < 4; ++i)
    replies.push_back(std::async(std::launch::async, [&] { return send(s.port, "POST", "/rpc", arrays, {}, 30000); }));
  for (auto& f : replies) {
    const Reply r = f.get();
    ASSERT_EQ(r.status, 200);
    const auto answer = nlohmann::json::parse(r.body);
    EXPECT_EQ(answer["error"]["code"], net::kInvalidParams) << r.body;
    EXPECT_NE(answer["error"]["message"].get<std::string>().find("passa do limite"), std::string::npos) << r.body;
  }
  // Four bodies of 16 MiB arrive at once; the bound leaves room for them.
  // Not under AddressSanitizer: its shadow memory and the quarantine of
  // freed blocks are the checker's, not the server's.
  if (!kAddressSanitizer) {
    EXPECT_LT(peakResidentMiB(s.server->pid()), 200);
  }
  EXPECT_EQ(send(s.port, "POST", "/rpc", kPing).status, 200);
}

// Another program holds the write lock; eight saves wait for it, and reads
// are answered meanwhile. When the lock is let go, the saves go through.
TEST(ServerFaults, AnswersReadsWhileSavesWaitForAnotherProgramsWriteLock) {
  Started s = startServer();
  ASSERT_GT(s.port, 0);
  auto other = db::Connection::open(s.db);
  auto lock = std::make_unique<db::Connection::Transaction>(*other);
  std::vector<std::future<nlohmann::json>> saves;
  for (int i = 0; i < 8; ++i)
    saves.push_back(std::async(std::launch::async, [&, i] {
      return callOver(s.port, "PLA01900.rdmParamPla.UpdTpPrato", {"01", "Prato " + std::to_string(i)}, 60000);
    }));
  std::this_thread::sleep_for(300ms);  // the saves reach the lock
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json read = callOver(s.port, "PLA01900.rdmParamPla.GetDiretorio", {"PLA05100"}, 3000);
    ASSERT_FALSE(read.is_null()) << "read " << i << " was not answered";
    EXPECT_TRUE(read.contains("result")) << read.dump();
  }
  lock.reset();
  for (auto& f : saves) {
    const nlohmann::json saved = f.get();
    ASSERT_FALSE(saved.is_null());
    EXPECT_EQ(saved["result"]["value"], "") << saved.dump();
  }
}

class StopTest : public ::testing::TestWithParam<std::string> {};

// SIGTERM while an export to every branch waits for a lock another
// connection holds: with time to finish, the export commits and its answer
// arrives; without, it rolls back and answers that the server is stopping.
// Never a commit without an answer.
TEST_P(StopTest, FinishesTheCallInProgressOrRollsItBack) {
  PP_OPEN_TEST_DATABASE(available, GetParam());
  const struct {
    const char* grace;
    bool committed;
  } cases[] = {{"20", true}, {"0", false}};
  for (const auto& c : cases) {
    Started s = startServer({"--grace-seconds", c.grace}, GetParam());
    ASSERT_GT(s.port, 0);
    auto other = db::Connection::open(s.db);
    const std::string source = other->query("SELECT MIN(CDFILIAL) AS B FROM PARAMPLANEJA").rows[0][0].toString();
    other->execute("UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'exportada' WHERE CDFILIAL = :B", {{"B", source}});
    // SQLite: the write lock of the whole file; PostgreSQL: the table the export writes.
    auto lock = std::make_unique<db::Connection::Transaction>(*other);
    if (other->dialect() == db::Dialect::PostgreSQL) other->execute("LOCK TABLE PARAMPLANEJA IN EXCLUSIVE MODE");
    auto flags = std::make_shared<DataPacket>();
    flags->fields = {FieldDef{"MSGCARDADIA", FieldType::Text, 1}};
    flags->rows = {{Variant("S")}};
    auto exported = std::async(std::launch::async, [&] {
      return callOver(s.port, "PLA01900.rdmParamPla.ExpParam", {Variant(flags), source, "T", "P"}, 30000);
    });
    std::this_thread::sleep_for(500ms);  // the export waits for the lock
    s.server->signal(SIGTERM);
    std::this_thread::sleep_for(300ms);
    lock.reset();
    const nlohmann::json answer = exported.get();
    EXPECT_NE(s.server->wait(), -1) << c.grace;
    const std::string copies =
        other->query("SELECT COUNT(*) AS N FROM PARAMPLANEJA WHERE TXMENSCARDIA = 'exportada'").rows[0][0].toString();
    ASSERT_FALSE(answer.is_null()) << "grace " << c.grace << ": no answer; copies " << copies;
    const std::string text = answer["result"]["value"].get<std::string>();
    if (c.committed) {
      EXPECT_EQ(text, "") << c.grace;
      EXPECT_NE(copies, "1") << c.grace;
    } else {
      EXPECT_NE(text.find("sendo encerrado"), std::string::npos) << text;
      EXPECT_EQ(copies, "1") << c.grace;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, StopTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres),
                         [](const auto& p) { return p.param; });

}  // namespace
}  // namespace pp::server::test
