// Feeds arbitrary request bodies through the server's whole answer path
// (parse, dispatch, the methods over a small demo database, the answer):
// every body gets an answer that is JSON, or none for notifications, and
// nothing escapes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/rpc_service.h"
#include "server/rules/rules.h"

namespace {

std::string databaseFile() {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir && *dir ? dir : "/tmp") + "/plaparam-rpc-fuzz-" + std::to_string(getpid()) + ".db";
}

void removeDatabase() {
  const std::string db = databaseFile();
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((db + suffix).c_str());
}

pp::server::RpcService& service() {
  static pp::server::RpcService* s = [] {
    removeDatabase();
    std::atexit(removeDatabase);
    pp::server::rules::install();
    auto pool = pp::server::openDatabase(databaseFile(), 1);
    pp::server::seedDemo(*pool->acquire(), pp::server::DemoScale::small());
    // The log of failed calls would only slow the run down.
    return new pp::server::RpcService(pool, {std::size_t{1} << 20, 64}, [](const std::string&) {});
  }();
  return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string answer = service().handle(std::string_view(reinterpret_cast<const char*>(data), size));
  if (answer.empty()) return 0;
  if (!nlohmann::json::accept(answer)) std::abort();
  return 0;
}
