// Two plaparam-server processes on one PostgreSQL database, as behind a load
// balancer, started together on a new database: clients save through both at
// once, to one default branch and to branches of their own. Every save
// answered is stored, the dependents hold their default branch's record, and
// no copy is owed.
#include <atomic>
#include <thread>

#include "db/connection.h"
#include "net/rpc_message.h"
#include "net/transport.h"
#include "server/migrations.h"
#include "server_fixture.h"
#include "server_process.h"

namespace pp::server::test {
namespace {

std::string firstCell(const std::string& db, const std::string& sql) {
  const db::ResultSet r = db::Connection::open(db)->query(sql);
  return r.empty() ? std::string() : r.rows[0][0].toString();
}

// 40 branches: 0001 is the default branch of 0002 to 0020 (PARAMPLANEJA);
// the others stand alone.
void seedCompany(const std::string& db) {
  const auto pool = openDatabase(db, 1);
  auto c = pool->acquire();
  seedDemo(*c, {40, 3, 240, 120});
  db::Connection::Transaction tx(*c);
  c->execute("UPDATE FILIAL SET CDFILIPADR = NULL, IDCNTRRESC = 'N'");
  c->execute("UPDATE FILIAL SET CDFILIPADR = '0001' WHERE CDFILIAL BETWEEN '0002' AND '0020'");
  c->execute("DELETE FROM FILIPARAMPADR");
  c->execute(
      "INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) SELECT CDFILIAL, 'PARAMPLANEJA' FROM FILIAL "
      "WHERE CDFILIPADR = '0001'");
  tx.commit();
}

Variant rpc(net::Transport& t, const std::string& method, const VariantArray& args) {
  const net::RpcResponse r = net::decodeResponse(t.post(net::encodeRequest(1, method, args)));
  if (!r.ok) throw std::runtime_error(method + ": " + r.message);
  return r.value;
}

// A screen's save of one field of a branch record, as read now; answers
// whether the save and its copy to the dependents were both reported done.
bool saveField(net::Transport& t, const std::string& branch, const std::string& field, const std::string& value) {
  const PacketPtr record = rpc(t, "PLA01900.rdmParamPla.GetParamPlaneja", {branch, "POR"}).asArray().at(0).asPacket();
  auto delta = std::make_shared<DataPacket>();
  delta->fields = record->fields;
  delta->isDelta = true;
  Row current = record->rows.at(0);
  current.at(static_cast<std::size_t>(record->fieldIndex(field))) = Variant(value);
  delta->changes.push_back({ChangeKind::Modified, record->rows.at(0), current});
  const VariantArray answer = rpc(t, "PLA01900.rdmParamPla.SetParamPlaneja", {delta}).asArray();
  return answer.at(0).asText().empty() && answer.at(1).asText().empty();
}

TEST(ManyServers, SavesThroughTwoServersAtOnceAreAllStoredAndCopied) {
  PP_OPEN_TEST_DATABASE(db, pp::test::kPostgres);
  // Both migrate a new database at once: one does, the other finds it done.
  std::vector<std::unique_ptr<ServerProcess>> servers;
  for (int i = 0; i < 2; ++i)
    servers.push_back(std::make_unique<ServerProcess>(std::vector<std::string>{"--db", db, "--listen", "127.0.0.1:0"}));
  std::vector<int> ports;
  for (auto& s : servers) ports.push_back(s->readyPort());
  for (std::size_t i = 0; i < servers.size(); ++i) ASSERT_GT(ports[i], 0) << servers[i]->err();
  EXPECT_EQ(firstCell(db, "SELECT COUNT(*) FROM SCHEMA_VERSION"), std::to_string(latestSchemaVersion()));
  seedCompany(db);

  // Two fields of the default branch's record, each saved by its own client
  // through its own server, and two branches of their own.
  const struct {
    std::size_t server;
    const char* branch;
    const char* field;
  } clients[] = {
      {0, "0001", "TXMENSCARDIA"},
      {1, "0001", "TXLAYOUTCATR"},
      {0, "0021", "TXMENSCARDIA"},
      {1, "0022", "TXMENSCARDIA"},
  };
  constexpr int kSaves = 25;
  std::vector<int> acknowledged(std::size(clients), 0), refused(std::size(clients), 0);
  std::atomic<int> ready = 0;
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < std::size(clients); ++i)
    threads.emplace_back([&, i] {
      net::HttpOptions o;
      o.port = ports[clients[i].server];
      auto t = net::makeHttpTransport(o);
      ++ready;
      while (ready < static_cast<int>(std::size(clients))) std::this_thread::yield();
      for (int n = 1; n <= kSaves; ++n) {
        try {
          if (saveField(*t, clients[i].branch, clients[i].field,
                        "Cliente " + std::to_string(i) + " " + std::to_string(n)))
            acknowledged[i] = n;
          else
            ++refused[i];
        } catch (const std::exception&) {
          ++refused[i];
        }
      }
    });
  for (auto& t : threads) t.join();

  for (std::size_t i = 0; i < std::size(clients); ++i) {
    EXPECT_EQ(refused[i], 0) << "client " << i;
    EXPECT_EQ(firstCell(db, std::string("SELECT ") + clients[i].field + " FROM PARAMPLANEJA WHERE CDFILIAL = '" +
                                clients[i].branch + "'"),
              "Cliente " + std::to_string(i) + " " + std::to_string(acknowledged[i]))
        << "client " << i << ": its last save answered is the one stored";
  }
  EXPECT_EQ(firstCell(db,
                      "SELECT COUNT(*) FROM PARAMPLANEJA D JOIN PARAMPLANEJA P ON P.CDFILIAL = '0001' "
                      "WHERE D.CDFILIAL BETWEEN '0002' AND '0020' AND (COALESCE(D.TXMENSCARDIA, '') <> "
                      "COALESCE(P.TXMENSCARDIA, '') OR COALESCE(D.TXLAYOUTCATR, '') <> COALESCE(P.TXLAYOUTCATR, ''))"),
            "0")
      << "every dependent holds the default branch's record";
  EXPECT_EQ(firstCell(db, "SELECT COUNT(*) FROM PARAMPLANEJA WHERE CDFILIAL BETWEEN '0002' AND '0020'"), "19");
  EXPECT_EQ(firstCell(db, "SELECT COUNT(*) FROM FILIPADRPEND"), "0") << "no copy is owed";
}

}  // namespace
}  // namespace pp::server::test
