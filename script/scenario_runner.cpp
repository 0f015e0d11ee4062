#include "scenario_runner.h"

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "db/connection.h"
#include "demo_form.h"
#include "forms/application.h"
#include "forms/checkbox.h"
#include "forms/checklistbox.h"
#include "forms/combobox.h"
#include "forms/form.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/radiogroup.h"
#include "forms/resource/class_registry.h"
#include "forms/resource/data_components.h"
#include "forms/scripted_services.h"
#include "host/context.h"
#include "host/search_service.h"
#include "net/net_connection.h"

namespace pp::script {
namespace {

[[noreturn]] void stepFailed(const std::string& text) { throw StepFailed(text); }

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

bool truthy(const std::string& v) {
  const std::string l = lower(v);
  if (l == "s" || l == "sim" || l == "true" || l == "yes" || l == "1") return true;
  if (l == "n" || l == "nao" || l == "não" || l == "false" || l == "no" || l == "0") return false;
  stepFailed("valor lógico inválido '" + v + "'");
}

int toInt(const std::string& v) {
  try {
    std::size_t used = 0;
    int n = std::stoi(v, &used, 0);
    if (used == v.size()) return n;
  } catch (const std::exception&) {
  }
  stepFailed("número inválido '" + v + "'");
}

Key keyByName(const std::string& name) {
  static const std::map<std::string, Key> table = {
      {"enter", keys::enter},     {"tab", keys::tab},       {"escape", keys::escape},   {"esc", keys::escape},
      {"space", keys::space},     {"backspace", keys::backspace}, {"delete", keys::del}, {"del", keys::del},
      {"insert", keys::insert},   {"up", keys::up},         {"down", keys::down},       {"left", keys::left},
      {"right", keys::right},     {"home", keys::home},     {"end", keys::end},         {"pageup", keys::pageUp},
      {"pagedown", keys::pageDown}};
  const std::string l = lower(name);
  if (auto it = table.find(l); it != table.end()) return it->second;
  if (l.size() >= 2 && l[0] == 'f') {
    const int n = toInt(l.substr(1));
    if (n >= 1 && n <= 12) return Key(keys::f1 + n - 1);
  }
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return Key(std::toupper(static_cast<unsigned char>(name[0])));
  stepFailed("tecla desconhecida '" + name + "'");
}

ShiftState modifiers(const std::string& text) {
  ShiftState s;
  std::size_t pos = 0;
  const std::string l = lower(text);
  while (pos <= l.size()) {
    std::size_t end = l.find('+', pos);
    if (end == std::string::npos) end = l.size();
    const std::string part = l.substr(pos, end - pos);
    if (part == "ctrl" || part == "control") s.ctrl = true;
    else if (part == "shift") s.shift = true;
    else if (part == "alt") s.alt = true;
    else if (!part.empty()) stepFailed("modificador desconhecido '" + part + "'");
    pos = end + 1;
  }
  return s;
}

ModalResult resultByName(const std::string& name) {
  for (ModalResult r : {ModalResult::Ok, ModalResult::Cancel, ModalResult::Abort, ModalResult::Retry,
                        ModalResult::Ignore, ModalResult::Yes, ModalResult::No, ModalResult::All,
                        ModalResult::NoToAll, ModalResult::YesToAll, ModalResult::Close})
    if (lower(modalResultName(r)) == lower(name)) return r;
  stepFailed("botão desconhecido '" + name + "'");
}

template <class T>
T& as(Component& c, const char* kind) {
  auto* t = dynamic_cast<T*>(&c);
  if (!t) stepFailed("'" + c.name() + "' não é " + kind);
  return *t;
}

// An item given as its text, or as #N for its index; fails when absent.
int itemIndex(const std::vector<std::string>& items, const std::string& arg, bool quoted) {
  if (!quoted && arg.size() > 1 && arg[0] == '#') return toInt(arg.substr(1));
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == arg) return int(i);
  stepFailed("item não encontrado: " + arg);
}

Component* findIn(const Component& root, const std::string& name) {
  for (Component* c : root.components()) {
    if (sameName(c->name(), name)) return c;
    if (Component* deeper = findIn(*c, name)) return deeper;
  }
  return nullptr;
}

void collectConnections(const Component& root, std::vector<TNetConnection*>& out) {
  for (Component* c : root.components()) {
    if (auto* n = dynamic_cast<TNetConnection*>(c)) out.push_back(n);
    collectConnections(*c, out);
  }
}

// The grid row showing record `record` (from 0): a row being inserted shows
// at its place, the records from there on one row down. -1: no such record.
int rowOfRecord(const DBGrid& grid, int record) {
  const ClientDataSet* ds = grid.dataSet();
  const bool inserting = ds && ds->state() == DataSetState::Insert;
  if (record < 0 || record >= grid.rowCount() - (inserting ? 1 : 0)) return -1;
  return inserting && record >= grid.row() ? record + 1 : record;
}

// What the user sees in cell "COLUMN,RECORD" of `grid` (the text drawn,
// after OnGetText, formats and the grid's own drawing).
std::string cellShown(DBGrid& grid, const std::string& address, const std::string& target) {
  const auto comma = address.find(',');
  if (comma == std::string::npos) stepFailed("use GRADE.Cells[COLUNA,REGISTRO]: " + target);
  const int column = toInt(address.substr(0, comma));
  const int row = rowOfRecord(grid, toInt(address.substr(comma + 1)));
  if (row < 0 || column < 0 || column >= grid.columnCount()) stepFailed("célula inexistente: " + target);
  // A text drawn again over the same place replaces what was there.
  std::vector<std::pair<Rect, std::string>> texts;
  for (const DrawOp& op : grid.paintCell(row, column)) {
    if (op.kind != DrawOp::Kind::Text) continue;
    auto same = std::find_if(texts.begin(), texts.end(), [&op](const auto& t) { return t.first == op.rect; });
    if (same != texts.end()) same->second = op.text;
    else texts.push_back({op.rect, op.text});
  }
  std::string text;
  for (const auto& t : texts) text += t.second;
  return text;
}

// The step as written, for messages.
std::string describe(const Step& s) {
  std::string text = s.verb;
  for (std::size_t i = 0; i < s.args.size(); ++i) text += s.quoted[i] ? " \"" + s.args[i] + "\"" : " " + s.args[i];
  return text;
}

}  // namespace

