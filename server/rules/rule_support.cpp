#include <algorithm>
#include <cctype>

#include "rule_support.h"
#include "server/rpc_service.h"

namespace pp::server::rules {

void addOnce(Registry& r, const char* object, const char* name, std::vector<ArgDecl> args, Handler run) {
  if (r.find(std::string(object) + "." + name)) return;
  r.add(object, name, std::move(args), std::move(run));
}

std::string trim(const std::string& text) {
  const auto blank = [](unsigned char ch) { return std::isspace(ch) != 0; };
  const auto begin = std::find_if_not(text.begin(), text.end(), blank);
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
  if (digits && code.size() < 4) code.insert(0, 4 - code.size(), '0');
  return code;
}

std::vector<std::string> splitList(const std::string& text, std::string (*normalise)(const std::string&)) {
  std::vector<std::string> items;
  std::string current;
  auto flush = [&] {
    const std::string item = normalise(current);
    current.clear();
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

void run(db::Connection& c, const std::vector<Statement>& statements) {
  for (const Statement& s : statements) c.execute(s.sql, s.params);
}

bool branchExists(db::Connection& c, const std::string& branch) {
  return !c.query("SELECT 1 AS X FROM FILIAL WHERE CDFILIAL = :B", {{"B", branch}}).empty();
}

void logFailure(const std::string& line) {
  static const Log log = stderrLog();
  log(line);
}

}  // namespace pp::server::rules
