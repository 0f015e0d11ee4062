#pragma once
// Runs the steps of a scenario against the screen, every user action through
// the input API, with scripted dialogs and search windows. What a run stands
// on (the application object, the server, the database, where the screen
// module comes from) is given by the program that runs it: plaparam-script
// (in-process server, fresh fixture database, no display) or plaparam-host
// (a real server over HTTP, the screen viewed in Qt). Each failed expectation
// is reported with its line; a step that cannot run, and an error the screen
// showed that no "expect error" checked, count as failures too.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/context.h"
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
}  // namespace pp

namespace pp::script {

struct Failure {
  int line = 0;
  std::string text;
};

// A step that cannot run; its text is the failure reported for its line.
struct StepFailed : std::runtime_error {
  explicit StepFailed(const std::string& text) : std::runtime_error(text) {}
};

struct ScenarioEnvironment {
  Application* app = nullptr;
  ScriptedServices* services = nullptr;
  host::ScriptedSearch* search = nullptr;
  // Where "sql" and "expect row" run; null: not available in this run (the
  // steps fail saying so).
  std::shared_ptr<db::Connection> database;
  std::string databaseMissing;  // why there is none, for that failure
  // The screen module's entry point by name ("CriaParamPla", "CriaExpParam");
  // throws StepFailed when the module cannot be had.
  std::function<void*(const char* symbol)> entryPoint;
  // The screen module's file: each further operator ("session B") gets a
  // copy of its own, so that the screens' own globals stay apart. Empty:
  // one operator only.
  std::string modulePath;
  // More forms "open NAME" shows (lower-case names).
  std::map<std::string, std::function<void(Application&)>> forms;
  // The folder the screen keeps its files in ("expect file"); empty: the
  // screen's own rule (PLAPARAM_DATA_DIR, XDG_DATA_HOME/plaparam,
  // ~/.local/share/plaparam).
  std::string dataFolder;
  // Called after every step (the host brings its windows up to date).
  std::function<void()> afterStep;
};

// Prints the summary line of a run of `path` and answers the exit status:
// 0 when every expectation held, 1 otherwise.
int reportRun(const std::string& path, std::size_t steps, const std::vector<Failure>& failures);

class ScenarioRunner {
 public:
  explicit ScenarioRunner(ScenarioEnvironment env);
  ~ScenarioRunner();

  // Runs every step; returns the failures (empty: every expectation held).
  std::vector<Failure> run(const std::vector<Step>& steps, const std::string& fileName);

  // The modal loop of a run: the steps that follow the one opening a modal
  // form run inside its session until it ends; a script that ends with the
  // form still open closes it as a user would.
  void runModal(Form& form);

  // Where report lines go (default: nothing; the programs print them).
  std::function<void(const std::string&)> log;

 private:
  void runUntil(Form* modal);
  void runStep(const Step& step);
  void fail(int line, const std::string& text);
  void reportUnexpectedErrors();
  void reportUnusedAnswers(bool scriptEnds);

  void doContext(const Step& s);
  bool doAction(const Step& s);
  bool doOpen(const Step& s);
  void doAnswer(const Step& s);
  void doSearch(const Step& s);
  void doExpect(const Step& s);
  void expectProperty(const Step& s);
  db::Connection& database() const;
  void* entryPoint(const char* symbol) const;

  Component& find(const std::string& name);
  Control& control(const std::string& name);
  Form& inputFormOrFail() const;
  void harvestCalls();

  ScenarioEnvironment env_;
  std::string fileName_;
  const std::vector<Step>* steps_ = nullptr;
  std::size_t pc_ = 0;
  std::size_t errorsSeen_ = 0;  // errors shown so far that a step accounted for
  int errorLine_ = 0;           // the step that showed the errors not yet checked
  std::vector<Failure> failures_;
  std::size_t busySeen_ = 0;  // the busy indicator's log before the last action
  // The operators of the run, each with its host context, its screen
  // module and the forms it opened; the first is the one a script starts
  // as ("A").
  struct Session {
    std::string name;
    host::HostContext context;  // kept while another operator acts
    void* module = nullptr;     // null: the environment's module
    std::vector<Form*> forms;
    Form* active = nullptr;  // the form it had active when left
  };
  std::vector<Session> sessions_;
  std::size_t session_ = 0;
  void expectCalled(const Step& s);
  void expectBusy(const Step& s);
  void expectFile(const Step& s);
  bool doActivate(const Step& s);
  void doSession(const Step& s);
  void adoptNewForms();
  std::vector<Form*> sessionForms() const;
  struct Call {
    std::string method;
    std::vector<std::string> arguments;  // as sent, as text
  };
  std::vector<Call> calls_;  // the server calls made, oldest first
  // The answers queued for dialogs not yet used, oldest first, per queue.
  struct QueuedAnswer {
    int line;
    std::string step;
    bool throughAction;  // an action ran since it was queued
  };
  std::vector<QueuedAnswer> queuedAnswers_[5];
};

}  // namespace pp::script