ScenarioRunner::ScenarioRunner(ScenarioEnvironment env) : env_(std::move(env)) {}

ScenarioRunner::~ScenarioRunner() = default;

std::vector<Failure> ScenarioRunner::run(const std::vector<Step>& steps, const std::string& fileName) {
  fileName_ = fileName;
  steps_ = &steps;
  pc_ = 0;
  failures_.clear();
  errorsSeen_ = env_.services->errors().errors.size();
  errorLine_ = 0;
  for (auto& queued : queuedAnswers_) queued.clear();
  sessions_.assign(1, Session{"A", {}, nullptr, {}, nullptr});
  session_ = 0;
  runUntil(nullptr);
  reportUnexpectedErrors();
  reportUnusedAnswers(true);
  return failures_;
}

void ScenarioRunner::runModal(Form& form) {
  runUntil(&form);
  if (!form.modalEnded()) Input::closeForm(form);
}

void ScenarioRunner::runUntil(Form* modal) {
  while (pc_ < steps_->size()) {
    if (modal && modal->modalEnded()) break;
    const Step& step = (*steps_)[pc_++];
    runStep(step);
  }
  harvestCalls();
}

void ScenarioRunner::fail(int line, const std::string& text) {
  failures_.push_back({line, text});
  if (log) log(fileName_ + ":" + std::to_string(line) + ": " + text);
}

// An error the screen showed is its answer to a step, to be checked with
// "expect error" before the next action; one left unchecked fails the step
// that showed it, so a run passes only when every error was the one provoked.
void ScenarioRunner::reportUnexpectedErrors() {
  const auto& errors = env_.services->errors().errors;
  for (std::size_t i = errorsSeen_; i < errors.size(); ++i) fail(errorLine_, "erro não esperado: \"" + errors[i] + "\"");
  errorsSeen_ = errors.size();
  errorLine_ = 0;
}

