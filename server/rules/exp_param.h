#pragma once
// The parts of ExpParam that its preview and the benchmarks run alone.
#include <string>
#include <vector>

#include "export_groups.h"
#include "rule_support.h"

namespace pp::server::rules {

// Fills the destination set from the destination text ("T" or a list);
// throws pp::Error with the refusal (unknown or rescinded destinations,
// none at all). Runs inside the caller's transaction.
void chooseDestinations(db::Connection& c, const std::string& source, const std::string& text);

// The statements of an export to the destination set already filled: one
// per table for all destinations (two for a list that is replaced).
std::vector<Statement> exportStatements(const std::vector<const ExportGroup*>& groups, const std::string& source);

// The groups whose flags are "S" in the one-row packet; throws pp::Error
// when the packet is not one row or names none.
std::vector<const ExportGroup*> exportedGroups(const DataPacket& flags);

// Throws pp::Error when the source is not a branch, or lacks the record the
// groups copy.
void checkExportSource(db::Connection& c, const std::vector<const ExportGroup*>& groups, const std::string& source);

// The destination set of an export: chosen from the text, without the
// branches whose default branch maintains what the groups write.
void chooseExportDestinations(db::Connection& c, const std::vector<const ExportGroup*>& groups,
                              const std::string& source, const std::string& destinations);
// The whole export inside the caller's transaction: destinations chosen and
// locked, the groups copied, and passed on by destinations that are default
// branches. Answers every branch updated, in code order.
std::vector<std::string> runExport(db::Connection& c, const std::vector<const ExportGroup*>& groups,
                                   const std::string& source, const std::string& destinations);

}  // namespace pp::server::rules
