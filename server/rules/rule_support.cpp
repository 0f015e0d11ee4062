/*
 * Gives the rules their common ground: text becomes codes in stored form, and lists of Statement
 * are executed. parseBranchList puts each item through branchCode, so two spellings of one branch
 * compare equal. run() chooses once for the whole list between the plain SQL and the history's own
 * version of it.
 */
#include <algorithm>
#include <cctype>

#include "rule_support.h"
#include "server/history/batch.h"
#include "server/history/recording.h"
#include "server/rpc_service.h"

namespace pp::server::rules {

void addOnce(Registry& r, const char* object, const char* name, std::vector<ArgDecl> args, Handler run) {
  if (r.find(std::string(object) + "." + name)) return;
  r.add(object, name, std::move(args), std::move(run));
}

std::string trim(const std::string& text) {
  const auto blank = [](unsigned char ch) { return std::isspace(ch) != 0; };
  const auto begin = std::find_if_not(text.begin(), text.end(), blank);
  // The backward search stops at begin, so text of blanks alone gives an empty string.
  const auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), blank).base();
  return std::string(begin, end);
}

std::string trimUpper(const std::string& text) {
  std::string out = trim(text);
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

std::string branchCode(const std::string& text) {
  std::string code = trimUpper(text);
  const bool digits =
      !code.empty() && std::all_of(code.begin(), code.end(), [](unsigned char ch) { return std::isdigit(ch); });
  // "7" becomes "0007"; "A1", "12345" and empty text are left as they are.
  if (digits && code.size() < 4) code.insert(0, 4 - code.size(), '0');
  return code;
}

std::vector<std::string> splitList(const std::string& text, std::string (*normalise)(const std::string&)) {
  std::vector<std::string> items;
  std::string current;
  auto flush = [&] {
    const std::string item = normalise(current);
    current.clear();
    // Compared after normalising, so "2,0002" read as branches gives one item; the empty item
    // between two separators is dropped.
    if (!item.empty() && std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
  };
  for (char ch : text) {
    if (ch == ',' || ch == ';' || std::isspace(static_cast<unsigned char>(ch))) {
      flush();
    } else if (ch != '\'' && ch != '"') {
      current += ch;
    }
  }
  flush();
  return items;
}

std::vector<std::string> parseBranchList(const std::string& text) { return splitList(text, branchCode); }

std::string joinCodes(const std::vector<std::string>& codes) {
  std::string out;
  for (const std::string& c : codes) out += (out.empty() ? "" : ",") + c;
  return out;
}

// Opens no transaction: if a statement fails, undoing the ones before it is up to the caller.
void run(db::Connection& c, const std::vector<Statement>& statements) {
  const std::int64_t batch = history::recordingBatch(c);
  std::vector<std::vector<std::string>> recorded;
  if (batch)
    for (const Statement& s : statements) {
      std::vector<std::string> r = s.recorded ? s.recorded(c.dialect()) : std::vector<std::string>();
      // A single statement without a recorded form sends the whole list to its plain SQL, since
      // holding the triggers off would lose that statement's history.
      if (r.empty()) {
        recorded.clear();
        break;
      }
      recorded.push_back(std::move(r));
    }
  if (recorded.empty()) {
    for (const Statement& s : statements) c.execute(s.sql, s.params);
    return;
  }
  history::TriggersHeld held(c, batch);
  for (std::size_t i = 0; i < statements.size(); ++i) {
    // The batch number goes into a copy, as the plain SQL has no :HLOTE marker and the caller's
    // statement must stay unchanged.
    db::Params p = statements[i].params;
    p.emplace_back("HLOTE", batch);
    for (const std::string& sql : recorded[i]) c.execute(sql, p);
  }
}

bool branchExists(db::Connection& c, const std::string& branch) {
  return !c.query("SELECT 1 AS X FROM FILIAL WHERE CDFILIAL = :B", {{"B", branch}}).empty();
}

void logFailure(const std::string& line) {
  static const Log log = stderrLog();
  log(line);
}

}  // namespace pp::server::rules
