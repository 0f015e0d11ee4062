// The operators of a scenario: each further one ("session B") acts at a
// workstation of its own over the same server and database.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "forms/application.h"
#include "forms/form.h"
#include "host/context.h"
#include "scenario_runner.h"
#include "step_words.h"

namespace pp::script {
namespace {

// A copy of the screen module of its own for another operator: loaded
// apart, so that each screen keeps its own globals.
void* loadModuleCopy(const std::string& path, const std::string& session) {
  if (path.empty()) stepFailed("esta execução não dá o arquivo do módulo de telas para outro operador");
  namespace fs = std::filesystem;
  const fs::path copy = fs::temp_directory_path() / ("plaparam-operador-" + session + "-" + std::to_string(getpid()) +
                                                     "-" + fs::path(path).filename().string());
  std::error_code ec;
  fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec);
  if (ec) stepFailed("o módulo de telas não pôde ser copiado: " + ec.message());
  void* module = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
  const char* why = module ? nullptr : dlerror();
  fs::remove(copy, ec);  // the loaded copy stays mapped
  if (!module) stepFailed(std::string("o módulo de telas não pôde ser carregado: ") + (why ? why : path));
  return module;
}

}  // namespace

// The forms of the operator acting now (every form while only one acts);
// a form opened during a step belongs to the operator who acted.
std::vector<Form*> ScenarioRunner::sessionForms() const {
  std::vector<Form*> all = env_.app->forms();
  if (sessions_.size() < 2) return all;
  const auto& own = sessions_[session_].forms;
  std::erase_if(all, [&own](Form* f) { return std::find(own.begin(), own.end(), f) == own.end(); });
  return all;
}

void ScenarioRunner::adoptNewForms() {
  if (sessions_.empty()) return;
  const std::vector<Form*> live = env_.app->forms();
  auto alive = [&live](Form* f) { return std::find(live.begin(), live.end(), f) != live.end(); };
  for (Session& s : sessions_) std::erase_if(s.forms, [&](Form* f) { return !alive(f); });
  for (Form* f : live) {
    const bool owned = std::any_of(sessions_.begin(), sessions_.end(), [f](const Session& s) {
      return std::find(s.forms.begin(), s.forms.end(), f) != s.forms.end();
    });
    if (!owned) sessions_[session_].forms.push_back(f);
  }
}

// session NAME: the following steps are another operator's, at a
// workstation of its own: its host context (a new one starts as a copy of
// the one it was switched from), its own screen module and forms, its own
// server connections. Coming back brings its window to the front.
void ScenarioRunner::doSession(const Step& s) {
  if (env_.app->modalForm()) stepFailed("não é possível trocar de operador com um diálogo modal aberto");
  adoptNewForms();
  Session& from = sessions_[session_];
  from.context = host::context();
  from.active = env_.app->activeForm();
  const std::string& name = s.args[0];
  auto it = std::find_if(sessions_.begin(), sessions_.end(), [&](const Session& x) { return sameName(x.name, name); });
  if (it == sessions_.end()) {
    Session fresh{name, from.context, loadModuleCopy(env_.modulePath, name), {}, nullptr};
    sessions_.push_back(std::move(fresh));
    it = sessions_.end() - 1;
  }
  session_ = std::size_t(it - sessions_.begin());
  host::setContext(it->context);
  const auto& own = it->forms;
  Form* back = std::find(own.begin(), own.end(), it->active) != own.end() ? it->active : nullptr;
  env_.app->runAction([&] { env_.app->activate(back); });
}

}  // namespace pp::script
