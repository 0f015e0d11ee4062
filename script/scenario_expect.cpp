// The expectations of a scenario: what the screen shows, what it did (the
// server calls, the busy indicator, the files it wrote) and what the data
// holds.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/client_dataset.h"
#include "db/connection.h"
#include "forms/checkbox.h"
#include "forms/checklistbox.h"
#include "forms/combobox.h"
#include "forms/grid/dbgrid.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/radiogroup.h"
#include "forms/resource/class_registry.h"
#include "forms/resource/data_components.h"
#include "forms/scripted_services.h"
#include "scenario_runner.h"
#include "step_words.h"

namespace pp::script {
namespace {

// The grid row and column of a cell address "COLUMN,RECORD".
std::pair<int, int> cellAt(DBGrid& grid, const std::string& address, const std::string& target) {
  // In "3,2" the column is 3 and the record 2. Columns count from zero, so a grid of 3 columns
  // refuses that address. The code after each stepFailed relies on it not returning.
  const auto comma = address.find(',');
  if (comma == std::string::npos) stepFailed("use GRADE.Cells[COLUNA,REGISTRO]: " + target);
  const int column = toInt(address.substr(0, comma));
  // The record is translated to a grid row, and a negative row means the grid has none for it.
  const int row = rowOfRecord(grid, toInt(address.substr(comma + 1)));
  if (row < 0 || column < 0 || column >= grid.columnCount()) stepFailed("célula inexistente: " + target);
  return {row, column};
}

// What the user sees in cell "COLUMN,RECORD" of `grid` (the text drawn,
// after OnGetText, formats and the grid's own drawing).
std::string cellShown(DBGrid& grid, const std::string& address, const std::string& target) {
  const auto [row, column] = cellAt(grid, address, target);
  // A text drawn again over the same place replaces what was there.
  std::vector<std::pair<Rect, std::string>> texts;
  // Operations are taken in drawing order and those that are not text are skipped.
  for (const DrawOp& op : grid.paintCell(row, column)) {
    if (op.kind != DrawOp::Kind::Text) continue;
    // Only an identical rectangle counts as the same place; a text that merely overlaps another is
    // kept as a separate piece.
    auto same = std::find_if(texts.begin(), texts.end(), [&op](const auto& t) { return t.first == op.rect; });
    if (same != texts.end())
      same->second = op.text;
    else
      texts.push_back({op.rect, op.text});
  }
  std::string text;
  // Pieces join in the order their places were first drawn, with no separator: "12" and "kg" in
  // two rectangles give "12kg".
  for (const auto& t : texts) text += t.second;
  return text;
}

// The folder the screen keeps its files in.
std::string screenDataFolder(const std::string& given) {
  // The first source with a value wins, and a variable set to an empty text counts as unset. The
  // folder given and PLAPARAM_DATA_DIR are used as they are, while the other two get a subfolder:
  // with only HOME=/home/u the result is /home/u/.local/share/plaparam.
  if (!given.empty()) return given;
  if (const char* d = std::getenv("PLAPARAM_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/plaparam";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/plaparam";
  return ".";
}

}  // namespace

// Picks the check by the first words, which are compared without regard to case, and leaves the
// longer forms to the expect... methods. The "X = value" form is tested last; its target must
// contain a dot, so it cannot be mistaken for a keyword.
void ScenarioRunner::doExpect(const Step& s) {
  const auto& a = s.args;
  const std::string kind = lower(a[0]);
  const auto& errors = env_.services->errors().errors;
  if (kind == "error" && a.size() == 2) {
    // The last error is the one checked; any shown before it went unchecked.
    const std::size_t seen = errorsSeen_;
    // The marker moves before any check can fail, so errors dealt with here are not counted again
    // by the next expectation.
    errorsSeen_ = errors.size();
    errorLine_ = 0;
    if (errors.size() == seen) stepFailed("esperado o erro \"" + a[1] + "\", nenhum erro mostrado");
    // With 2 errors seen and 5 in the list, entries 2 and 3 are reported through fail, which lets
    // the loop go on, and entry 4 is compared below. Writing i + 1 keeps the unsigned arithmetic
    // from wrapping.
    for (std::size_t i = seen; i + 1 < errors.size(); ++i) fail(s.line, "erro não esperado: \"" + errors[i] + "\"");
    if (errors.back() != a[1]) stepFailed("esperado o erro \"" + a[1] + "\", mostrado \"" + errors.back() + "\"");
  } else if (kind == "no" && a.size() == 2 && lower(a[1]) == "error") {
    const std::size_t seen = errorsSeen_;
    // These errors count as seen even when the step fails, so one error does not break every later
    // expectation too.
    errorsSeen_ = errors.size();
    errorLine_ = 0;
    if (errors.size() > seen) stepFailed("nenhum erro esperado, mostrado \"" + errors.back() + "\"");
  } else if (kind == "called" || (kind == "not" && a.size() >= 3 && lower(a[1]) == "called")) {
    expectCalled(s);
  } else if ((kind == "row" && a.size() == 2) || (kind == "no" && a.size() == 3 && lower(a[1]) == "row")) {
    // The last argument is the query itself, run as written; only the number of rows matters, not
    // their contents.
    const db::ResultSet rs = database().query(a.back());
    if (kind == "row" && rs.rows.empty()) stepFailed("nenhuma linha para: " + a.back());
    if (kind == "no" && !rs.rows.empty()) stepFailed(std::to_string(rs.rows.size()) + " linha(s) para: " + a.back());
  } else if (kind == "busy") {
    expectBusy(s);
  } else if (kind == "file" || (kind == "no" && a.size() == 3 && lower(a[1]) == "file")) {
    expectFile(s);
  } else if (kind == "dialog" && a.size() == 2) {
    // Only the latest message is compared. Unlike the errors, nothing is marked as seen, so two
    // expectations in a row can match the same message.
    const auto& asked = env_.services->messages().asked;
    if (asked.empty()) stepFailed("esperada a mensagem \"" + a[1] + "\", nenhuma mostrada");
    if (asked.back().text != a[1])
      stepFailed("esperada a mensagem \"" + a[1] + "\", mostrada \"" + asked.back().text + "\"");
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
  // Index of the method name. The caller has checked that the negated form has at least three
  // words, but a bare "called" arrives here and is refused.
  std::size_t at = negated ? 2 : 1;
  if (at >= a.size()) stepFailed("use: expect [not] called MÉTODO [N times] [with ARGUMENTOS...]");
  const std::string& method = a[at++];
  // -1 stands for no count given, which means at least one call.
  int times = -1;
  // The negated form takes no count, so "not called M 2 times" stops at the demand for 'with'
  // below.
  if (!negated && at < a.size() && lower(a[at]) != "with") {
    times = toInt(a[at++]);
    if (at >= a.size() || (lower(a[at]) != "times" && lower(a[at]) != "time")) stepFailed("use: N times");
    ++at;
  }
  std::vector<std::pair<std::string, bool>> wanted;  // text, any
  if (at < a.size()) {
    if (lower(a[at]) != "with" || s.quoted[at]) stepFailed("esperado 'with' antes dos argumentos");
    // Quoting tells the wildcard from a real argument: a bare _ takes any value, a quoted "_" only
    // that text.
    for (++at; at < a.size(); ++at) wanted.push_back({a[at], !s.quoted[at] && a[at] == "_"});
  }
  // Has to come before the count, which reads calls_.
  harvestCalls();
  auto matches = [&](const Call& c) {
    // Arguments beyond the wanted ones are ignored: with "1" matches a call made with "1" and "2".
    // The size test also keeps the index below in range.
    if (!sameName(c.method, method) || c.arguments.size() < wanted.size()) return false;
    for (std::size_t i = 0; i < wanted.size(); ++i)
      if (!wanted[i].second && c.arguments[i] != wanted[i].first) return false;
    return true;
  };
  const auto count = std::count_if(calls_.begin(), calls_.end(), matches);
  std::string with;
  for (const auto& [text, any] : wanted) with += any ? " _" : " \"" + text + "\"";
  const std::string what = method + (with.empty() ? "" : " com" + with);
  // Only calls that match the arguments count against the step; the same method called with others
  // is accepted.
  if (negated && count > 0) stepFailed("o servidor foi chamado com " + what);
  if (negated) return;
  // An explicit 0 passes when there were no matching calls, just as the negated form does.
  if ((times < 0 && count > 0) || count == times) return;
  // The method's own calls with their arguments; without any, every call.
  std::string made;
  for (const Call& c : calls_) {
    if (!sameName(c.method, method)) continue;
    std::string args;
    for (const std::string& x : c.arguments) args += (args.empty() ? "\"" : ", \"") + x + "\"";
    made += (made.empty() ? "" : ", ") + c.method + "(" + args + ")";
  }
  // Names alone here, to show which methods were called instead.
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
  // The word must be unquoted; a quoted "hidden" is looked up as a text of the indicator.
  if (a.size() == 2 && !s.quoted[1] && lower(a[1]) == "hidden") {
    if (busy.visible) stepFailed("o indicador de espera está visível: \"" + busy.log.back() + "\"");
    return;
  }
  if (a.size() < 2 || a.size() > 3 || !s.quoted.back())
    stepFailed("use: expect busy [TIPO] \"TEXTO\" | expect busy hidden");
  // Turned back into decimal text because the log keeps the kind as text; empty means any kind.
  const std::string kind = a.size() == 3 ? std::to_string(toInt(a[1])) : std::string();
  std::string shown;
  // The min keeps the start inside the log should it be shorter than the marker: a marker of 5
  // with 2 entries starts at 2 and finds nothing.
  for (std::size_t i = std::min(busySeen_, busy.log.size()); i < busy.log.size(); ++i) {
    const std::string& entry = busy.log[i];  // "show:KIND:TEXT", "hide"
    if (entry.rfind("show:", 0) != 0) continue;
    // The search starts after "show:" and stops at the next colon, so the text may hold colons
    // itself: "show:2:Lendo: 50" gives kind "2" and text "Lendo: 50".
    const auto colon = entry.find(':', 5);
    const std::string entryKind = entry.substr(5, colon == std::string::npos ? std::string::npos : colon - 5);
    const std::string text = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
    if (text == a.back() && (kind.empty() || kind == entryKind)) return;
    // Gathers what was shown, with its kind, for the failure message.
    shown += (shown.empty() ? "\"" : ", \"") + text + "\" (" + entryKind + ")";
  }
  stepFailed("esperado o indicador de espera \"" + a.back() + "\"" + (kind.empty() ? "" : " (" + kind + ")") +
             ", mostrado" + (shown.empty() ? ": nenhum" : "s: " + shown));
}

// expect file "NAME" contains "TEXT" / expect no file "NAME": a file of the
// screen's data folder (or at an absolute path).
void ScenarioRunner::expectFile(const Step& s) {
  const auto& a = s.args;
  const bool absent = lower(a[0]) == "no";
  if (!absent && (a.size() != 4 || lower(a[2]) != "contains"))
    stepFailed("use: expect file \"NOME\" contains \"TEXTO\" | expect no file \"NOME\"");
  const std::string& name = absent ? a[2] : a[1];
  // A name starting with "/" is used as it is; any other, subfolders included, is taken under the
  // data folder.
  const std::filesystem::path path = name.rfind('/', 0) == 0
                                         ? std::filesystem::path(name)
                                         : std::filesystem::path(screenDataFolder(env_.dataFolder)) / name;
  // Binary mode compares the bytes as written, with no change of line ends.
  std::ifstream in(path, std::ios::binary);
  if (absent) {
    // Presence is judged by whether the file opens for reading.
    if (in) stepFailed("o arquivo existe: " + path.string());
    return;
  }
  if (!in) stepFailed("arquivo não encontrado: " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  if (text.str().find(a[3]) == std::string::npos)
    stepFailed("o arquivo " + path.string() + " não contém \"" + a[3] + "\"");
}

// Reads the property as text in up to three stages (by the component's type, as a grid cell,
// through the registered getters), then compares it with the wanted text. Each stage sets known
// when it has an answer.
void ScenarioRunner::expectProperty(const Step& s) {
  const std::string& target = s.args[0];
  const std::string& wanted = s.args[2];
  const auto dot = target.find('.');  // names have no dots; properties may (Font.Style)
  if (dot == std::string::npos) stepFailed("use COMPONENTE.Propriedade = valor");
  Component& c = find(target.substr(0, dot));
  const std::string property = target.substr(dot + 1);
  // The lower-case copy serves the comparisons here; field lookup and the registered getters
  // receive the name as the scenario wrote it.
  const std::string p = lower(property);
  std::string actual;
  // Turning false is not yet a failure: the later stages still get their try.
  bool known = true;
  if (auto* ds = dynamic_cast<DataSetComponent*>(&c)) {
    // State and RecordCount are tested before the fields, so a field with either name is not
    // reached this way.
    ClientDataSet& set = ds->dataSet();
    if (p == "state")
      actual = dataSetStateName(set.state());
    else if (p == "recordcount")
      actual = std::to_string(set.recordCount());
    else if (Field* f = set.findField(property))
      actual = f->asString();
    else
      known = false;
  } else if (auto* item = dynamic_cast<MenuItem*>(&c)) {
    if (p == "caption")
      actual = item->caption();
    else if (p == "checked")
      actual = item->checked() ? "True" : "False";
    else if (p == "enabled")
      actual = item->enabled() ? "True" : "False";
    else if (p == "visible")
      actual = item->visible() ? "True" : "False";
    else
      known = false;
  } else if (auto* ctl = dynamic_cast<Control*>(&c)) {
    if (p == "text" || p == "caption")
      actual = ctl->text();
    else if (p == "enabled")
      actual = ctl->enabled() ? "True" : "False";
    else if (p == "visible")
      actual = ctl->visible() ? "True" : "False";
    else if (p == "focused")
      actual = ctl->focused() ? "True" : "False";
    else if (p == "color")
      actual = colorName(ctl->color());
    else if (p.rfind("checked[", 0) == 0 && p.back() == ']') {
      auto* list = dynamic_cast<CheckListBox*>(ctl);
      // Cuts out what lies between the brackets: "checked[12]" has 11 characters, so 2 are taken
      // from position 8, giving "12".
      const int index = toInt(p.substr(8, p.size() - 9));
      // The range is checked before the list is asked for the item.
      if (list && (index < 0 || index >= list->count())) stepFailed("item fora da lista: " + target);
      if (list)
        actual = list->checked(index) ? "True" : "False";
      else
        known = false;
    } else if (p == "checked") {
      if (auto* cb = dynamic_cast<CheckBox*>(ctl))
        actual = cb->checked() ? "True" : "False";
      else if (auto* rb = dynamic_cast<RadioButton*>(ctl))
        actual = rb->checked() ? "True" : "False";
      else
        known = false;
    } else if (p == "itemindex") {
      if (auto* cb = dynamic_cast<ComboBox*>(ctl))
        actual = std::to_string(cb->itemIndex());
      else if (auto* rg = dynamic_cast<RadioGroup*>(ctl))
        actual = std::to_string(rg->itemIndex());
      else if (auto* cl = dynamic_cast<CheckListBox*>(ctl))
        actual = std::to_string(cl->itemIndex());
      else
        known = false;
    } else if (p == "activepage") {
      auto* pc = dynamic_cast<PageControl*>(ctl);
      if (pc && pc->activePage())
        actual = pc->activePage()->name();
      else
        known = !!pc;
    } else {
      known = false;
    }
  } else {
    known = false;
  }
  // Tested outside the chain above, whose answer it replaces. In "Cells[2,0]" the 3 characters
  // from position 6 are the address "2,0".
  if (auto* grid = dynamic_cast<DBGrid*>(&c); grid && p.rfind("cells[", 0) == 0 && p.back() == ']') {
    actual = cellShown(*grid, property.substr(6, property.size() - 7), target);
    known = true;
  }
  if (auto* grid = dynamic_cast<DBGrid*>(&c); grid && p.rfind("highlighted[", 0) == 0 && p.back() == ']') {
    // The prefix has 12 characters and the closing bracket is one more, hence the 13.
    const auto [row, column] = cellAt(*grid, property.substr(12, property.size() - 13), target);
    actual = grid->cellHighlighted(row, column) ? "True" : "False";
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
    // State names compare without regard to case.
    if (lower(actual) == lower(wanted)) return;
  } else if (p == "color") {
    // Both sides have to be recognised as colours; the texts themselves are not compared.
    auto want = colorFromName(wanted);
    auto have = colorFromName(actual);
    if (want && have && *want == *have) return;
  } else if (actual == wanted) {
    // Other values must match exactly, case and spaces included.
    return;
  } else if ((actual == "True" || actual == "False") && (lower(wanted) == "true" || lower(wanted) == "false") &&
             lower(actual) == lower(wanted)) {
    // Only the boolean words are excused from case, so "true" matches "True".
    return;
  }
  stepFailed(target + ": esperado \"" + wanted + "\", obtido \"" + actual + "\"");
}

}  // namespace pp::script
