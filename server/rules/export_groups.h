#pragma once
// The parameter groups of the export dialog and what each copies from the
// source branch to a destination: the branch-record fields its tab shows and
// the tab's own per-branch rows. The branch key is never copied.
#include <string>
#include <vector>

namespace pp::server::rules {

struct ExportGroup {
  const char* flag;                        // field of the GetParametros row
  const char* tab;                         // the tab of page "Filial"
  std::vector<std::string> record;         // PARAMPLANEJA columns
  std::vector<std::string> branchColumns;  // PARAMFILIAL columns
  std::vector<std::string> serviceFlags;   // SERVICO flags, service by service code
  std::vector<std::string> lists;          // per-branch tables, replaced as a whole
};

// The thirteen groups, in the order of the dialog's fields.
const std::vector<ExportGroup>& exportGroups();

}  // namespace pp::server::rules
