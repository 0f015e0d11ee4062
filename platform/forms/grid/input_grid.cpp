// The grid actions of the input API.
#include "forms/application.h"
#include "forms/form.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"

namespace pp {

namespace {

// Runs a user action on the grid: refused (false, nothing shown) when the
// user cannot reach it; the grid takes the focus first, as a click gives it,
// and when it cannot (a focus rule sent it elsewhere) nothing happens.
bool gridAction(DBGrid& grid, const std::function<Refusal()>& action) {
  if (Refusal why = Input::unusable(grid); why != Refusal::None) return Input::refuse(why);
  if (!grid.canFocus()) return Input::refuse(Refusal::NoFocus);
  return Input::perform(grid.form(), [&] {
    const Refusal focus = Input::clickFocus(grid);
    return focus == Refusal::None ? action() : focus;
  });
}

bool validColumn(const DBGrid& grid, int column) {
  return column >= 0 && column < grid.columnCount() && grid.column(column).visible();
}

}  // namespace

bool Input::moveToCell(DBGrid& grid, int row, int column) {
  if (row < 0 || row >= grid.rowCount() || !validColumn(grid, column)) return refuse(Refusal::OutOfRange);
  return gridAction(grid, [&] {
    grid.userClickCell(row, column);
    return Refusal::None;
  });
}

bool Input::moveToCell(DBGrid& grid, int row, const std::string& fieldName) {
  return moveToCell(grid, row, grid.columnOf(fieldName));
}

bool Input::clickTitle(DBGrid& grid, int column) {
  if (!validColumn(grid, column) || !grid.options().titles) return refuse(Refusal::OutOfRange);
  return gridAction(grid, [&] {
    grid.userClickTitle(column);
    return Refusal::None;
  });
}

bool Input::clickEditButton(DBGrid& grid) {
  if (!grid.showsEditButton()) return refuse(Refusal::Hidden);
  return gridAction(grid, [&] {
    grid.userClickEditButton();
    return Refusal::None;
  });
}

bool Input::editCell(DBGrid& grid, const std::string& text) {
  if (grid.rowCount() == 0 && !grid.options().editing) return refuse(Refusal::OutOfRange);
  return gridAction(grid, [&] {
    grid.setEditorMode(true);
    // The editor opens only over a cell that may be edited.
    if (!grid.editorMode()) return Refusal::ReadOnly;
    grid.selectEditorText();
    Form* form = grid.form();
    const bool applied = text.empty() ? form->pressKey(keys::del) : form->typeText(text);
    return applied ? Refusal::None : Refusal::KeyDropped;
  });
}

}  // namespace pp
