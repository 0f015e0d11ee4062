#pragma once
// The parts of ExpParam that the benchmarks run alone.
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

}  // namespace pp::server::rules
