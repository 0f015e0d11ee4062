// ExpParam: copies the chosen parameter groups of one branch to every other
// branch ("T") or to a list of branches, in one transaction: every
// destination receives them or none does.
#include <algorithm>

#include "core/errors.h"
#include "default_branch.h"
#include "destination_set.h"
#include "exp_param.h"
#include "methods.h"
#include "previews.h"
#include "record_copy.h"
#include "server/history/batch.h"
#include "server/param_pla.h"

namespace pp::server::rules {
namespace {

// Longer destination texts are refused before anything is read.
constexpr std::size_t kMaxDestinationText = 64 * 1024;

std::vector<const ExportGroup*> chosenGroups(const DataPacket& flags) {
  if (flags.rows.size() != 1) throw Error("Os parâmetros a exportar devem vir numa linha.");
  std::vector<const ExportGroup*> out;
  const Row& row = flags.rows[0];
  for (const ExportGroup& g : exportGroups()) {
    const int i = flags.fieldIndex(g.flag);
    if (i >= 0 && static_cast<std::size_t>(i) < row.size() &&
        trimUpper(row[static_cast<std::size_t>(i)].toString()) == "S")
      out.push_back(&g);
  }
  if (out.empty()) throw Error("Parâmetros devem ser informados.");
  return out;
}

bool hasRecord(db::Connection& c, const std::string& branch) {
  return !c.query("SELECT 1 AS X FROM PARAMPLANEJA WHERE CDFILIAL = :B", {{"B", branch}}).empty();
}

template <class T>
void append(std::vector<T>& to, std::vector<T> from) {
  for (T& x : from) to.push_back(std::move(x));
}

// A destination that is the default branch of others passes what it
// received on to them, as its own save would. Answers every branch updated:
// the destinations and those dependents, in code order.
std::vector<std::string> withDependents(db::Connection& c, const std::vector<const ExportGroup*>& groups) {
  std::vector<std::string> updated = destinationCodes(c);
  const auto copies = [&](auto member) {
    return std::any_of(groups.begin(), groups.end(), [&](const ExportGroup* g) { return !(g->*member).empty(); });
  };
  std::vector<std::pair<std::string, std::string>> cascades;  // default branch, table
  for (const auto& [table, copied] : {std::pair{kParamPlaneja, copies(&ExportGroup::record)},
                                      std::pair{kParamFilial, copies(&ExportGroup::branchColumns)}})
    if (copied)
      for (const std::string& b : defaultBranchesAmongDestinations(c, table)) cascades.emplace_back(b, table);
  for (const auto& [branch, table] : cascades)
    for (const std::string& d : copyToDependents(c, branch, table)) updated.push_back(d);
  std::sort(updated.begin(), updated.end());
  updated.erase(std::unique(updated.begin(), updated.end()), updated.end());
  return updated;
}

// A destination whose default branch maintains a table the export writes
// keeps that table as its default branch holds it: the export reaches it
// only through its default branch, when that is the source or a destination
// (the copy below passes the values on). Another one named in a list is
// refused; with "T" it is left out, and so missing from the branches
// answered as updated.
void keepMaintainedDestinations(db::Connection& c, const std::vector<const ExportGroup*>& groups,
                                const std::string& source, bool all) {
  std::vector<std::string> tables;
  if (std::any_of(groups.begin(), groups.end(), [](const ExportGroup* g) { return !g->record.empty(); }))
    tables.push_back(kParamPlaneja);
  if (std::any_of(groups.begin(), groups.end(), [](const ExportGroup* g) { return !g->branchColumns.empty(); }))
    tables.push_back(kParamFilial);
  for (const std::string& table : tables) {
    const db::ResultSet blocked = c.query(
        std::string("SELECT D.CDFILIAL FROM ") + kDestinations +
            " D JOIN FILIAL F ON F.CDFILIAL = D.CDFILIAL JOIN FILIPARAMPADR X ON X.CDFILIAL = D.CDFILIAL "
            "AND X.NMTABPARAMFILI = :T WHERE F.CDFILIPADR <> F.CDFILIAL AND F.CDFILIPADR <> :S AND F.CDFILIPADR NOT IN "
            "(SELECT CDFILIAL FROM " +
            kDestinations + ") ORDER BY D.CDFILIAL",
        {{"T", table}, {"S", source}});
    for (const Row& r : blocked.rows) {
      const std::string branch = r[0].toString();
      if (!all) throw Error(maintainedRefusal(c, branch, {table}));
      c.execute(std::string("DELETE FROM ") + kDestinations + " WHERE CDFILIAL = :B", {{"B", branch}});
    }
  }
}

}  // namespace

std::vector<Statement> exportStatements(const std::vector<const ExportGroup*>& groups, const std::string& source) {
  std::vector<std::string> record, branch, services, lists;
  for (const ExportGroup* g : groups) {
    append(record, g->record);
    append(branch, g->branchColumns);
    append(services, g->serviceFlags);
    append(lists, g->lists);
  }
  std::vector<Statement> out;
  // A destination without a record gets one with the record's usual constant.
  if (!record.empty())
    append(out, copyRecordColumns("PARAMPLANEJA", copiedColumns(record), source, {{"CDPARPLANEJA", "1"}}));
  // A source without its row shows these settings empty: so they arrive.
  if (!branch.empty())
    append(out, copyRecordColumns("PARAMFILIAL", copiedColumns(branch), source, {}, WithoutSourceRow::Empties));
  if (!services.empty()) out.push_back(copyServiceFlags(services, source));
  for (const std::string& t : lists)
    for (Statement& s : replaceBranchRows(t, source)) out.push_back(std::move(s));
  return out;
}

void chooseDestinations(db::Connection& c, const std::string& source, const std::string& text) {
  resetDestinations(c);
  if (trimUpper(text) == "T") {
    run(c, {allOtherBranches(source)});
  } else {
    if (text.size() > kMaxDestinationText) throw Error("A lista de filiais de destino é longa demais.");
    std::vector<std::string> codes;
    for (const std::string& code : parseBranchList(text)) {
      if (utf8Length(code) > 4) throw Error("A filial de destino " + utf8Truncate(code, 20) + " não está cadastrada.");
      if (code != source) codes.push_back(code);
    }
    addListedBranches(c, codes);
    const std::string refused = refusedDestination(c);
    if (!refused.empty()) throw Error(refused);
  }
  destinationsChosen(c);
  if (destinationCodes(c).empty()) throw Error("Filial de destino deve ser informada.");
}

std::vector<const ExportGroup*> exportedGroups(const DataPacket& flags) { return chosenGroups(flags); }

void checkExportSource(db::Connection& c, const std::vector<const ExportGroup*>& groups, const std::string& source) {
  if (source.empty() || !branchExists(c, source))
    throw Error("A filial de origem " + utf8Truncate(source, 20) + " não está cadastrada.");
  const bool copiesRecord =
      std::any_of(groups.begin(), groups.end(), [](const ExportGroup* g) { return !g->record.empty(); });
  if (copiesRecord && !hasRecord(c, source))
    throw Error("A filial de origem " + source + " não tem parâmetros de planejamento cadastrados.");
}

void chooseExportDestinations(db::Connection& c, const std::vector<const ExportGroup*>& groups,
                              const std::string& source, const std::string& destinations) {
  chooseDestinations(c, source, destinations);
  keepMaintainedDestinations(c, groups, source, trimUpper(destinations) == "T");
}

std::vector<std::string> runExport(db::Connection& c, const std::vector<const ExportGroup*>& groups,
                                   const std::string& source, const std::string& destinations) {
  chooseExportDestinations(c, groups, source, destinations);
  // In code order, as a default branch's copy locks its dependents.
  lockDestinations(c);
  run(c, exportStatements(groups, source));
  return withDependents(c, groups);
}

void addExpParam(Registry& r) {
  // Arguments: the one-row packet of group flags, the source branch, the
  // destinations by reference ("T" or a list of codes; answered with the
  // branches updated), the interface language (the texts here are
  // Portuguese in every language) and, optionally, the fingerprint of the
  // preview the user confirmed: the export then runs only while it would
  // still do exactly what the preview showed.
  addOnce(
      r, kParamPla, "ExpParam",
      {arg(ArgType::Packet), arg(ArgType::Text), refArg(ArgType::Text), arg(ArgType::Text), optionalArg(ArgType::Text)},
      [](CallContext& c, V& a) {
        try {
          const std::vector<const ExportGroup*> groups = chosenGroups(*a[0].asPacket());
          const std::string source = branchCode(a[1].asText());
          checkExportSource(c.db, groups, source);
          db::Connection::Transaction tx(c.db);
          const std::string& shown = a[4].asText();
          if (!shown.empty() && exportFingerprint(c.db, groups, source, a[2].asText()) != shown)
            throw Error(kStalePreview);
          history::Batch batch(c.db, source);
          const std::vector<std::string> updated = runExport(c.db, groups, source, a[2].asText());
          batch.finish();
          tx.commit();
          a[2] = Variant(joinCodes(updated));
        } catch (const Error& e) {
          return Variant(std::string(e.what()));
        } catch (const db::DbError& e) {
          logFailure("ExpParam " + a[1].asText() + ": " + e.what());
          return Variant(std::string("Não foi possível exportar os parâmetros. Nenhuma filial foi alterada."));
        }
        return Variant(std::string());
      });
}

}  // namespace pp::server::rules