// An answer is queued for the dialog of the next action: one still queued
// when the action after it starts (or when the script ends) answered no
// dialog, and is taken off the queue so that it answers no later one.
void ScenarioRunner::reportUnusedAnswers(bool scriptEnds) {
  auto check = [&](auto& queue, std::vector<QueuedAnswer>& lines) {
    // Dialogs take answers from the front.
    lines.erase(lines.begin(), lines.end() - std::ptrdiff_t(std::min(lines.size(), queue.size())));
    while (!lines.empty() && (scriptEnds || lines.front().throughAction)) {
      fail(lines.front().line, "resposta não usada: " + lines.front().step);
      lines.erase(lines.begin());
      queue.pop_front();
    }
    for (QueuedAnswer& a : lines) a.throughAction = true;
  };
  check(env_.services->messages().answers, queuedAnswers_[0]);
  check(env_.services->colors().answers, queuedAnswers_[1]);
  check(env_.services->directories().answers, queuedAnswers_[2]);
}

Component& ScenarioRunner::find(const std::string& name) {
  // The form taking input first, then every other form of the operator.
  adoptNewForms();
  const std::vector<Form*> forms = sessionForms();
  if (Form* f = Input::inputForm(); f && std::find(forms.begin(), forms.end(), f) != forms.end()) {
    if (sameName(f->name(), name)) return *f;
    if (Component* c = findIn(*f, name)) return *c;
  }
  for (Form* f : forms) {
    if (sameName(f->name(), name)) return *f;
    if (Component* c = findIn(*f, name)) return *c;
  }
  stepFailed("componente não encontrado: " + name);
}

void ScenarioRunner::runStep(const Step& s) {
  const auto& errors = env_.services->errors().errors;
  if (isAction(s.verb)) {
    reportUnexpectedErrors();
    reportUnusedAnswers(false);
    busySeen_ = env_.services->busy().log.size();
  }
  try {
    const std::size_t errorsBefore = errors.size();
    if (isAction(s.verb)) {
      const bool accepted = doAction(s);
      // A false answer with an error shown is the screen's answer to the
      // action, checked with "expect error"; without one the action was
      // refused (a dropped key, a focus move refused, a disabled control,
      // a handler that stopped silently).
      const bool refused = !accepted && env_.services->errors().errors.size() == errorsBefore;
      if (refused && !s.expectRefused)
        stepFailed("a ação foi recusada: " + describe(s) + " (" + Input::refusalText(Input::lastRefusal()) + ")");
      if (!refused && s.expectRefused) stepFailed("esperada a recusa, a ação foi aceita: " + describe(s));
    } else if (s.verb == "context") {
      doContext(s);
    } else if (s.verb == "sql") {
      database().execute(s.args[0]);
    } else if (s.verb == "answer") {
      doAnswer(s);
    } else if (s.verb == "search") {
      doSearch(s);
    } else if (s.verb == "expect") {
      doExpect(s);
    } else if (s.verb == "session") {
      doSession(s);
    } else if (s.verb == "clear") {
      if (lower(s.args[0]) != "calls") stepFailed("use: clear calls");
      harvestCalls();
      calls_.clear();
    }
  } catch (const StepFailed& e) {
    fail(s.line, e.what());
  } catch (const std::exception& e) {
    fail(s.line, std::string("o passo falhou: ") + e.what());
  }
  if (errors.size() > errorsSeen_ && errorLine_ == 0) errorLine_ = s.line;
  adoptNewForms();
  harvestCalls();
  env_.app->processReleases();
  if (env_.afterStep) env_.afterStep();
}

