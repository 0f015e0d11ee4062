// plaparam-server --backup while a server process keeps saving, and
// --restore of that copy, as an operator runs them.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "db/connection.h"
#include "http_client.h"
#include "net/rpc_message.h"
#include "server_fixture.h"
#include "server_process.h"

namespace pp::server::test {
namespace {

using namespace std::chrono_literals;

std::string firstCell(const std::string& db, const std::string& sql, const db::Params& params = {}) {
  const db::ResultSet r = db::Connection::open(db)->query(sql, params);
  return r.empty() ? std::string() : r.rows[0][0].toString();
}

// The number of the save a dish type's name came from ("Cópia 17": 17).
int saveNumber(const std::string& db, const std::string& code) {
  const std::string name = firstCell(db, "SELECT NMTIPOPRAT FROM TIPOPRAT WHERE CDTIPOPRAT = :C", {{"C", code}});
  return name.rfind("Cópia ", 0) == 0 ? std::stoi(name.substr(7)) : -1;
}

int runServer(const std::vector<std::string>& args, std::string* err = nullptr) {
  ServerProcess p(args);
  const int code = p.wait(60s);
  if (err) *err = p.err();
  return code;
}

// Four clients rename a dish type each, one save after another, while the
// backup runs. The copy is intact and holds every save answered before the
// backup started; restored into another file, it reads the same.
TEST(ServerBackup, CopiesEverySaveAnsweredBeforeItBeganWhileSavesGoOn) {
  const std::string db = pp::test::freshDatabase(pp::test::kSqlite);
  ServerProcess server({"--db", db, "--seed-demo", "small", "--listen", "127.0.0.1:0"});
  const int port = server.readyPort();
  ASSERT_GT(port, 0) << server.err();
  std::vector<std::string> codes;
  for (const Row& row : db::Connection::open(db)->query("SELECT CDTIPOPRAT FROM TIPOPRAT ORDER BY CDTIPOPRAT").rows)
    if (codes.size() < 4) codes.push_back(row[0].toString());
  ASSERT_EQ(codes.size(), 4u);

  std::atomic<bool> stop = false;
  std::vector<std::atomic<int>> answered(codes.size());
  std::vector<std::thread> clients;
  for (std::size_t w = 0; w < codes.size(); ++w)
    clients.emplace_back([&, w] {
      for (int n = 1; !stop; ++n) {
        const Reply r =
            send(port, "POST", "/rpc",
                 net::encodeRequest(1, "PLA01900.rdmParamPla.UpdTpPrato", {codes[w], "Cópia " + std::to_string(n)}), {},
                 30000);
        if (r.status != 200 || nlohmann::json::parse(r.body)["result"]["value"] != "") break;
        answered[w] = n;
      }
    });
  const auto until = Clock::now() + 30s;
  auto allSaved = [&] {
    for (const auto& a : answered)
      if (a < 3) return false;
    return true;
  };
  while (!allSaved() && Clock::now() < until) std::this_thread::sleep_for(10ms);
  std::vector<int> before;
  for (const auto& a : answered) before.push_back(a);

  const std::string copy = db + ".copia";
  std::string err;
  const int backup = runServer({"--db", db, "--backup", copy}, &err);
  std::this_thread::sleep_for(100ms);  // saves after the copy, which it need not hold
  stop = true;
  for (auto& c : clients) c.join();
  ASSERT_EQ(backup, 0) << err;
  for (std::size_t w = 0; w < codes.size(); ++w) {
    EXPECT_GE(before[w], 3) << "client " << w << " saved too little";
    EXPECT_GE(saveNumber(copy, codes[w]), before[w]) << codes[w];
    EXPECT_GT(answered[w], before[w]) << "client " << w << " was held up by the backup";
  }
  EXPECT_EQ(firstCell(copy, "PRAGMA integrity_check"), "ok");
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(copy).permissions() & (perms::group_all | perms::others_all), perms::none)
      << "the copy holds all the data: its owner's only";
  EXPECT_EQ(firstCell(copy, "SELECT COUNT(*) FROM PRATO"), firstCell(db, "SELECT COUNT(*) FROM PRATO"));

  const std::string restored = pp::test::freshDatabase(pp::test::kSqlite);
  ASSERT_EQ(runServer({"--db", restored, "--restore", copy}, &err), 0) << err;
  for (const std::string& code : codes) EXPECT_EQ(saveNumber(restored, code), saveNumber(copy, code)) << code;
  EXPECT_EQ(firstCell(restored, "PRAGMA integrity_check"), "ok");
}

// A backup that cannot be made leaves no file; a restore from a file that is
// not an intact database leaves the database as it was, and a good one
// replaces it.
TEST(ServerBackup, RefusesWhatItCannotCopyAndRestoresOnlyAnIntactCopy) {
  const std::string db = pp::test::freshDatabase(pp::test::kSqlite);
  seedDemo(*openDatabase(db, 1)->acquire(), DemoScale::small());
  const std::string good = db + ".boa";
  ASSERT_EQ(runServer({"--db", db, "--backup", good}), 0);
  db::Connection::open(db)->execute("UPDATE TIPOPRAT SET NMTIPOPRAT = 'Antes'");
  const std::string garbage = db + ".lixo";
  std::ofstream(garbage) << "não é um banco de dados";
  // A copy cut short: its first pages only.
  const std::string cut = db + ".cortada";
  {
    std::ifstream in(good, std::ios::binary);
    std::string bytes(8192, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(cut, std::ios::binary) << bytes;
  }
  const struct {
    std::vector<std::string> args;
    int exitCode;
    const char* reason;
  } cases[] = {
      {{"--db", db, "--restore", garbage}, 1, "integridade"},
      {{"--db", db, "--restore", cut}, 1, "integridade"},
      {{"--db", db, "--restore", db + ".nenhuma"}, 1, "não foi possível ler"},
      {{"--db", db + ".nenhum", "--backup", db + ".nada"}, 1, ".nenhum"},
      {{"--db", "host=/nao/existe dbname=x password=segredo", "--backup", db + ".nada"}, 1, "pg_dump"},
      {{"--db", db, "--backup", good, "--restore", good}, 2, "não valem juntos"},
      {{"--db", db, "--backup", db}, 1, "o próprio banco"},
      {{"--db", "sqlite:" + db, "--restore", db}, 1, "o próprio banco"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_EQ(runServer(c.args, &err), c.exitCode) << c.reason;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    EXPECT_EQ(err.find("segredo"), std::string::npos) << err;
  }
  EXPECT_FALSE(std::ifstream(db + ".nada").good());
  EXPECT_FALSE(std::ifstream(db + ".nada.parcial").good());
  EXPECT_EQ(firstCell(db, "SELECT MIN(NMTIPOPRAT) FROM TIPOPRAT"), "Antes");
  EXPECT_EQ(firstCell(db, "PRAGMA integrity_check"), "ok");

  // The good copy, restored over the database, and a server starts on it.
  std::string err;
  ASSERT_EQ(runServer({"--db", db, "--restore", good}, &err), 0) << err;
  EXPECT_EQ(firstCell(db, "SELECT COUNT(*) FROM TIPOPRAT WHERE NMTIPOPRAT = 'Antes'"), "0");
  EXPECT_EQ(firstCell(db, "PRAGMA integrity_check"), "ok");
  ServerProcess server({"--db", db, "--listen", "127.0.0.1:0"});
  const int port = server.readyPort();
  ASSERT_GT(port, 0) << server.err();
  EXPECT_EQ(send(port, "POST", "/rpc", kPing).status, 200);
}

}  // namespace
}  // namespace pp::server::test
