#pragma once
// Runs a scenario in process, with no display: the application server inside
// the process on a fresh copy of a fixture database, the screen module
// loaded from the build tree (or the path given). The steps themselves run
// in ScenarioRunner (scenario_runner.h).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scenario_runner.h"

namespace pp::server {
class EmbeddedServer;
}

namespace pp::script {

struct RunnerOptions {
  std::string fixture;  // SQLite file copied for the run; empty: fresh demo data
  std::string module;   // the screen module's shared library; empty: the usual places
  std::string workDir;  // where the copy goes; empty: a new temporary folder
  // More forms "open NAME" shows (lower-case names), for tests that drive a
  // small form of their own.
  std::map<std::string, std::function<void(Application&)>> forms;
};

class ScriptRunner {
 public:
  explicit ScriptRunner(RunnerOptions options);
  ~ScriptRunner();

  // Runs every step; returns the failures (empty: every expectation held).
  std::vector<Failure> run(const std::vector<Step>& steps, const std::string& fileName);

  // Where report lines go (default: nothing; the executable prints them).
  std::function<void(const std::string&)> log;

 private:
  void setUp();
  void* entryPoint(const char* symbol);
  std::string modulePath() const;

  RunnerOptions options_;
  std::string databasePath_;
  bool ownDataFolder_ = false;  // PLAPARAM_DATA_DIR set for this run
  std::unique_ptr<server::EmbeddedServer> server_;
  std::shared_ptr<db::Connection> database_;
  std::unique_ptr<Application> app_;
  std::unique_ptr<ScriptedServices> services_;
  std::shared_ptr<host::ScriptedSearch> search_;
  std::unique_ptr<ScenarioRunner> scenario_;
  void* module_ = nullptr;
};

}  // namespace pp::script
