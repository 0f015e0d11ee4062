// GetQtFiliaisCopia: how many branches a save of a branch's planning
// parameters copies them to. The chain is followed with the copy's own step
// (directDependents), so the count leaves out what the copy leaves out:
// rescinded branches, branches that take nothing from their default branch,
// the source itself when a chain comes back to it.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "core/errors.h"
#include "core/packet.h"
#include "default_branch.h"
#include "destination_set.h"
#include "methods.h"
#include "server/param_pla.h"

namespace pp::server::rules {
namespace {

// Default branches asked about in one query: well below every backend's
// limit of bound parameters.
constexpr std::size_t kParentsPerQuery = 500;
// A step reads every dependent of its branches.
constexpr std::size_t kNoLimit = std::numeric_limits<std::int32_t>::max();

std::string registeredBranch(db::Connection& c, const std::string& text) {
  const std::string code = branchCode(text);
  if (code.empty()) throw Error("Filial deve ser informada.");
  if (utf8Length(code) > 4 || !branchExists(c, code))
    throw Error("A filial " + utf8Truncate(code, 20) + " não está cadastrada.");
  return code;
}

// Each branch is asked about once, so the work grows with the branches
// reached, whatever the shape of the chain.
std::size_t copyReach(db::Connection& c, const std::string& source) {
  std::set<std::string> reached;
  std::vector<std::string> step{source};
  while (!step.empty()) {
    std::vector<std::string> next;
    for (std::size_t first = 0; first < step.size(); first += kParentsPerQuery) {
      const auto from = step.begin() + static_cast<std::ptrdiff_t>(first);
      const std::vector<std::string> parents(
          from, from + static_cast<std::ptrdiff_t>(std::min(kParentsPerQuery, step.size() - first)));
      const Statement st = directDependents(parents, source, kParamPlaneja, kNoLimit);
      for (const Row& r : c.query(st.sql, st.params).rows)
        if (reached.insert(r[0].toString()).second) next.push_back(r[0].toString());
    }
    step = std::move(next);
  }
  return reached.size();
}

}  // namespace

void addCopyReach(Registry& r) {
  // Argument: the branch. Answers the number of branches its save copies to
  // (0 when it is the default branch of none).
  addOnce(r, kParamPla, "GetQtFiliaisCopia", {arg(ArgType::Text)}, [](CallContext& c, V& a) {
    const std::string branch = registeredBranch(c.db, a[0].asText());
    return Variant(static_cast<std::int64_t>(copyReach(c.db, branch)));
  });
}

}  // namespace pp::server::rules