bool ScenarioRunner::doAction(const Step& s) {
  const auto& a = s.args;
  const std::string& v = s.verb;
  if (v == "open") return doOpen(s);
  if (v == "activate") return doActivate(s);
  if (v == "close") return Input::closeForm(a.empty() ? inputFormOrFail() : as<Form>(find(a[0]), "um formulário"));
  if (v == "focus") return Input::focus(control(a[0]));
  if (v == "type" && a.size() == 1) return Input::typeText(a[0]);
  if (v == "type") return Input::type(control(a[0]), a[1]);
  if (v == "replace") return Input::replaceText(control(a[0]), a[1]);
  if (v == "key") return Input::key(control(a[0]), keyByName(a[1]), a.size() > 2 ? modifiers(a[2]) : ShiftState{});
  if (v == "press") return Input::press(keyByName(a[0]), a.size() > 1 ? modifiers(a[1]) : ShiftState{});
  if (v == "click" || v == "dblclick" || v == "menu") {
    Component& c = find(a[0]);
    if (auto* item = dynamic_cast<MenuItem*>(&c)) return Input::clickMenu(*item);
    if (v == "dblclick") return Input::doubleClick(as<Control>(c, "um controle"));
    return Input::click(as<Control>(c, "um controle"));
  }
  if (v == "pick") {
    Component& c = find(a[0]);
    if (auto* combo = dynamic_cast<ComboBox*>(&c)) return Input::pickItem(*combo, itemIndex(combo->items(), a[1], s.quoted[1]));
    if (auto* list = dynamic_cast<CheckListBox*>(&c)) return Input::pickItem(*list, itemIndex(list->items(), a[1], s.quoted[1]));
    auto& group = as<RadioGroup>(c, "uma caixa de combinação, lista ou grupo de opções");
    return Input::pickItem(group, itemIndex(group.items(), a[1], s.quoted[1]));
  }
  if (v == "toggle") {
    auto& list = as<CheckListBox>(find(a[0]), "uma lista de marcação");
    return Input::toggleCheck(list, itemIndex(list.items(), a[1], s.quoted[1]));
  }
  if (v == "tab") {
    auto& pc = as<PageControl>(find(a[0]), "um controle de páginas");
    for (TabSheet* t : pc.pages())
      if (sameName(t->name(), a[1]) || t->caption() == a[1]) return Input::selectTab(pc, *t);
    stepFailed("aba não encontrada: " + a[1]);
  }
  if (v == "cell") {
    auto& grid = as<DBGrid>(find(a[0]), "uma grade");
    const int row = lower(a[1]) == "current" ? grid.row() : rowOfRecord(grid, toInt(a[1]));
    if (std::isdigit(static_cast<unsigned char>(a[2][0]))) return Input::moveToCell(grid, row, toInt(a[2]));
    return Input::moveToCell(grid, row, a[2]);
  }
  if (v == "title") {
    auto& grid = as<DBGrid>(find(a[0]), "uma grade");
    const int column = std::isdigit(static_cast<unsigned char>(a[1][0])) ? toInt(a[1]) : grid.columnOf(a[1]);
    if (column < 0) stepFailed("coluna não encontrada: " + a[1]);
    return Input::clickTitle(grid, column);
  }
  if (v == "edit") return Input::editCell(as<DBGrid>(find(a[0]), "uma grade"), a[1]);
  if (v == "editbutton") return Input::clickEditButton(as<DBGrid>(find(a[0]), "uma grade"));
  stepFailed("ação desconhecida: " + v);
}

Control& ScenarioRunner::control(const std::string& name) {
  return as<Control>(find(name), "um controle");
}

Form& ScenarioRunner::inputFormOrFail() const {
  Form* f = Input::inputForm();
  if (!f) stepFailed("nenhum formulário aberto");
  return *f;
}

// Moves the connections' call logs into the run's own, so that calls made
// by a form stay known after it is freed.
void ScenarioRunner::harvestCalls() {
  if (!env_.app) return;
  std::vector<TNetConnection*> nets;
  for (Form* f : env_.app->forms()) collectConnections(*f, nets);
  for (TNetConnection* n : nets) {
    for (std::size_t i = 0; i < n->callLog().size(); ++i) calls_.push_back({n->callLog()[i], n->callArguments()[i]});
    n->clearCallLog();
  }
}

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

// A copy of the screen module of its own for another operator: loaded
// apart, so that each screen keeps its own globals.
void* loadModuleCopy(const std::string& path, const std::string& session) {
  if (path.empty()) stepFailed("esta execução não dá o arquivo do módulo de telas para outro operador");
  namespace fs = std::filesystem;
  const fs::path copy = fs::temp_directory_path() / ("plaparam-operador-" + session + "-" + std::to_string(getpid()) + "-" +
                                                     fs::path(path).filename().string());
  std::error_code ec;
  fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec);
  if (ec) stepFailed("o módulo de telas não pôde ser copiado: " + ec.message());
  void* module = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
  const char* why = module ? nullptr : dlerror();
  fs::remove(copy, ec);  // the loaded copy stays mapped
  if (!module) stepFailed(std::string("o módulo de telas não pôde ser carregado: ") + (why ? why : path));
  return module;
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

