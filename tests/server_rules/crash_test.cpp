// A server killed (kill -9) while it copies a default branch's save to its
// dependents: after a restart either nothing of the save happened, or the
// record and every dependent hold the new values.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "fault_support.h"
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

}  // namespace
}  // namespace pp::server::test
