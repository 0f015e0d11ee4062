/*
 * Helpers that work on a container's children, a grid's current row or the tab order, leaving the
 * real work to the controls themselves.
 */
#include "host/consiste_controls.h"

#include <stdexcept>

#include "data/field.h"
#include "forms/form.h"
#include "forms/grid/dbgrid.h"

namespace pp::Consiste {

void SetChildEnabled(WinControl& container, bool enabled) {
  // A child with the reserved tag ends up disabled whichever value is passed.
  for (Control* child : container.controls()) child->setEnabled(enabled && child->tag() != tagSempreDesabilitado);
}

int IndiceCol(const DBGrid& grid, const std::string& fieldName) { return grid.columnOf(fieldName); }

std::string GridText(const DBGrid& grid, const std::string& fieldName, bool editorText) {
  const int col = grid.columnOf(fieldName);
  if (col < 0) throw std::logic_error("a grade " + grid.name() + " não tem coluna do campo " + fieldName);
  // The editor's text counts only while it is open on this very column; otherwise the field is
  // read.
  if (editorText && grid.editorMode() && grid.selectedIndex() == col) return grid.editorText();
  const Field* field = grid.column(col).field();
  // Without a bound field or a current row the text is empty.
  return field && grid.row() >= 0 ? field->displayText() : std::string();
}

WinControl* SelectNextControl(WinControl& current, bool forward, bool checkTabStop, bool checkParent) {
  WinControl* scope = current.form();
  // A control without a parent is still searched for in its form.
  if (checkParent && current.parent()) scope = current.parent();
  if (!scope) return nullptr;
  return scope->findNextControl(&current, forward, checkTabStop, checkParent);
}

bool SelectFirstControl(WinControl& container) { return container.selectFirst(); }

}  // namespace pp::Consiste