void ScenarioRunner::doContext(const Step& s) {
  // A copy set back whole: setting the context is also what hands the
  // session to the server connections.
  host::HostContext ctx = host::context();
  for (const std::string& pair : s.args) {
    const auto eq = pair.find('=');
    if (eq == std::string::npos) stepFailed("esperado chave=valor: " + pair);
    const std::string key = lower(pair.substr(0, eq));
    const std::string value = pair.substr(eq + 1);
    if (key == "operator" || key == "operador") ctx.operador = value;
    else if (key == "branch" || key == "filial") ctx.filiProc = value;
    else if (key == "module" || key == "modulo") ctx.moduloAtiv = toInt(value);
    else if (key == "locked" || key == "modufili") ctx.moduFili = truthy(value);
    else if (key == "language" || key == "idioma") ctx.idioma = value;
    else if (key == "token") ctx.token = value;
    else stepFailed("chave de contexto desconhecida: " + key);
  }
  host::setContext(std::move(ctx));
}

bool ScenarioRunner::doOpen(const Step& s) {
  const std::string what = lower(s.args[0]);
  if (what == "demo") return env_.app->runAction([this] { showDemoForm(*env_.app); });
  if (auto it = env_.forms.find(what); it != env_.forms.end())
    return env_.app->runAction([this, &it] { it->second(*env_.app); });
  if (what != "pla01900" && what != "pla01901") stepFailed("tela desconhecida: " + s.args[0]);
  if (what == "pla01900") {
    auto entry = reinterpret_cast<void (*)()>(entryPoint("CriaParamPla"));
    return env_.app->runAction([entry] { entry(); });
  }
  {
    auto entry = reinterpret_cast<void (*)(const char*, const char*)>(entryPoint("CriaExpParam"));
    const std::string code = s.args.size() > 1 ? s.args[1] : host::context().filiProc;
    const std::string name = s.args.size() > 2 ? s.args[2] : std::string();
    return env_.app->runAction([&] { entry(code.c_str(), name.c_str()); });
  }
}

void* ScenarioRunner::entryPoint(const char* symbol) const {
  void* own = sessions_.empty() ? nullptr : sessions_[session_].module;
  void* entry = own ? dlsym(own, symbol) : env_.entryPoint ? env_.entryPoint(symbol) : nullptr;
  if (!entry) stepFailed(std::string("o módulo não exporta ") + symbol);
  return entry;
}

db::Connection& ScenarioRunner::database() const {
  if (!env_.database)
    stepFailed("o banco de dados não está disponível nesta execução" +
               (env_.databaseMissing.empty() ? std::string() : " (" + env_.databaseMissing + ")"));
  return *env_.database;
}

void ScenarioRunner::doAnswer(const Step& s) {
  const auto& a = s.args;
  const std::string kind = lower(a[0]);
  if (kind == "color" || kind == "cor") {
    if (a.size() < 2) stepFailed("answer color precisa de um valor ou cancel");
    if (lower(a[1]) == "cancel") Input::answerNextColor(0, false);
    else {
      auto c = colorFromName(a[1]);
      if (!c) stepFailed("cor inválida: " + a[1]);
      Input::answerNextColor(*c);
    }
    queuedAnswers_[1].push_back({s.line, describe(s), false});
  } else if (kind == "directory" || kind == "diretorio") {
    if (a.size() < 2) stepFailed("answer directory precisa de um caminho ou cancel");
    if (!s.quoted[1] && lower(a[1]) == "cancel") Input::answerNextDirectory("", false);
    else Input::answerNextDirectory(a[1]);
    queuedAnswers_[2].push_back({s.line, describe(s), false});
  } else {
    if (a.size() != 1) stepFailed("answer BOTÃO não leva outros argumentos");
    Input::answerNext(resultByName(a[0]));
    queuedAnswers_[0].push_back({s.line, describe(s), false});
  }
}

void ScenarioRunner::doSearch(const Step& s) {
  const auto& a = s.args;
  const std::string kind = lower(a[0]);
  if (kind == "cancel") env_.search->cancel();
  else if (kind == "key" && a.size() == 2) env_.search->pickKey(a[1]);
  else if (kind == "row" && a.size() == 2) env_.search->pickRow(toInt(a[1]));
  else if (kind == "mark") env_.search->markKeys(std::vector<std::string>(a.begin() + 1, a.end()));
  else stepFailed("use: search key K | search row N | search cancel | search mark K...");
}

