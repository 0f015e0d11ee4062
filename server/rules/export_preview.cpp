// PreviewExpParam: what ExpParam would change, from the export's own code
// run in a dry run.
#include <algorithm>

#include "core/errors.h"
#include "default_branch.h"
#include "destination_set.h"
#include "exp_param.h"
#include "methods.h"
#include "previews.h"
#include "server/param_pla.h"

namespace pp::server::rules {
namespace {

template <class Member>
bool copiesAny(const std::vector<const ExportGroup*>& groups, Member member) {
  return std::any_of(groups.begin(), groups.end(), [&](const ExportGroup* g) { return !(g->*member).empty(); });
}

// Every table the groups write, the copies to dependents included.
std::vector<std::string> writtenTables(const std::vector<const ExportGroup*>& groups) {
  bool record = false, branch = false, services = false;
  std::vector<std::string> lists;
  for (const ExportGroup* g : groups) {
    record = record || !g->record.empty();
    branch = branch || !g->branchColumns.empty();
    services = services || !g->serviceFlags.empty();
    lists.insert(lists.end(), g->lists.begin(), g->lists.end());
  }
  std::vector<std::string> out;
  if (record) out.push_back(kParamPlaneja);
  if (branch) out.push_back(kParamFilial);
  if (services) out.push_back("SERVICO");
  out.insert(out.end(), lists.begin(), lists.end());
  return out;
}

// A flag set for a group the export does not know would be ignored by the
// export; the preview says so instead.
void refuseUnknownGroups(const DataPacket& flags) {
  if (flags.rows.size() != 1) return;
  for (std::size_t i = 0; i < flags.fields.size() && i < flags.rows[0].size(); ++i) {
    if (trimUpper(flags.rows[0][i].toString()) != "S") continue;
    bool known = false;
    for (const ExportGroup& g : exportGroups()) known = known || trimUpper(flags.fields[i].name) == g.flag;
    if (!known) throw Error("Grupo de parâmetros desconhecido: " + utf8Truncate(flags.fields[i].name, 40) + ".");
  }
}

}  // namespace

std::string exportFingerprint(db::Connection& c, const std::vector<const ExportGroup*>& groups,
                              const std::string& source, const std::string& destinations) {
  chooseExportDestinations(c, groups, source, destinations);
  std::vector<std::string> scope = destinationCodes(c);
  // Destinations that are default branches pass what they receive on.
  for (const auto& [table, copied] : {std::pair{kParamPlaneja, copiesAny(groups, &ExportGroup::record)},
                                      std::pair{kParamFilial, copiesAny(groups, &ExportGroup::branchColumns)}})
    if (copied)
      for (const std::string& b : defaultBranchesAmongDestinations(c, table)) {
        const Statement dependents = dependentBranchesQuery(b, table);
        for (const Row& r : c.query(dependents.sql, dependents.params).rows) scope.push_back(r[0].toString());
      }
  scope.push_back(source);
  return scopeFingerprint(c, writtenTables(groups), std::move(scope));
}

Preview exportPreview(db::Connection& c, const std::vector<const ExportGroup*>& groups, const std::string& source,
                      const std::string& destinations) {
  Preview p;
  p.fingerprint = exportFingerprint(c, groups, source, destinations);
  DryRun dry(c, writtenTables(groups));
  p.updated = runExport(c, groups, source, destinations);
  p.result = dry.differences();
  return p;
}

void addExportPreview(Registry& r) {
  // Arguments as ExpParam's (the destinations by value), then the first
  // change of the page and how many, and optionally the one branch whose
  // changes are paged: answers previewAnswer's array.
  addOnce(r, kParamPla, "PreviewExpParam",
          {arg(ArgType::Packet), arg(ArgType::Text), arg(ArgType::Text), arg(ArgType::Text), arg(ArgType::Integer),
           arg(ArgType::Integer), optionalArg(ArgType::Text)},
          [](CallContext& c, V& a) {
            try {
              checkPreviewFilter(a[6]);
              refuseUnknownGroups(*a[0].asPacket());
              const std::vector<const ExportGroup*> groups = exportedGroups(*a[0].asPacket());
              const std::string source = branchCode(a[1].asText());
              checkExportSource(c.db, groups, source);
              // Rolled back: the preview keeps nothing.
              db::Connection::Transaction tx(c.db);
              return previewAnswer(exportPreview(c.db, groups, source, a[2].asText()), a[4], a[5], a[6]);
            } catch (const Error& e) {
              return previewRefusal(e.what());
            } catch (const db::DbError& e) {
              logFailure("PreviewExpParam " + a[1].asText() + ": " + e.what());
              return previewRefusal("Não foi possível visualizar a exportação.");
            }
          });
}

}  // namespace pp::server::rules
