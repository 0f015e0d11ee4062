// A server killed (kill -9) while it copies a default branch's save to its
// dependents: after a restart either nothing of the save happened, or the
// record and every dependent hold the new values. And one killed while it
// undoes an export to every branch, on PostgreSQL: afterwards the export is
// either still in force everywhere or undone everywhere.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "db/connection.h"
#include "fault_support.h"
#include "server/demo_data.h"
#include "server/migrations.h"
#include "test_database.h"

namespace pp::server::test {
namespace {

TEST(Crash, AKillDuringTheCopyToDependentsLeavesAllOrNothingAfterARestart) {
  const std::string db = pp::test::freshDatabase(pp::test::kSqlite);
  seedOneDefaultBranch(db, 1500);
  std::mt19937 dice(20261218);
  int before = 0, after = 0;
  for (int round = 1; round <= 8; ++round) {
    ServerProcess server(db);
    ASSERT_GT(server.waitReady(), 0);
    auto http = server.client();
    std::string old;
    const std::string fresh = "Rodada " + std::to_string(round);
    const PacketPtr delta = messageChange(*http, fresh, &old);

    // The save and its copy take some tens of milliseconds; the kill falls
    // anywhere in them (or before, or after).
    std::thread saving([&] {
      try {
        save(*http, delta);
      } catch (const std::exception&) {
      }
    });
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 120000)(dice)));
    server.kill9();
    saving.join();

    ServerProcess restarted(db);  // completes what the crash left owed before it is ready
    ASSERT_GT(restarted.waitReady(), 0);
    restarted.kill9();
    const std::string state = copyState(db);
    const std::string stored = state.substr(0, state.find('/'));
    ASSERT_TRUE(stored == old || stored == fresh) << stored;
    (stored == fresh ? after : before) += 1;
    EXPECT_EQ(state, stored + "/0/0") << "round " << round
                                      << ": every dependent holds what the record holds, nothing owed";
  }
  // Both outcomes are expected over the rounds; neither is a fault.
  std::cout << "killed before the save: " << before << ", after it: " << after << std::endl;
}

// How many branches hold `message` as their daily message, and whether the
// newest export's batch is undone: "count/S" or "count/N".
std::string exportState(const std::string& db, const std::string& message) {
  auto c = db::Connection::open(db);
  const std::string held = c->query("SELECT COUNT(*) FROM PARAMPLANEJA WHERE TXMENSCARDIA = :M", {{"M", message}})
                               .rows.at(0)
                               .at(0)
                               .toString();
  const db::ResultSet undone = c->query(
      "SELECT CASE WHEN IDLOTEDESFEZ IS NULL THEN 'N' ELSE 'S' END FROM HISTLOTE WHERE IDLOTE = (SELECT MAX(IDLOTE) "
      "FROM HISTLOTE WHERE NMMETODO LIKE '%.ExpParam')");
  return held + "/" + (undone.empty() ? std::string("-") : undone.rows.at(0).at(0).toString());
}

// ExpParam of the daily message of 0001 to every branch; answers the batch.
std::int64_t exportMessage(net::Transport& t, const std::string& db) {
  auto flags = std::make_shared<DataPacket>(*rpc(t, "PLA01900.rdmParamPla.GetParametros", {}).asPacket());
  flags->rows.at(0).at(static_cast<std::size_t>(flags->fieldIndex("MSGCARDADIA"))) = Variant("S");
  const std::string refused =
      rpc(t, "PLA01900.rdmParamPla.ExpParam", {flags, std::string("0001"), std::string("T"), std::string("POR")})
          .toString();
  if (!refused.empty()) throw std::runtime_error("ExpParam: " + refused);
  return std::stoll(scalar(db, "SELECT MAX(IDLOTE) FROM HISTLOTE WHERE NMMETODO LIKE '%.ExpParam'"));
}

TEST(Crash, AKillDuringTheUndoOfAnExportToEveryBranchLeavesItInForceOrUndoneEverywhere) {
  const std::string db = pp::test::freshDatabase(pp::test::kPostgres);
  if (db.empty()) PP_WITHOUT_POSTGRES();
  {
    auto c = db::Connection::open(db);
    migrate(*c);
    seedDemo(*c, {2000, 5, 200, 100});
  }
  std::mt19937 dice(20261219);
  int inForce = 0, undone = 0;
  std::string message, exported;  // the message exported, and "count/N" while its export is in force
  std::int64_t batch = 0;
  std::chrono::microseconds exportTook{0};
  for (int round = 1; round <= 6; ++round) {
    ServerProcess server(db);
    ASSERT_GT(server.waitReady(), 0);
    auto http = server.client();
    // A new export when the last one was undone (or on the first round).
    if (batch == 0) {
      message = "Exportada na rodada " + std::to_string(round);
      db::Connection::open(db)->execute("UPDATE PARAMPLANEJA SET TXMENSCARDIA = :M WHERE CDFILIAL = '0001'",
                                        {{"M", message}});
      const auto started = std::chrono::steady_clock::now();
      batch = exportMessage(*http, db);
      exportTook = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
      exported = exportState(db, message);
      ASSERT_GT(std::stoi(exported), 1000) << exported;
    }
    std::thread undoing([&] {
      try {
        rpc(*http, "PLA01900.rdmHistorico.DesfazLote", {Variant(batch), Variant(false)});
      } catch (const std::exception&) {
      }
    });
    // The undo checks and writes what the export wrote and takes some times
    // as long; the kill falls anywhere in it (or before, or after).
    const auto window = static_cast<int>(8 * exportTook.count());
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, window)(dice)));
    server.kill9();
    undoing.join();

    ServerProcess restarted(db);
    ASSERT_GT(restarted.waitReady(), 0);
    restarted.kill9();
    const std::string state = exportState(db, message);
    ASSERT_TRUE(state == exported || state == "1/S")
        << "round " << round << ": " << state << " (in force: " << exported << ", undone: 1/S)";
    if (state == exported) {
      ++inForce;
    } else {
      ++undone;
      batch = 0;
    }
  }
  std::cout << "killed with the export in force: " << inForce << ", undone: " << undone << std::endl;
}

}  // namespace
}  // namespace pp::server::test