void ScenarioRunner::doExpect(const Step& s) {
  const auto& a = s.args;
  const std::string kind = lower(a[0]);
  const auto& errors = env_.services->errors().errors;
  if (kind == "error" && a.size() == 2) {
    // The last error is the one checked; any shown before it went unchecked.
    const std::size_t seen = errorsSeen_;
    errorsSeen_ = errors.size();
    errorLine_ = 0;
    if (errors.size() == seen) stepFailed("esperado o erro \"" + a[1] + "\", nenhum erro mostrado");
    for (std::size_t i = seen; i + 1 < errors.size(); ++i) fail(s.line, "erro não esperado: \"" + errors[i] + "\"");
    if (errors.back() != a[1]) stepFailed("esperado o erro \"" + a[1] + "\", mostrado \"" + errors.back() + "\"");
  } else if (kind == "no" && a.size() == 2 && lower(a[1]) == "error") {
    const std::size_t seen = errorsSeen_;
    errorsSeen_ = errors.size();
    errorLine_ = 0;
    if (errors.size() > seen) stepFailed("nenhum erro esperado, mostrado \"" + errors.back() + "\"");
  } else if (kind == "called" || (kind == "not" && a.size() >= 3 && lower(a[1]) == "called")) {
    expectCalled(s);
  } else if ((kind == "row" && a.size() == 2) || (kind == "no" && a.size() == 3 && lower(a[1]) == "row")) {
    const db::ResultSet rs = database().query(a.back());
    if (kind == "row" && rs.rows.empty()) stepFailed("nenhuma linha para: " + a.back());
    if (kind == "no" && !rs.rows.empty()) stepFailed(std::to_string(rs.rows.size()) + " linha(s) para: " + a.back());
  } else if (kind == "busy") {
    expectBusy(s);
  } else if (kind == "file" || (kind == "no" && a.size() == 3 && lower(a[1]) == "file")) {
    expectFile(s);
  } else if (kind == "dialog" && a.size() == 2) {
    const auto& asked = env_.services->messages().asked;
    if (asked.empty()) stepFailed("esperada a mensagem \"" + a[1] + "\", nenhuma mostrada");
    if (asked.back().text != a[1]) stepFailed("esperada a mensagem \"" + a[1] + "\", mostrada \"" + asked.back().text + "\"");
  } else if (a.size() == 3 && a[1] == "=") {
    expectProperty(s);
  } else {
    stepFailed("expectativa não reconhecida");
  }
}

// expect [not] called METHOD [N times] [with ARG ...]: the calls of the
// method whose first arguments are these texts ("_" takes any), counted.
void ScenarioRunner::expectCalled(const Step& s) {
  const auto& a = s.args;
  const bool negated = lower(a[0]) == "not";
  std::size_t at = negated ? 2 : 1;
  if (at >= a.size()) stepFailed("use: expect [not] called MÉTODO [N times] [with ARGUMENTOS...]");
  const std::string& method = a[at++];
  int times = -1;
  if (!negated && at < a.size() && lower(a[at]) != "with") {
    times = toInt(a[at++]);
    if (at >= a.size() || (lower(a[at]) != "times" && lower(a[at]) != "time")) stepFailed("use: N times");
    ++at;
  }
  std::vector<std::pair<std::string, bool>> wanted;  // text, any
  if (at < a.size()) {
    if (lower(a[at]) != "with" || s.quoted[at]) stepFailed("esperado 'with' antes dos argumentos");
    for (++at; at < a.size(); ++at) wanted.push_back({a[at], !s.quoted[at] && a[at] == "_"});
  }
  harvestCalls();
  auto matches = [&](const Call& c) {
    if (!sameName(c.method, method) || c.arguments.size() < wanted.size()) return false;
    for (std::size_t i = 0; i < wanted.size(); ++i)
      if (!wanted[i].second && c.arguments[i] != wanted[i].first) return false;
    return true;
  };
  const auto count = std::count_if(calls_.begin(), calls_.end(), matches);
  std::string with;
  for (const auto& [text, any] : wanted) with += any ? " _" : " \"" + text + "\"";
  const std::string what = method + (with.empty() ? "" : " com" + with);
  if (negated && count > 0) stepFailed("o servidor foi chamado com " + what);
  if (negated) return;
  if ((times < 0 && count > 0) || count == times) return;
  // The method's own calls with their arguments; without any, every call.
  std::string made;
  for (const Call& c : calls_) {
    if (!sameName(c.method, method)) continue;
    std::string args;
    for (const std::string& x : c.arguments) args += (args.empty() ? "\"" : ", \"") + x + "\"";
    made += (made.empty() ? "" : ", ") + c.method + "(" + args + ")";
  }
  if (made.empty())
    for (const Call& c : calls_) made += (made.empty() ? "" : ", ") + c.method;
  if (made.empty()) made = "nenhuma";
  if (times < 0) stepFailed("o servidor não foi chamado com " + what + " (chamadas: " + made + ")");
  stepFailed("o servidor foi chamado " + std::to_string(count) + " vez(es) com " + what + ", esperadas " +
             std::to_string(times) + " (chamadas: " + made + ")");
}

