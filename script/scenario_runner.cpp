/*
 * Interprets a parsed scenario by dispatching each step on its verb, turning actions into Input
 * calls and the remaining verbs into checks, queued answers or setup. Steps are taken through the
 * shared index pc_, which a modal form's nested loop advances as well, so the two loops never run
 * a step twice. A helper that cannot go on calls stepFailed, and runStep turns that into a
 * recorded failure before the run continues with the next step. Errors shown and answers queued
 * are settled late, at the next action or at the end of the script, so the steps in between have a
 * chance to check them.
 */
#include "scenario_runner.h"

#include <dlfcn.h>
#include <algorithm>
#include <cstdio>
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
#include "host/net_connection.h"
#include "host/search_service.h"
#include "step_words.h"

namespace pp::script {
namespace {

// Case is ignored, and a word in neither list fails the step instead of counting as false.
// stepFailed does not return, so no value follows it.
bool truthy(const std::string& v) {
  const std::string l = lower(v);
  if (l == "s" || l == "sim" || l == "true" || l == "yes" || l == "1") return true;
  if (l == "n" || l == "nao" || l == "não" || l == "false" || l == "no" || l == "0") return false;
  stepFailed("valor lógico inválido '" + v + "'");
}

// Tries the named keys first, then F1 to F12, then a single letter or digit, whose key is its
// upper-case character code.
Key keyByName(const std::string& name) {
  static const std::map<std::string, Key> table = {
      {"enter", keys::enter},   {"tab", keys::tab},          {"escape", keys::escape},
      {"esc", keys::escape},    {"space", keys::space},      {"backspace", keys::backspace},
      {"delete", keys::del},    {"del", keys::del},          {"insert", keys::insert},
      {"up", keys::up},         {"down", keys::down},        {"left", keys::left},
      {"right", keys::right},   {"home", keys::home},        {"end", keys::end},
      {"pageup", keys::pageUp}, {"pagedown", keys::pageDown}};
  const std::string l = lower(name);
  if (auto it = table.find(l); it != table.end()) return it->second;
  // The length test leaves a plain "f" to the letter case below. "f5" gives n = 5 and so keys::f1
  // + 4, while "f13" is out of range, is too long to be a letter, and fails.
  if (l.size() >= 2 && l[0] == 'f') {
    const int n = toInt(l.substr(1));
    if (n >= 1 && n <= 12) return Key(keys::f1 + n - 1);
  }
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return Key(std::toupper(static_cast<unsigned char>(name[0])));
  stepFailed("tecla desconhecida '" + name + "'");
}

// Splits the text at each plus sign and ignores case. Empty parts are skipped, so an empty text
// means no modifiers and a trailing plus does no harm.
ShiftState modifiers(const std::string& text) {
  ShiftState s;
  std::size_t pos = 0;
  const std::string l = lower(text);
  // For "ctrl+shift" the parts start at 0 and 5; the last one ends at 10, the length, so pos
  // becomes 11 and the loop stops. Equality has to be let in because a trailing plus leaves pos
  // exactly at the length, where substr still gives an empty part.
  while (pos <= l.size()) {
    std::size_t end = l.find('+', pos);
    if (end == std::string::npos) end = l.size();
    const std::string part = l.substr(pos, end - pos);
    if (part == "ctrl" || part == "control")
      s.ctrl = true;
    else if (part == "shift")
      s.shift = true;
    else if (part == "alt")
      s.alt = true;
    else if (!part.empty())
      stepFailed("modificador desconhecido '" + part + "'");
    pos = end + 1;
  }
  return s;
}

// The accepted words are whatever modalResultName gives for the results listed here, compared
// without case, so a result missing from the list cannot be named in a script.
ModalResult resultByName(const std::string& name) {
  for (ModalResult r : {ModalResult::Ok, ModalResult::Cancel, ModalResult::Abort, ModalResult::Retry,
                        ModalResult::Ignore, ModalResult::Yes, ModalResult::No, ModalResult::All, ModalResult::NoToAll,
                        ModalResult::YesToAll, ModalResult::Close})
    if (lower(modalResultName(r)) == lower(name)) return r;
  stepFailed("botão desconhecido '" + name + "'");
}

// An item given as its text, or as #N for its index; fails when absent.
int itemIndex(const std::vector<std::string>& items, const std::string& arg, bool quoted) {
  // Only an unquoted #2 means index 2; a quoted "#2" is looked up as item text, which keeps items
  // that start with # reachable. The index is not checked against the list here.
  if (!quoted && arg.size() > 1 && arg[0] == '#') return toInt(arg.substr(1));
  // The text must match exactly, case included, and the first of several equal items wins.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == arg) return int(i);
  stepFailed("item não encontrado: " + arg);
}

// Searches depth first: a child is compared before its own descendants, and its whole subtree
// before the next sibling. The root's own name is not compared, so callers test it themselves.
Component* findIn(const Component& root, const std::string& name) {
  for (Component* c : root.components()) {
    if (sameName(c->name(), name)) return c;
    if (Component* deeper = findIn(*c, name)) return deeper;
  }
  return nullptr;
}

// Appends to out without clearing it, so one list can gather the connections of several forms.
void collectConnections(const Component& root, std::vector<TNetConnection*>& out) {
  for (Component* c : root.components()) {
    if (auto* n = dynamic_cast<TNetConnection*>(c)) out.push_back(n);
    collectConnections(*c, out);
  }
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

// Keeps only a pointer to steps, so the list must outlive the run. The counters are reset first
// because runStep and the reports compare against them.
std::vector<Failure> ScenarioRunner::run(const std::vector<Step>& steps, const std::string& fileName) {
  fileName_ = fileName;
  steps_ = &steps;
  pc_ = 0;
  failures_.clear();
  // Starts from the errors already in the list, so those shown before the run are not charged to
  // it.
  errorsSeen_ = env_.services->errors().errors.size();
  errorLine_ = 0;
  for (auto& queued : queuedAnswers_) queued.clear();
  // The first operator has no module of its own, which makes entryPoint fall back on the
  // environment's.
  sessions_.assign(1, Session{"A", {}, nullptr, {}, nullptr});
  session_ = 0;
  runUntil(nullptr);
  // No further action will start, so what the last steps left unchecked has to be settled here.
  reportUnexpectedErrors();
  reportUnusedAnswers(true);
  return failures_;
}

// Runs nested inside the step that opened the form, and uses the same pc_. If step 3 opens the
// form and step 6 ends it, steps 4 to 6 run here, then step 3 finishes and the outer loop goes on
// with step 7.
void ScenarioRunner::runModal(Form& form) {
  runUntil(&form);
  if (!form.modalEnded()) Input::closeForm(form);
}

void ScenarioRunner::runUntil(Form* modal) {
  while (pc_ < steps_->size()) {
    // Tested before a step is taken, so the step after the one that ended the form is left for the
    // outer loop.
    if (modal && modal->modalEnded()) break;
    // The index moves on before the step runs, because the step may open a modal form whose loop
    // starts from pc_; otherwise that loop would run the same step again.
    const Step& step = (*steps_)[pc_++];
    runStep(step);
  }
  harvestCalls();
}

// Records the failure and returns, so the run carries on and can report several failures.
void ScenarioRunner::fail(int line, const std::string& text) {
  failures_.push_back({line, text});
  if (log) log(fileName_ + ":" + std::to_string(line) + ": " + text);
}

// An error the screen showed is its answer to a step, to be checked with
// "expect error" before the next action; one left unchecked fails the step
// that showed it, so a run passes only when every error was the one provoked.
void ScenarioRunner::reportUnexpectedErrors() {
  const auto& errors = env_.services->errors().errors;
  for (std::size_t i = errorsSeen_; i < errors.size(); ++i)
    fail(errorLine_, "erro não esperado: \"" + errors[i] + "\"");
  errorsSeen_ = errors.size();
  // Zero means that no step has unchecked errors, which lets runStep note the line of the next one
  // that does.
  errorLine_ = 0;
}

// An answer is queued for the dialog of the next action: one still queued
// when the action after it starts (or when the script ends) answered no
// dialog, and is taken off the queue so that it answers no later one.
void ScenarioRunner::reportUnusedAnswers(bool scriptEnds) {
  // Brings the recorded lines into step with the dialog queue: with three lines recorded and one
  // answer left, the first two were used and are dropped. What remains is then judged by age.
  auto check = [&](auto& queue, std::vector<QueuedAnswer>& lines) {
    // Dialogs take answers from the front.
    lines.erase(lines.begin(), lines.end() - std::ptrdiff_t(std::min(lines.size(), queue.size())));
    // An answer queued before action 1 is only marked when action 1 starts; if it is still there
    // when action 2 starts, it is reported. At the end of the script the mark is not needed.
    while (!lines.empty() && (scriptEnds || lines.front().throughAction)) {
      fail(lines.front().line, "resposta não usada: " + lines.front().step);
      lines.erase(lines.begin());
      // The line and its answer leave together, since the trimming above relies on both lists
      // having the same order.
      queue.pop_front();
    }
    for (QueuedAnswer& a : lines) a.throughAction = true;
  };
  // The positions in queuedAnswers_ must agree with the ones doAnswer pushes to.
  check(env_.services->messages().answers, queuedAnswers_[0]);
  check(env_.services->colors().answers, queuedAnswers_[1]);
  check(env_.services->directories().answers, queuedAnswers_[2]);
  check(env_.services->texts().answers, queuedAnswers_[3]);
  check(env_.services->files().answers, queuedAnswers_[4]);
}

Component& ScenarioRunner::find(const std::string& name) {
  // The form taking input first, then every other form of the operator.
  adoptNewForms();
  const std::vector<Form*> forms = sessionForms();
  // The form taking input is preferred only if it belongs to the operator acting now, so a name
  // cannot reach into another operator's screen.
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

// Runs one step and turns its exceptions into failures. The bookkeeping after the try block runs
// for failed steps too, because a step may have opened forms or called the server before it
// failed.
void ScenarioRunner::runStep(const Step& s) {
  const auto& errors = env_.services->errors().errors;
  if (isAction(s.verb)) {
    reportUnexpectedErrors();
    reportUnusedAnswers(false);
    // Marks where the busy log stands before the action, so that entries added later can be told
    // from earlier ones.
    busySeen_ = env_.services->busy().log.size();
  }
  try {
    const std::size_t errorsBefore = errors.size();
    // An action may run a whole modal loop before doAction returns, with other steps passing
    // through this method meanwhile.
    if (isAction(s.verb)) {
      const bool accepted = doAction(s);
      // A false answer with an error shown is the screen's answer to the
      // action, checked with "expect error"; without one the action was
      // refused (a dropped key, a focus move refused, a disabled control,
      // a handler that stopped silently).
      const bool refused = !accepted && env_.services->errors().errors.size() == errorsBefore;
      if (refused && !s.expectRefused)
        stepFailed("a ação foi recusada: " + describe(s) + " (" + Input::refusalText(Input::lastRefusal()) + ")");
      // An action that returned false but showed an error is not a refusal, so a step that expects
      // one fails here as well.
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
      // Empties the connections' logs first; calls still held there would otherwise turn up again
      // at the next harvest.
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
  // Must come before the releases are processed, because it reads the logs from forms that are
  // still alive.
  harvestCalls();
  env_.app->processReleases();
  if (env_.afterStep) env_.afterStep();
}

// Answers whether the input was accepted; runStep decides what a false means. Arguments are read
// by position, so a verb's optional ones are tested by count first.
bool ScenarioRunner::doAction(const Step& s) {
  const auto& a = s.args;
  const std::string& v = s.verb;
  if (v == "open") return doOpen(s);
  if (v == "activate") return doActivate(s);
  if (v == "close") return Input::closeForm(a.empty() ? inputFormOrFail() : as<Form>(find(a[0]), "um formulário"));
  if (v == "focus") return Input::focus(control(a[0]));
  // With one argument the text goes to whatever has the focus; with two, the first names the
  // control.
  if (v == "type" && a.size() == 1) return Input::typeText(a[0]);
  if (v == "type") return Input::type(control(a[0]), a[1]);
  if (v == "replace") return Input::replaceText(control(a[0]), a[1]);
  if (v == "key") return Input::key(control(a[0]), keyByName(a[1]), a.size() > 2 ? modifiers(a[2]) : ShiftState{});
  if (v == "press") return Input::press(keyByName(a[0]), a.size() > 1 ? modifiers(a[1]) : ShiftState{});
  if (v == "click" || v == "dblclick" || v == "menu") {
    Component& c = find(a[0]);
    // A menu item is clicked as one whichever of the three verbs was used, and "menu" on an
    // ordinary control is a plain click.
    if (auto* item = dynamic_cast<MenuItem*>(&c)) return Input::clickMenu(*item);
    if (v == "dblclick") return Input::doubleClick(as<Control>(c, "um controle"));
    return Input::click(as<Control>(c, "um controle"));
  }
  if (v == "pick") {
    Component& c = find(a[0]);
    if (auto* combo = dynamic_cast<ComboBox*>(&c))
      return Input::pickItem(*combo, itemIndex(combo->items(), a[1], s.quoted[1]));
    if (auto* list = dynamic_cast<CheckListBox*>(&c))
      return Input::pickItem(*list, itemIndex(list->items(), a[1], s.quoted[1]));
    // Tried last, so that its failure text can name all three kinds accepted.
    auto& group = as<RadioGroup>(c, "uma caixa de combinação, lista ou grupo de opções");
    return Input::pickItem(group, itemIndex(group.items(), a[1], s.quoted[1]));
  }
  if (v == "toggle") {
    auto& list = as<CheckListBox>(find(a[0]), "uma lista de marcação");
    return Input::toggleCheck(list, itemIndex(list.items(), a[1], s.quoted[1]));
  }
  if (v == "tab") {
    auto& pc = as<PageControl>(find(a[0]), "um controle de páginas");
    // A page matches by name or by its exact caption, and the first match in page order is
    // selected.
    for (TabSheet* t : pc.pages())
      if (sameName(t->name(), a[1]) || t->caption() == a[1]) return Input::selectTab(pc, *t);
    stepFailed("aba não encontrada: " + a[1]);
  }
  if (v == "cell") {
    auto& grid = as<DBGrid>(find(a[0]), "uma grade");
    // "current" keeps the grid's row; a number is a record and has to be converted to a row.
    const int row = lower(a[1]) == "current" ? grid.row() : rowOfRecord(grid, toInt(a[1]));
    // A column starting with a digit is taken as an index and anything else as a name, so "3" is
    // column 3. A name that begins with a digit cannot be used here.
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

Control& ScenarioRunner::control(const std::string& name) { return as<Control>(find(name), "um controle"); }

Form& ScenarioRunner::inputFormOrFail() const {
  Form* f = Input::inputForm();
  if (!f) stepFailed("nenhum formulário aberto");
  return *f;
}

// Moves the connections' call logs into the run's own, so that calls made
// by a form stay known after it is freed.
void ScenarioRunner::harvestCalls() {
  // Covers the forms of all operators, not only those of the one acting now.
  if (!env_.app) return;
  std::vector<TNetConnection*> nets;
  for (Form* f : env_.app->forms()) collectConnections(*f, nets);
  for (TNetConnection* n : nets) {
    // The log and the arguments are parallel lists, so the same index gives one call's method and
    // what it sent.
    for (std::size_t i = 0; i < n->callLog().size(); ++i) calls_.push_back({n->callLog()[i], n->callArguments()[i]});
    // Without this the next harvest would add the same calls again.
    n->clearCallLog();
  }
}

void ScenarioRunner::doContext(const Step& s) {
  // A copy set back whole: setting the context is also what hands the
  // session to the server connections.
  host::HostContext ctx = host::context();
  for (const std::string& pair : s.args) {
    // Splits at the first equals sign only, so "token=a=b" gives the value "a=b".
    const auto eq = pair.find('=');
    if (eq == std::string::npos) stepFailed("esperado chave=valor: " + pair);
    const std::string key = lower(pair.substr(0, eq));
    const std::string value = pair.substr(eq + 1);
    if (key == "operator" || key == "operador")
      ctx.operador = value;
    else if (key == "branch" || key == "filial")
      ctx.filiProc = value;
    else if (key == "module" || key == "modulo")
      ctx.moduloAtiv = toInt(value);
    else if (key == "locked" || key == "modufili")
      ctx.moduFili = truthy(value);
    else if (key == "language" || key == "idioma")
      ctx.idioma = value;
    else if (key == "token")
      ctx.token = value;
    else
      stepFailed("chave de contexto desconhecida: " + key);
  }
  // Reached only when every pair was understood; one bad pair leaves the context as it was.
  host::setContext(std::move(ctx));
}

// Looks for the name as the demo, then among the environment's forms, then among the three module
// screens. Each is shown inside runAction, whose result becomes the action's answer.
bool ScenarioRunner::doOpen(const Step& s) {
  const std::string what = lower(s.args[0]);
  if (what == "demo") return env_.app->runAction([this] { showDemoForm(*env_.app); });
  if (auto it = env_.forms.find(what); it != env_.forms.end())
    return env_.app->runAction([this, &it] { it->second(*env_.app); });
  if (what != "pla01900" && what != "pla01901" && what != "pla01902") stepFailed("tela desconhecida: " + s.args[0]);
  if (what == "pla01900") {
    // The symbol comes back untyped, so each cast must match the exported function's signature;
    // the compiler cannot check it.
    auto entry = reinterpret_cast<void (*)()>(entryPoint("CriaParamPla"));
    return env_.app->runAction([entry] { entry(); });
  }
  if (what == "pla01902") {
    auto entry = reinterpret_cast<void (*)(const char*)>(entryPoint("CriaHistorico"));
    // Kept in a local variable so that the pointer passed to the entry stays valid for the whole
    // call.
    const std::string code = s.args.size() > 1 ? s.args[1] : std::string();
    return env_.app->runAction([&] { entry(code.c_str()); });
  }
  {
    auto entry = reinterpret_cast<void (*)(const char*, const char*)>(entryPoint("CriaExpParam"));
    // Without a code the screen opens for the branch in the current context; a missing name is
    // passed as an empty text.
    const std::string code = s.args.size() > 1 ? s.args[1] : host::context().filiProc;
    const std::string name = s.args.size() > 2 ? s.args[2] : std::string();
    return env_.app->runAction([&] { entry(code.c_str(), name.c_str()); });
  }
}

void* ScenarioRunner::entryPoint(const char* symbol) const {
  // An operator with its own module is served only from it: a symbol missing there fails and does
  // not fall back on the environment.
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

// Each branch checks its arguments, queues the answer for the dialog, then records the step's
// line. That order keeps a rejected step out of both lists.
void ScenarioRunner::doAnswer(const Step& s) {
  const auto& a = s.args;
  const std::string kind = lower(a[0]);
  if (kind == "color" || kind == "cor") {
    if (a.size() < 2) stepFailed("answer color precisa de um valor ou cancel");
    if (lower(a[1]) == "cancel")
      Input::answerNextColor(0, false);
    else {
      auto c = colorFromName(a[1]);
      if (!c) stepFailed("cor inválida: " + a[1]);
      Input::answerNextColor(*c);
    }
    queuedAnswers_[1].push_back({s.line, describe(s), false});
  } else if (kind == "directory" || kind == "diretorio") {
    if (a.size() < 2) stepFailed("answer directory precisa de um caminho ou cancel");
    // Unquoted cancel dismisses the dialog, while a quoted "cancel" is an ordinary value. The text
    // and file answers follow the same rule; for colours the quotes make no difference.
    if (!s.quoted[1] && lower(a[1]) == "cancel")
      Input::answerNextDirectory("", false);
    else
      Input::answerNextDirectory(a[1]);
    queuedAnswers_[2].push_back({s.line, describe(s), false});
  } else if (kind == "text" || kind == "texto") {
    if (a.size() < 2) stepFailed("answer text precisa de um texto ou cancel");
    if (!s.quoted[1] && lower(a[1]) == "cancel")
      Input::answerNextText("", false);
    else
      Input::answerNextText(a[1]);
    queuedAnswers_[3].push_back({s.line, describe(s), false});
  } else if (kind == "file" || kind == "arquivo") {
    if (a.size() < 2) stepFailed("answer file precisa de um caminho ou cancel");
    if (!s.quoted[1] && lower(a[1]) == "cancel")
      Input::answerNextFile("", false);
    else
      Input::answerNextFile(a[1]);
    queuedAnswers_[4].push_back({s.line, describe(s), false});
  } else {
    // Here the first word is itself the button's name, so nothing may follow it.
    if (a.size() != 1) stepFailed("answer BOTÃO não leva outros argumentos");
    Input::answerNext(resultByName(a[0]));
    queuedAnswers_[0].push_back({s.line, describe(s), false});
  }
}

// A known word with the wrong number of arguments ends in the usage failure too. "mark" takes all
// the words after it, and may be given none.
void ScenarioRunner::doSearch(const Step& s) {
  const auto& a = s.args;
  const std::string kind = lower(a[0]);
  if (kind == "cancel")
    env_.search->cancel();
  else if (kind == "key" && a.size() == 2)
    env_.search->pickKey(a[1]);
  else if (kind == "row" && a.size() == 2)
    env_.search->pickRow(toInt(a[1]));
  else if (kind == "mark")
    env_.search->markKeys(std::vector<std::string>(a.begin() + 1, a.end()));
  else
    stepFailed("use: search key K | search row N | search cancel | search mark K...");
}

// activate [FORM]: the form (default: the one taking input) is covered by
// another window and brought back, or restored from minimised: it is
// deactivated and activated again.
bool ScenarioRunner::doActivate(const Step& s) {
  Form& f = s.args.empty() ? inputFormOrFail() : as<Form>(find(s.args[0]), "um formulário");
  // A hidden form cannot be brought back by the user, so this is a refusal, which a step may
  // expect, and not a failed step.
  if (!f.visible()) return Input::refuse(Refusal::Hidden);
  return Input::perform(&f, [&] {
    if (f.windowState() == WindowState::Minimized) f.setWindowState(WindowState::Normal);
    // Leaving no form active first makes the next call a real change even when this form was
    // already the active one.
    env_.app->activate(nullptr);
    env_.app->activate(&f);
    return Refusal::None;
  });
}

// Prints only the number of failures; their texts go out through the runner's log as they occur.
int reportRun(const std::string& path, std::size_t steps, const std::vector<Failure>& failures) {
  if (failures.empty()) {
    std::printf("%s: %zu passos, todas as expectativas atendidas\n", path.c_str(), steps);
    return 0;
  }
  std::printf("%s: %zu falha(s)\n", path.c_str(), failures.size());
  return 1;
}

}  // namespace pp::script
