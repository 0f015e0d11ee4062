#pragma once
// The columns of a comparison of branches: every field of the export
// groups, with the caption the planning screen shows beside it, its type
// and display format, and where its value is read.
#include <string>
#include <vector>

#include "core/packet.h"
#include "export_groups.h"

namespace pp::server::rules {

enum class ColumnSource {
  Record,       // a column of PARAMPLANEJA
  BranchTable,  // a column of PARAMFILIAL
  ServiceFlag,  // a SERVICO flag: the set of services that have it
  List,         // a per-branch table: the set of its rows
};

struct CompareColumn {
  std::string key;      // the column of the answer (a field, a flag or a table)
  std::string caption;  // as the screen shows it
  std::string group;    // the tab of page "Filial"
  FieldType type = FieldType::Text;
  int size = 0;        // characters of a text
  std::string format;  // display format of a number; empty otherwise
  ColumnSource source = ColumnSource::Record;
  bool isSet() const { return source == ColumnSource::ServiceFlag || source == ColumnSource::List; }
};

// The columns of the groups, in the order of the groups and of their fields;
// a field two tables hold is shown once, from the branch record.
std::vector<CompareColumn> compareColumns(const std::vector<const ExportGroup*>& groups);

}  // namespace pp::server::rules