// expect busy [KIND] "TEXT": the busy indicator showed the text (with that
// kind) since the last action began; expect busy hidden: it is not shown.
void ScenarioRunner::expectBusy(const Step& s) {
  const auto& a = s.args;
  const RecordingBusyIndicator& busy = env_.services->busy();
  if (a.size() == 2 && !s.quoted[1] && lower(a[1]) == "hidden") {
    if (busy.visible) stepFailed("o indicador de espera está visível: \"" + busy.log.back() + "\"");
    return;
  }
  if (a.size() < 2 || a.size() > 3 || !s.quoted.back()) stepFailed("use: expect busy [TIPO] \"TEXTO\" | expect busy hidden");
  const std::string kind = a.size() == 3 ? std::to_string(toInt(a[1])) : std::string();
  std::string shown;
  for (std::size_t i = std::min(busySeen_, busy.log.size()); i < busy.log.size(); ++i) {
    const std::string& entry = busy.log[i];  // "show:KIND:TEXT", "hide"
    if (entry.rfind("show:", 0) != 0) continue;
    const auto colon = entry.find(':', 5);
    const std::string entryKind = entry.substr(5, colon == std::string::npos ? std::string::npos : colon - 5);
    const std::string text = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
    if (text == a.back() && (kind.empty() || kind == entryKind)) return;
    shown += (shown.empty() ? "\"" : ", \"") + text + "\" (" + entryKind + ")";
  }
  stepFailed("esperado o indicador de espera \"" + a.back() + "\"" + (kind.empty() ? "" : " (" + kind + ")") +
             ", mostrado" + (shown.empty() ? ": nenhum" : "s: " + shown));
}

