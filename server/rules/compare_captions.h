#pragma once
// The captions and display formats of the comparison's columns, read from
// the planning screen's own form resource, so that a column is titled as
// the page "Filial" shows its field.
#include <string>

namespace pp::server::rules {

struct ShownField {
  std::string caption;  // the field's key when the form shows it nowhere
  std::string format;   // display format of a number; empty otherwise
};

// The field (a column of the branch record, a service flag or a per-branch
// table) as the screen shows it.
ShownField shownField(const std::string& key);

}  // namespace pp::server::rules
