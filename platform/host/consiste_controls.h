#pragma once
// The host's helpers for controls and grids (unit Consiste).
#include <string>

namespace pp {
class Control;
class WinControl;
class DBGrid;
}  // namespace pp

namespace pp::Consiste {

// Tag that keeps a control disabled when its container's children are
// enabled.
constexpr long tagSempreDesabilitado = 99;

// Enables or disables the direct children of `container`; with `enabled`
// true a child with Tag 99 is disabled instead.
void SetChildEnabled(WinControl& container, bool enabled);

// Index of the grid column that shows `fieldName` (case-insensitive), -1
// when none does.
int IndiceCol(const DBGrid& grid, const std::string& fieldName);

// The text of the current row in the column of `fieldName`: with
// `editorText` and the cell editor open on that column, the text being
// typed; otherwise the field's display text as the record holds it. A grid
// without that column is a programming error (std::logic_error).
std::string GridText(const DBGrid& grid, const std::string& fieldName, bool editorText);

// The control that follows `current` in the tab order of its form (or
// precedes it when `forward` is false), counting only controls with a tab
// stop when `checkTabStop` and only siblings of `current` when
// `checkParent`; null when there is none.
WinControl* SelectNextControl(WinControl& current, bool forward, bool checkTabStop, bool checkParent);

// Focuses the first control in tab order inside `container`; false when
// there is none.
bool SelectFirstControl(WinControl& container);

}  // namespace pp::Consiste
