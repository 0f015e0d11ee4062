/*
 * Builds what a scenario needs inside one process, hands the steps to a ScenarioRunner and takes
 * everything down again. run() calls setUp(), which prepares the database file, the server, the
 * host context, the application and its services, and then the ScenarioRunner, which gets raw
 * pointers to some of them. The destructor therefore drops the scenario first and the server after
 * the objects that use it. The screen module is loaded only when an entry point is first asked
 * for.
 */
#include "script_runner.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/errors.h"
#include "db/connection.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/scripted_services.h"
#include "host/context.h"
#include "host/search_service.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/rules/rules.h"

namespace fs = std::filesystem;

namespace pp::script {
namespace {

std::string freshFolder() {
  std::random_device rd;
  for (int i = 0; i < 100; ++i) {
    fs::path p = fs::temp_directory_path() / ("plaparam-script-" + std::to_string(rd()));
    // create_directory gives false for a folder that already exists, so a number already taken
    // leads to another draw instead of sharing that folder.
    if (fs::create_directory(p)) return p.string();
  }
  throw Error("não foi possível criar uma pasta temporária");
}

}  // namespace

ScriptRunner::ScriptRunner(RunnerOptions options) : options_(std::move(options)) {}

ScriptRunner::~ScriptRunner() {
  // setUp() may have thrown partway, so there may be no application yet.
  if (app_) {
    for (Form* f : app_->forms()) f->release();
    app_->processReleases();
  }
  scenario_.reset();
  app_.reset();
  services_.reset();
  host::setSearchService(nullptr);
  database_.reset();
  // The context was given its own shared_ptr to the connection; emptying it lets that reference go
  // before the server stops and the folder is removed.
  host::setContext({});
  server_.reset();
  if (ownDataFolder_) unsetenv("PLAPARAM_DATA_DIR");
  // Only a folder made by freshFolder() is removed, never the caller's workDir. The error code
  // keeps a failed removal from throwing out of the destructor.
  if (!databasePath_.empty() && options_.workDir.empty()) {
    std::error_code ec;
    fs::remove_all(fs::path(databasePath_).parent_path(), ec);
  }
}

void ScriptRunner::setUp() {
  const std::string folder = options_.workDir.empty() ? freshFolder() : options_.workDir;
  databasePath_ = (fs::path(folder) / "fixture.sqlite").string();
  // A caller's workDir may still hold the file of an earlier run, and copy_file refuses a target
  // that exists.
  fs::remove(databasePath_);
  if (!options_.fixture.empty()) fs::copy_file(options_.fixture, databasePath_);
  server::rules::install();
  server_ = std::make_unique<server::EmbeddedServer>(databasePath_, "script");
  database_ = std::shared_ptr<db::Connection>(db::Connection::open(databasePath_));
  if (options_.fixture.empty()) server::seedDemo(*database_, server::DemoScale::small());

  // The screen's files (its local directory list) go into the run's folder,
  // not the user's, unless the caller chose a folder.
  if (const char* d = std::getenv("PLAPARAM_DATA_DIR"); !d || !*d) {
    setenv("PLAPARAM_DATA_DIR", (fs::path(folder) / "dados").c_str(), 1);
    // Lets the destructor unset only a value set here, leaving one the caller chose.
    ownDataFolder_ = true;
  }

  host::HostContext ctx;
  ctx.webUrl = server_->host();
  ctx.operador = "ADMIN";
  ctx.filiProc = "0001";
  ctx.moduloAtiv = 43;
  ctx.database = database_;
  host::setContext(std::move(ctx));

  app_ = std::make_unique<Application>();
  services_ = std::make_unique<ScriptedServices>();
  search_ = std::make_shared<host::ScriptedSearch>();
  host::setSearchService(search_);

  ScenarioEnvironment env;
  env.app = app_.get();
  env.services = services_.get();
  env.search = search_.get();
  env.database = database_;
  env.entryPoint = [this](const char* symbol) { return entryPoint(symbol); };
  env.modulePath = modulePath();
  env.forms = options_.forms;
  scenario_ = std::make_unique<ScenarioRunner>(std::move(env));
  // Reads the member at each line instead of copying it now, so a `log` assigned later still takes
  // effect; an unset one drops the line.
  scenario_->log = [this](const std::string& line) {
    if (log) log(line);
  };
  // A modal form (the export dialog) takes the next steps until it closes.
  app_->setModalLoop([this](Form& form) { scenario_->runModal(form); });
}

// The module of an installed tree, beside this program, comes before the
// one of the build tree it was built in.
std::string ScriptRunner::modulePath() const {
  if (!options_.module.empty()) return options_.module;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path installed = self.parent_path() / PLAPARAM_SCRIPT_MODULE_RELATIVE_DIR / "libpla01900.so";
    if (fs::exists(installed, ec)) return installed.lexically_normal().string();
  }
  // The last resort is returned without checking that it exists; entryPoint() reports it if it
  // cannot be loaded.
  return PLAPARAM_SCRIPT_MODULE;
}

// Loads the module on the first call and keeps the handle for later ones. A symbol the module
// lacks comes back as null, which the caller has to handle.
void* ScriptRunner::entryPoint(const char* symbol) {
  if (!module_) {
    const std::string path = modulePath();
    // Local: another operator's copy of the module must not bind to this
    // one's globals.
    module_ = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module_) {
      const char* why = dlerror();
      throw StepFailed(
          "o módulo de telas não pôde ser carregado: " + (path.empty() ? std::string("(sem caminho)") : path) +
          (why ? std::string(" (") + why + ")" : std::string()));
    }
  }
  return dlsym(module_, symbol);
}

std::vector<Failure> ScriptRunner::run(const std::vector<Step>& steps, const std::string& fileName) {
  try {
    setUp();
  } catch (const std::exception& e) {
    return {{0, std::string("preparação: ") + e.what()}};
  }
  return scenario_->run(steps, fileName);
}

}  // namespace pp::script
