#pragma once
// Helpers shared by the rules: registering a method once, branch codes as
// the suite writes them, SQL statements kept as data, the log.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "db/connection.h"
#include "server/registry.h"

namespace pp::server::rules {

using V = VariantArray;

// Adds the method unless the registry already serves one of that name: the
// plain server objects win over the rules.
void addOnce(Registry& r, const char* object, const char* name, std::vector<ArgDecl> args, Handler run);

// Surrounding blanks removed; and ASCII letters in upper case.
std::string trim(const std::string& text);
std::string trimUpper(const std::string& text);

// A branch code as the suite stores it: trimmed, upper case, an all-digit
// code shorter than four characters padded with leading zeros.
std::string branchCode(const std::string& text);

// Splits a list of codes or names ("A,B", "'A';'B'", "A B"): separators
// are commas, semicolons and blanks; quotes around an item are dropped;
// each item is normalised and repeated items count once, in their order.
std::vector<std::string> splitList(const std::string& text, std::string (*normalise)(const std::string&));

// Splits a destination list ("0002,0015", "'0002';'0015'", "0002 0015"):
// separators are commas, semicolons and blanks; quotes around a code are
// dropped; repeated codes count once. Codes keep their order.
std::vector<std::string> parseBranchList(const std::string& text);
std::string joinCodes(const std::vector<std::string>& codes);  // "0002,0015"

// One SQL statement with its bound parameters and, for a set-based write
// of a recorded table, the statements that make the same write and record
// it in the history (history/recording.h; none: the triggers record it).
struct Statement {
  using Recorded = std::function<std::vector<std::string>(db::Dialect)>;
  Statement(std::string s = {}, db::Params p = {}, Recorded r = {})
      : sql(std::move(s)), params(std::move(p)), recorded(std::move(r)) {}
  std::string sql;
  db::Params params;
  Recorded recorded;
};
// Runs the statements in turn. While a batch of the history is open and
// every statement records itself, they run so, the triggers held off.
void run(db::Connection& c, const std::vector<Statement>& statements);

// True when the branch is registered.
bool branchExists(db::Connection& c, const std::string& branch);

// Reasons kept for the administrator (never shown to the user).
void logFailure(const std::string& line);

}  // namespace pp::server::rules
