#pragma once
// Runs a scenario against the headless screen: the in-process server on a
// fresh copy of a fixture database, scripted dialogs and search windows,
// and every user action through the input API. Each failed expectation is
// reported with its line; a failed action (an unknown component, a step
// that cannot run) counts as a failure too.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "script_parser.h"

namespace pp {
class Application;
class Component;
class Control;
class Form;
class ScriptedServices;
namespace db {
class Connection;
}
namespace host {
class ScriptedSearch;
}
namespace server {
class EmbeddedServer;
}
}  // namespace pp

namespace pp::script {

struct RunnerOptions {
  std::string fixture;  // SQLite file copied for the run; empty: fresh demo data
  std::string module;   // the screen module's shared library; empty: the usual places
  std::string workDir;  // where the copy goes; empty: a new temporary folder
  // More forms "open NAME" shows (lower-case names), for tests that drive a
  // small form of their own.
  std::map<std::string, std::function<void(Application&)>> forms;
};

struct Failure {
  int line = 0;
  std::string text;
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
  void runUntil(Form* modal);
  void runStep(const Step& step);
  void fail(const Step& step, const std::string& text);

  void doContext(const Step& s);
  bool doAction(const Step& s);
  bool doOpen(const Step& s);
  void doAnswer(const Step& s);
  void doSearch(const Step& s);
  void doExpect(const Step& s);
  void expectProperty(const Step& s);

  Component& find(const Step& s, const std::string& name);
  Control& control(const Step& s, const std::string& name);
  Form* inputForm() const;
  Form& inputFormOrFail() const;
  void harvestCalls();

  RunnerOptions options_;
  std::string fileName_;
  std::string databasePath_;
  std::unique_ptr<server::EmbeddedServer> server_;
  std::shared_ptr<db::Connection> database_;
  std::unique_ptr<Application> app_;
  std::unique_ptr<ScriptedServices> services_;
  std::shared_ptr<host::ScriptedSearch> search_;
  void* module_ = nullptr;
  const std::vector<Step>* steps_ = nullptr;
  std::size_t pc_ = 0;
  std::size_t errorsSeen_ = 0;
  std::vector<Failure> failures_;
  std::vector<std::string> calls_;  // the methods the server was called with, oldest first
};

}  // namespace pp::script
