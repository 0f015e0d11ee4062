// plaparam-server as an operator starts it: options, the ready line, the
// safety rule for other addresses, and a clean stop on SIGTERM.
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "core/version.h"
#include "db/connection.h"
#include "http_client.h"
#include "server_fixture.h"
#include "server_process.h"

namespace pp::server::test {
namespace {

// The table text goes into the SQL as it stands, so a caller may append a condition, as with
// "PRODUTO WHERE CDNVPRODUTO = '3'". Each call opens its own connection and so works after the
// server has exited.
std::string count(const std::string& db, const std::string& table) {
  return db::Connection::open(db)->query("SELECT COUNT(*) AS N FROM " + table).rows[0][0].toString();
}

TEST(ServerProcess, SeedsAtTheScaleAskedServesWithItsTokenAndStopsOnSigterm) {
  const std::string db = pp::test::freshDatabase(pp::test::kSqlite);
  const std::string tokenFile = db + ".token";
  // The unnamed stream closes at the end of this statement, so the token is on disk before the
  // server starts.
  std::ofstream(tokenFile) << "segredo-do-teste\t \n";  // trailing blanks are not part of it
  // The single counts stand on both sides of --seed-demo: 5 branches before it, 30 products and 15
  // dishes after it. The row counts at the end show that they win over the preset in either
  // position. Port 0 lets the system choose a free port.
  ServerProcess server({"--db", db, "--listen", "0.0.0.0:0", "--token-file", tokenFile, "--branches", "5", "--centrals",
                        "2", "--seed-demo", "small", "--products", "30", "--dishes", "15"});
  const std::string ready = server.readLine();
  std::smatch m;
  // Group 1 captures the port the system chose, which the calls below need.
  ASSERT_TRUE(std::regex_match(ready, m, std::regex(R"(plaparam-server: pronto em http://0\.0\.0\.0:(\d+)/rpc .*)")))
      << "first line: '" << ready << "'";
  const int port = std::stoi(m[1]);
  EXPECT_EQ(send(port, "POST", "/rpc", kPing).status, 401);
  const Reply pong = send(port, "POST", "/rpc", kPing, {"Authorization: Bearer segredo-do-teste"});
  EXPECT_EQ(pong.status, 200);
  EXPECT_EQ(nlohmann::json::parse(pong.body)["result"]["value"], true);

  // A byte that is not UTF-8 is a parse error, and the server goes on serving.
  const Reply garbage = send(port, "POST", "/rpc", "\xff", {"Authorization: Bearer segredo-do-teste"});
  // A JSON-RPC error travels in the body of an ordinary HTTP answer, so the status stays 200.
  EXPECT_EQ(garbage.status, 200);
  EXPECT_EQ(nlohmann::json::parse(garbage.body)["error"]["code"], net::kParseError);
  EXPECT_EQ(send(port, "POST", "/rpc", kPing, {"Authorization: Bearer segredo-do-teste"}).status, 200);

  server.signal(SIGTERM);
  // wait also drains both pipes after the exit, so it must come before out() is read. readLine has
  // already taken the ready line away.
  EXPECT_EQ(server.wait(), 0) << server.err();
  EXPECT_EQ(server.out(), "plaparam-server: encerrando\n");  // nothing more than the stop line
  // With the process gone nothing answers on the port, which shows as status 0.
  EXPECT_EQ(send(port, "POST", "/rpc", kPing).status, 0);
  EXPECT_EQ(count(db, "FILIAL"), "5");
  EXPECT_EQ(count(db, "PRATO"), "15");
  EXPECT_EQ(count(db, "PRODUTO WHERE CDNVPRODUTO = '3'"), "30");
}

TEST(ServerProcess, ExplainsItselfAndTakesItsSettingsFromAConfigFileTheCommandLineOverrides) {
  // Help is printed and the exit code is 0 even though a database is named as well.
  ServerProcess help({"--db", "x", "--help"});
  EXPECT_EQ(help.wait(), 0);
  for (const char* listed : {"--max-connections-per-address N", "(padrão: 127.0.0.1:8211)", "PLAPARAM_SERVER_TOKEN",
                             "--config ARQUIVO", "--version"})
    EXPECT_NE(help.out().find(listed), std::string::npos) << listed << "\n" << help.out();
  EXPECT_EQ(help.err(), "");
  ServerProcess version({"--version"});
  EXPECT_EQ(version.wait(), 0);
  EXPECT_EQ(version.out(), std::string("plaparam-server ") + productVersion() + "\n");

  const std::string db = pp::test::freshDatabase(pp::test::kSqlite);
  const std::string config = db + ".conf";
  // The address in the file is replaced by the one on the command line; the token is given in the
  // file alone and stays in force.
  std::ofstream(config) << "# as the service reads it\ndb = " << db
                        << "\nlisten = 0.0.0.0:1\ntoken = segredo-do-arquivo\n";
  ServerProcess server({"--config", config, "--listen", "127.0.0.1:0"});
  const std::string ready = server.readLine();
  EXPECT_NE(ready.find(std::string("pronto em http://127.0.0.1:")), std::string::npos) << ready << server.err();
  EXPECT_NE(ready.find(std::string("versão ") + productVersion()), std::string::npos) << ready;
  const int port = std::atoi(ready.c_str() + ready.rfind(':', ready.find("/rpc")) + 1);
  // A configured token is demanded on the loopback address too.
  EXPECT_EQ(send(port, "POST", "/rpc", kPing).status, 401);
  EXPECT_EQ(send(port, "POST", "/rpc", kPing, {"Authorization: Bearer segredo-do-arquivo"}).status, 200);
  server.signal(SIGTERM);
  EXPECT_EQ(server.wait(), 0) << server.err();
}

TEST(ServerProcess, RefusesUnsafeOrMistakenStartsWithAReason) {
  const std::string db = pp::test::freshDatabase(pp::test::kSqlite);
  // Code 2 goes with a command line that is wrong in itself, code 1 with well-formed options the
  // server cannot start with, such as a database that does not open. The reason is a part of the
  // text expected on standard error.
  const struct {
    std::vector<std::string> args;
    int exitCode;
    const char* reason;
  } cases[] = {
      {{"--db", db, "--listen", "0.0.0.0:0"}, 1, "--token"},
      {{"--db", db, "--listen", "127.0.0.1"}, 2, "HOST:PORTA"},
      {{"--db", db, "--listen", "127.0.0.1:70000"}, 2, "valor inválido para --listen: 70000"},
      {{"--db", db, "--max-connections-per-address", "muitas"}, 2, "valor inválido para --max-connections-per-address"},
      {{"--db", db, "--seed-demo", "enorme"}, 2, "small ou large"},
      {{"--db", db, "--branches", "-3"}, 2, "valor inválido para --branches"},
      {{"--db", db, "--seed-demo", "small", "--branches", "1", "--listen", "127.0.0.1:0"}, 1, "Escala inválida"},
      {{"--porta", "1"}, 2, "opção desconhecida"},
      {{}, 2, "informe o banco de dados (--db)\nuso: plaparam-server --db"},
      {{"--listen", "127.0.0.1:0"}, 2, "informe o banco de dados (--db)"},
      {{"--db", "/nao/existe/plaparam.db", "--listen", "127.0.0.1:0"},
       1,
       "erro no banco de dados (/nao/existe/plaparam.db)"},
      {{"--db", "host=/nao/existe port=1 dbname=x password=segredo", "--listen", "127.0.0.1:0"},
       1,
       "erro no banco de dados (PostgreSQL)"},
  };
  for (const auto& c : cases) {
    ServerProcess server(c.args);
    // A server that started after all would make wait answer -1 at its limit, and the destructor
    // would then kill it.
    EXPECT_EQ(server.wait(), c.exitCode) << c.reason;
    EXPECT_NE(server.err().find(c.reason), std::string::npos) << server.err();
    EXPECT_EQ(server.out(), "") << c.reason;  // never claims to be ready
    // The last case carries a password in its connection string, which the error message must not
    // repeat.
    EXPECT_EQ(server.err().find("segredo"), std::string::npos) << server.err();
  }
}

}  // namespace
}  // namespace pp::server::test