// The folder the screen keeps its files in.
std::string screenDataFolder(const std::string& given) {
  if (!given.empty()) return given;
  if (const char* d = std::getenv("PLAPARAM_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/plaparam";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/plaparam";
  return ".";
}

// expect file "NAME" contains "TEXT" / expect no file "NAME": a file of the
// screen's data folder (or at an absolute path).
void ScenarioRunner::expectFile(const Step& s) {
  const auto& a = s.args;
  const bool absent = lower(a[0]) == "no";
  if (!absent && (a.size() != 4 || lower(a[2]) != "contains"))
    stepFailed("use: expect file \"NOME\" contains \"TEXTO\" | expect no file \"NOME\"");
  const std::string& name = absent ? a[2] : a[1];
  const std::filesystem::path path = name.rfind('/', 0) == 0 ? std::filesystem::path(name)
                                                             : std::filesystem::path(screenDataFolder(env_.dataFolder)) / name;
  std::ifstream in(path, std::ios::binary);
  if (absent) {
    if (in) stepFailed("o arquivo existe: " + path.string());
    return;
  }
  if (!in) stepFailed("arquivo não encontrado: " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  if (text.str().find(a[3]) == std::string::npos) stepFailed("o arquivo " + path.string() + " não contém \"" + a[3] + "\"");
}

// activate [FORM]: the form (default: the one taking input) is covered by
// another window and brought back, or restored from minimised: it is
// deactivated and activated again.
bool ScenarioRunner::doActivate(const Step& s) {
  Form& f = s.args.empty() ? inputFormOrFail() : as<Form>(find(s.args[0]), "um formulário");
  if (!f.visible()) return Input::refuse(Refusal::Hidden);
  return Input::perform(&f, [&] {
    if (f.windowState() == WindowState::Minimized) f.setWindowState(WindowState::Normal);
    env_.app->activate(nullptr);
    env_.app->activate(&f);
    return Refusal::None;
  });
}

void ScenarioRunner::expectProperty(const Step& s) {
  const std::string& target = s.args[0];
  const std::string& wanted = s.args[2];
  const auto dot = target.find('.');  // names have no dots; properties may (Font.Style)
  if (dot == std::string::npos) stepFailed("use COMPONENTE.Propriedade = valor");
  Component& c = find(target.substr(0, dot));
  const std::string property = target.substr(dot + 1);
  const std::string p = lower(property);
  std::string actual;
  bool known = true;
  if (auto* ds = dynamic_cast<DataSetComponent*>(&c)) {
    ClientDataSet& set = ds->dataSet();
    if (p == "state") actual = dataSetStateName(set.state());
    else if (p == "recordcount") actual = std::to_string(set.recordCount());
    else if (Field* f = set.findField(property)) actual = f->asString();
    else known = false;
  } else if (auto* item = dynamic_cast<MenuItem*>(&c)) {
    if (p == "caption") actual = item->caption();
    else if (p == "checked") actual = item->checked() ? "True" : "False";
    else if (p == "enabled") actual = item->enabled() ? "True" : "False";
    else if (p == "visible") actual = item->visible() ? "True" : "False";
    else known = false;
  } else if (auto* ctl = dynamic_cast<Control*>(&c)) {
    if (p == "text" || p == "caption") actual = ctl->text();
    else if (p == "enabled") actual = ctl->enabled() ? "True" : "False";
    else if (p == "visible") actual = ctl->visible() ? "True" : "False";
    else if (p == "focused") actual = ctl->focused() ? "True" : "False";
    else if (p == "color") actual = colorName(ctl->color());
    else if (p.rfind("checked[", 0) == 0 && p.back() == ']') {
      auto* list = dynamic_cast<CheckListBox*>(ctl);
      const int index = toInt(p.substr(8, p.size() - 9));
      if (list && (index < 0 || index >= list->count())) stepFailed("item fora da lista: " + target);
      if (list) actual = list->checked(index) ? "True" : "False";
      else known = false;
    } else if (p == "checked") {
      if (auto* cb = dynamic_cast<CheckBox*>(ctl)) actual = cb->checked() ? "True" : "False";
      else if (auto* rb = dynamic_cast<RadioButton*>(ctl)) actual = rb->checked() ? "True" : "False";
      else known = false;
    } else if (p == "itemindex") {
      if (auto* cb = dynamic_cast<ComboBox*>(ctl)) actual = std::to_string(cb->itemIndex());
      else if (auto* rg = dynamic_cast<RadioGroup*>(ctl)) actual = std::to_string(rg->itemIndex());
      else if (auto* cl = dynamic_cast<CheckListBox*>(ctl)) actual = std::to_string(cl->itemIndex());
      else known = false;
    } else if (p == "activepage") {
      auto* pc = dynamic_cast<PageControl*>(ctl);
      if (pc && pc->activePage()) actual = pc->activePage()->name();
      else known = !!pc;
    } else {
      known = false;
    }
  } else {
    known = false;
  }
  if (auto* grid = dynamic_cast<DBGrid*>(&c); grid && p.rfind("cells[", 0) == 0 && p.back() == ']') {
    actual = cellShown(*grid, property.substr(6, property.size() - 7), target);
    known = true;
  }
  // Any other published property: read by the getter registered beside
  // the setter the form's resource was loaded with.
  if (!known)
    if (auto read = resource::platformClasses().read(c, property)) {
      actual = *read;
      known = true;
    }
  if (!known) stepFailed("propriedade desconhecida: " + target);
  // Colours compare by value, whatever way each side names them.
  if (p == "state") {
    if (lower(actual) == lower(wanted)) return;
  } else if (p == "color") {
    auto want = colorFromName(wanted);
    auto have = colorFromName(actual);
    if (want && have && *want == *have) return;
  } else if (actual == wanted) {
    return;
  } else if ((actual == "True" || actual == "False") && (lower(wanted) == "true" || lower(wanted) == "false") &&
             lower(actual) == lower(wanted)) {
    return;
  }
  stepFailed(target + ": esperado \"" + wanted + "\", obtido \"" + actual + "\"");
}

int reportRun(const std::string& path, std::size_t steps, const std::vector<Failure>& failures) {
  if (failures.empty()) {
    std::printf("%s: %zu passos, todas as expectativas atendidas\n", path.c_str(), steps);
    return 0;
  }
  std::printf("%s: %zu falha(s)\n", path.c_str(), failures.size());
  return 1;
}

}  // namespace pp::script
