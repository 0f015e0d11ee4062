/*
 * Connects a parsed scenario to the running host. The script is read first, so a bad one returns
 * before any service is replaced. Then the scripted dialogs and search, the database and the
 * module's entry points are gathered into an environment, and the runner carries out the steps
 * against the shown window. The search service and the modal driver refer to objects set up here,
 * so both are reset before returning.
 */
#include "script_mode.h"

#include <QApplication>
#include <cstdio>

#include "core/errors.h"
#include "form_windows.h"
#include "forms/application.h"
#include "forms/scripted_services.h"
#include "host/context.h"
#include "host/search_service.h"
#include "host_options.h"
#include "main_window.h"
#include "module_loader.h"
#include "scenario_runner.h"
#include "script_parser.h"

namespace pp::gui {
int runScript(MainWindow& window, ModuleLoader& module, const HostOptions& options) {
  std::vector<script::Step> steps;
  try {
    steps = script::readScript(options.script);
  } catch (const Error& e) {
    std::fprintf(stderr, "plaparam-host: %s\n", e.what());
    return 2;
  }

  // Dialogs answer from the script's queue and errors are recorded, as in
  // plaparam-script; the windows still show every form.
  ScriptedServices scripted;
  auto search = std::make_shared<host::ScriptedSearch>();
  host::setSearchService(search);

  script::ScenarioEnvironment env;
  env.app = Application::current();
  env.services = &scripted;
  env.search = search.get();
  env.database = host::context().database;
  env.databaseMissing = "o host não recebeu --db com o banco do servidor";
  // An unloaded module fails the step with the loader's reason, while an unknown name gives null.
  // The cast drops the signature, so the caller must convert the pointer back to the type of that
  // entry point before calling it.
  env.entryPoint = [&module](const char* symbol) -> void* {
    if (!module.loaded())
      throw script::StepFailed("o módulo de telas não pôde ser carregado: " + module.error().toStdString());
    // Copied into a string so that the comparisons below look at the text and not at the pointer.
    const std::string name = symbol;
    if (name == "CriaParamPla") return reinterpret_cast<void*>(module.criaParamPla());
    if (name == "CriaExpParam") return reinterpret_cast<void*>(module.criaExpParam());
    if (name == "CriaHistorico") return reinterpret_cast<void*>(module.criaHistorico());
    return nullptr;
  };
  env.modulePath = module.fileName().toStdString();  // another operator loads a copy
  env.afterStep = [&window] {
    window.actionDone();
    QApplication::processEvents();
  };
  script::ScenarioRunner runner(std::move(env));
  runner.log = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
  // Modal forms are handed to the same runner that is carrying out the steps. The lambda refers to
  // the local runner and must not stay installed after this function.
  window.windows().modalDriver = [&runner](Form& form) { runner.runModal(form); };

  window.resize(1280, 900);
  window.show();
  QApplication::processEvents();
  const std::vector<script::Failure> failures = runner.run(steps, options.script);
  window.windows().modalDriver = nullptr;
  host::setSearchService(nullptr);

  return script::reportRun(options.script, steps.size(), failures);
}

}  // namespace pp::gui
