// The grid actions of the input API.
#include "forms/application.h"
#include "forms/form.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"

namespace pp {

namespace {

bool reachable(const DBGrid& grid) {
  return Input::reachable(grid) && grid.effectiveEnabled() && grid.showing() && grid.canFocus();
}

// Runs a user action on the grid: refused (false, nothing shown) when the
// user cannot reach it; the grid takes the focus first, as a click gives it,
// and when it cannot (a focus rule sent it elsewhere) nothing happens.
bool gridAction(DBGrid& grid, const std::function<void()>& action) {
  if (!reachable(grid)) return false;
  bool reached = false;
  auto run = [&] {
    if (!grid.focused()) grid.setFocus();
    if (!grid.focused()) return;
    reached = true;
    action();
  };
  Application* app = Application::current();
  if (!app) {
    run();
    return reached;
  }
  return app->runAction(run) && reached;
}

bool validColumn(const DBGrid& grid, int column) {
  return column >= 0 && column < grid.columnCount() && grid.column(column).visible();
}

}  // namespace

bool Input::moveToCell(DBGrid& grid, int row, int column) {
  if (row < 0 || row >= grid.rowCount() || !validColumn(grid, column)) return false;
  return gridAction(grid, [&] { grid.userClickCell(row, column); });
}

bool Input::moveToCell(DBGrid& grid, int row, const std::string& fieldName) {
  return moveToCell(grid, row, grid.columnOf(fieldName));
}

bool Input::clickTitle(DBGrid& grid, int column) {
  if (!validColumn(grid, column) || !grid.options().titles) return false;
  return gridAction(grid, [&] { grid.userClickTitle(column); });
}

bool Input::clickEditButton(DBGrid& grid) {
  if (!grid.showsEditButton()) return false;
  return gridAction(grid, [&] { grid.userClickEditButton(); });
}

bool Input::editCell(DBGrid& grid, const std::string& text) {
  if (grid.rowCount() == 0 && !grid.options().editing) return false;
  bool applied = false;
  return gridAction(grid, [&] {
    grid.setEditorMode(true);
    // The editor opens only over a cell that may be edited.
    if (!grid.editorMode()) return;
    grid.selectEditorText();
    Form* form = grid.form();
    applied = text.empty() ? form->pressKey(keys::del) : form->typeText(text);
  }) && applied;
}

}  // namespace pp
