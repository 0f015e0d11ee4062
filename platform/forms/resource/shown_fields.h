#pragma once
// How a form shows its fields, read from its parsed resource: the caption a
// user reads at each field, the frame around it and its display format. One
// reader for every window that names a field as the form does.
#include <map>
#include <string>

#include "forms/resource/resource_value.h"

namespace pp::resource {

struct ShownField {
  std::string caption;  // empty when the form shows the field nowhere
  std::string frame;    // caption of the group box, radio group or tab around it
  std::string format;   // display format of its field object; empty when none
  std::string list;     // for a grid column: the caption of the tab or box around the grid
};

// Field name (as the form spells it) -> how the form shows it. A field's
// caption is its control's own caption, else the label naming the control
// (FocusControl), else the label on its line to its left, else its frame;
// a grid column's is its title; a field object's its DisplayLabel.
// `unboundControls` names, for the fields the form shows in controls bound
// to no field (combo boxes filled in code, colour panels), the control that
// shows each.
std::map<std::string, ShownField> shownFields(const Object& form,
                                              const std::map<std::string, std::string>& unboundControls);

}  // namespace pp::resource
