/*
 * Shows a data set as a grid of columns with one cell editor for the selected cell. The nested
 * link turns data set notifications into column rebuilds and editor reloads, while keys and clicks
 * go the other way, through startEdit into the data set. editorMode_ says the editor is open, and
 * editorModified_ says it holds text the field has not got yet. commitEditor moves that text into
 * the field and has to run before the column or row changes, because dataChanged throws it away.
 */
#include "forms/grid/dbgrid.h"

#include <algorithm>

#include "core/errors.h"
#include "data/field.h"
#include "forms/form.h"
#include "forms/services.h"

namespace pp {

// ---------------------------------------------------------------- Column

void Column::setFieldName(const std::string& name) {
  fieldName_ = name;
  grid_.layoutChanged();
}

// The field is looked up by name on each call and no pointer is kept, so a column never holds on
// to a field of a closed data set. Null means no name, no such field or a data set that is not
// open.
Field* Column::field() const {
  ClientDataSet* ds = grid_.dataSet();
  return ds && ds->active() && !fieldName_.empty() ? ds->findField(fieldName_) : nullptr;
}

std::string Column::titleCaption() const {
  if (title_.captionSet) return title_.caption;
  if (const Field* f = field()) return f->displayLabel();
  return fieldName_;
}

void Column::setTitleCaption(const std::string& caption) {
  title_.caption = caption;
  title_.captionSet = true;
  grid_.layoutChanged();
}

// A negative width_ means not set, and the width then follows the field: a displayWidth of 10
// gives 10 * 7 + 4 = 74, one of 0 counts as 1 and gives 11. A column without a field gets 64.
int Column::width() const {
  if (width_ >= 0) return width_;
  if (const Field* f = field()) return std::max(f->displayWidth(), 1) * 7 + 4;
  return 64;
}

void Column::setWidth(int w) {
  width_ = std::max(w, 0);
  grid_.layoutChanged();
}

void Column::setVisible(bool on) {
  visible_ = on;
  grid_.layoutChanged();
}

void Column::setButtonStyle(ColumnButtonStyle s) {
  buttonStyle_ = s;
  grid_.changed("editor");
}

Alignment Column::alignment() const {
  if (alignmentSet_) return alignment_;
  if (const Field* f = field()) return f->alignment();
  return Alignment::LeftJustify;
}

// ---------------------------------------------------------------- the grid's data link

class DBGrid::Link : public DataLink {
 public:
  explicit Link(DBGrid& grid) : grid_(grid) {}

 protected:
  void activeChanged() override {
    // Columns come first: dataChanged may load the editor from the selected column, so selected_
    // has to be in range by then.
    grid_.rebuildColumns();
    grid_.dataChanged();
  }
  void dataSetChanged() override { grid_.dataChanged(); }
  void dataSetScrolled(int) override { grid_.dataChanged(); }
  void recordChanged(Field*) override {
    // Text typed but not stored yet wins over the record's new value. This also leaves the editor
    // alone if the notice comes while commitEditor is writing to the field.
    if (!grid_.editorModified_ && grid_.editorMode_) grid_.loadEditor();
    grid_.notifyViews("data");
  }
  void layoutChanged() override {
    grid_.rebuildColumns();
    grid_.dataChanged();
  }
  void updateData() override { grid_.commitEditor(); }
  // A rule that puts the focus on a field of the grid selects its column.
  bool focusControl(Field& field) override {
    const int index = grid_.columnOf(field.fieldName());
    if (index < 0) return false;
    if (grid_.canFocus() && !grid_.focused()) grid_.setFocus();
    grid_.setSelectedIndex(index);
    return true;
  }
  void editingChanged() override { grid_.changed(prop::state); }

 private:
  DBGrid& grid_;
};

// ---------------------------------------------------------------- DBGrid

DBGrid::DBGrid(Component* owner) : WinControl(owner), link_(std::make_unique<Link>(*this)) {
  setTabStop(true);
  setColor(colors::window);
  setWidth(320);
  setHeight(120);
}

DBGrid::~DBGrid() { link_->setDataSource(nullptr); }

void DBGrid::setDataSource(DataSource* source) {
  if (source == link_->dataSource()) return;
  // Text typed for the old source is dropped, or a later commitEditor would write it into a field
  // of the new one.
  editorModified_ = false;
  link_->setDataSource(source);
  rebuildColumns();
  dataChanged();
}

ClientDataSet* DBGrid::dataSet() const { return link_->dataSet(); }

DataSource* DBGrid::dataSource() const { return link_->dataSource(); }

void DBGrid::setOptions(const GridOptions& o) {
  options_ = o;
  if (!options_.editing || options_.rowSelect) {
    editorMode_ = false;
    editorModified_ = false;
  }
  showAlwaysShownEditor();
  changed("options");
}

void DBGrid::setDefaultRowHeight(int h) {
  rowHeight_ = std::max(h, 1);
  layoutChanged();
}

// --- columns

const std::vector<Column*>& DBGrid::columns() const {
  // One shared vector is refilled by each call, those from column() included, so a returned
  // reference shows the latest list. Pointers to automatic columns end with the next
  // rebuildColumns. A single declared column is enough to hide all the automatic ones.
  view_.clear();
  for (const auto& c : declared_.empty() ? dynamic_ : declared_) view_.push_back(c.get());
  return view_;
}

Column& DBGrid::column(int index) const {
  const std::vector<Column*>& cols = columns();
  if (index < 0 || index >= static_cast<int>(cols.size()))
    throw Error(name() + ": coluna " + std::to_string(index) + " não existe");
  return *cols[static_cast<std::size_t>(index)];
}

Column& DBGrid::addColumn() {
  declared_.push_back(std::make_unique<Column>(*this));
  dynamic_.clear();
  layoutChanged();
  return *declared_.back();
}

void DBGrid::clearColumns() {
  declared_.clear();
  selected_ = 0;
  rebuildColumns();
}

int DBGrid::columnOf(const std::string& fieldName) const {
  const std::vector<Column*>& cols = columns();
  for (std::size_t i = 0; i < cols.size(); ++i)
    if (sameName(cols[i]->fieldName(), fieldName)) return static_cast<int>(i);
  return -1;
}

void DBGrid::rebuildColumns() {
  dynamic_.clear();
  ClientDataSet* ds = dataSet();
  if (declared_.empty() && ds && ds->active()) {
    for (Field* f : ds->fields()) {
      if (!f->visible()) continue;
      auto c = std::make_unique<Column>(*this);
      c->fieldName_ = f->fieldName();
      dynamic_.push_back(std::move(c));
    }
  }
  const int count = columnCount();
  // A selection past the end falls back to the last column: index 5 with 3 columns becomes 2. A
  // hidden one gives way to the next visible column on its right, else to column 0.
  if (selected_ >= count) selected_ = std::max(count - 1, 0);
  if (count > 0 && !column(selected_).visible()) selected_ = std::max(nextVisibleColumn(selected_, 1), 0);
  layoutChanged();
}

// --- current cell

int DBGrid::row() const {
  ClientDataSet* ds = dataSet();
  return ds && ds->active() ? ds->displayRow() : -1;
}

int DBGrid::rowCount() const {
  ClientDataSet* ds = dataSet();
  return ds && ds->active() ? ds->displayRowCount() : 0;
}

Column* DBGrid::selectedColumn() const {
  return selected_ >= 0 && selected_ < columnCount() ? &column(selected_) : nullptr;
}

Field* DBGrid::selectedField() const {
  Column* c = selectedColumn();
  return c ? c->field() : nullptr;
}

void DBGrid::setSelectedField(Field* field) {
  if (!field) return;
  const int index = columnOf(field->fieldName());
  if (index >= 0) setSelectedIndex(index);
}

void DBGrid::setSelectedIndex(int index) {
  if (index == selected_) return;
  if (index < 0 || index >= columnCount()) throw Error(name() + ": coluna " + std::to_string(index) + " não existe");
  if (!column(index).visible()) return;
  if (exitColumn()) enterColumn(index);
}

// Returns true when the caller may go on to enter a column. inColExit_ keeps OnColExit from
// running inside itself: if column 1 is being left for 2 and the handler selects 4, the inner call
// skips the event and enters 4, and the outer one sees that selected_ is no longer 1 and returns
// false, so 2 is not entered.
bool DBGrid::exitColumn() {
  // The typed value is in the field before the column's exit rules read it.
  commitEditor();
  if (!onColExit || inColExit_) return true;
  inColExit_ = true;
  const int before = selected_;
  try {
    onColExit(*this);
  } catch (...) {
    inColExit_ = false;
    // As in a desktop grid, a cell whose value was refused keeps its text
    // selected: the next keys replace it rather than go in front of it.
    selectEditorText();
    throw;
  }
  inColExit_ = false;
  // The handler moved to another column itself: that move stands.
  return selected_ == before;
}

void DBGrid::enterColumn(int index) {
  selected_ = index;
  if (!options_.alwaysShowEditor) editorMode_ = false;
  if (editorMode_) loadEditor();
  showAlwaysShownEditor();
  changed(prop::selection);
  if (onColEnter) onColEnter(*this);
}

// The search starts beside from, so -1 with step 1 finds the first visible column and
// columnCount() with step -1 the last. A result of -1 means none.
int DBGrid::nextVisibleColumn(int from, int step) const {
  for (int i = from + step; i >= 0 && i < columnCount(); i += step)
    if (column(i).visible()) return i;
  return -1;
}

// --- cell editor

bool DBGrid::canEditCell() const {
  if (!options_.editing || options_.rowSelect || readOnly_ || !link_->active() || link_->readOnly()) return false;
  const Column* c = selectedColumn();
  const Field* f = c ? c->field() : nullptr;
  return c && f && !c->readOnly() && !f->readOnly();
}

bool DBGrid::startEdit() {
  if (!canEditCell()) return false;
  return link_->edit();
}

// The caret is noted before startEdit, because the link's callbacks may close or reload the editor
// while the data set enters edit mode. A closed editor is opened with its text selected, so the
// first character typed replaces the cell; one that stayed open with typed text is left as it is.
bool DBGrid::beginCellChange() {
  const bool wasOpen = editorMode_;
  const int start = editor_.selStart();
  const int length = editor_.selLength();
  if (!startEdit()) return false;
  if (!wasOpen || !editorMode_) {
    openEditor(true);
  } else if (!editorModified_) {
    // The edit start showed the field again; the caret stays where it was.
    editor_.setSelStart(start);
    editor_.setSelLength(length);
  }
  return true;
}

// Overwrites whatever was typed and clears editorModified_, so callers with text to keep test that
// flag first. Text fields pass their size as the length limit; the others pass 0.
void DBGrid::loadEditor() {
  Field* f = selectedField();
  editor_.setEditMask(f ? f->editMask() : std::string());
  editor_.setMaxLength(f && (f->dataType() == FieldType::Text || f->dataType() == FieldType::FixedText) ? f->size()
                                                                                                        : 0);
  editor_.setText(f ? f->text() : std::string());
  editorModified_ = false;
  changed("editor");
}

void DBGrid::openEditor(bool selectAll) {
  editorCreated_ = true;
  const bool wasOpen = editorMode_;
  editorMode_ = true;
  if (!wasOpen && !editorModified_) loadEditor();
  if (selectAll) editor_.selectAll();
  changed("editor");
}

void DBGrid::setEditorMode(bool on) {
  if (on == editorMode_) return;
  if (on) {
    if (canEditCell()) openEditor(true);
    return;
  }
  commitEditor();
  editorMode_ = false;
  showAlwaysShownEditor();  // Enter stores the text; an always shown editor stays
  changed("editor");
}

void DBGrid::selectEditorText() {
  if (!editorMode_) return;
  editor_.selectAll();
  changed("editor");
}

std::string DBGrid::editorText() const {
  if (editorMode_ || editorModified_) return editor_.text();
  const Field* f = selectedField();
  return f ? f->text() : std::string();
}

void DBGrid::commitEditor() {
  if (!editorModified_) return;
  Field* f = selectedField();
  if (!f) {
    editorModified_ = false;
    return;
  }
  editor_.finishMaskedEntry();
  f->setText(editor_.text());
  // Cleared only after setText has returned, so a refused value stays pending in the editor and
  // can be corrected.
  editorModified_ = false;
  changed("data");
}

bool DBGrid::showsEditButton() const {
  const Column* c = selectedColumn();
  return c && c->buttonStyle() == ColumnButtonStyle::Ellipsis && options_.editing && !options_.rowSelect &&
         !readOnly_ && link_->active();
}

// --- rows

void DBGrid::leaveRow() {
  ClientDataSet* ds = dataSet();
  if (!ds || !ds->editing()) return;
  // The typed text goes to the field before modified() is asked; otherwise a row whose only change
  // is still in the editor would be cancelled.
  commitEditor();
  ds->updateRecord();
  // A row opened and left untouched is dropped rather than stored.
  try {
    if (ds->modified()) {
      ds->post();
    } else {
      ds->cancel();
    }
  } catch (...) {
    selectEditorText();  // the refused cell, as above
    throw;
  }
}

void DBGrid::moveToRow(int target) {
  ClientDataSet* ds = dataSet();
  if (!ds || !ds->active()) return;
  const int current = row();
  if (target == current) return;
  const bool wasInsert = ds->state() == DataSetState::Insert;
  const int countBefore = rowCount();
  leaveRow();
  // Cancelling an untouched new row moves the rows below it up. With the new row at 2 of 5 and
  // target 4, leaveRow leaves 4 rows, and the wanted row is now number 3.
  if (wasInsert && rowCount() < countBefore && target > current) --target;
  target = std::clamp(target, 0, std::max(rowCount() - 1, 0));
  // The current row is read again, because posting or cancelling may have changed it.
  ds->moveBy(target - row());
}

void DBGrid::moveRow(int distance) {
  ClientDataSet* ds = dataSet();
  if (!ds || !ds->active()) return;
  moveToRow(std::clamp(row() + distance, 0, std::max(rowCount() - 1, 0)));
}

// Runs for scrolls as well as changes, so typed text that must be kept has to be committed before
// the data set moves, as leaveRow does.
void DBGrid::dataChanged() {
  editorModified_ = false;
  if (!options_.alwaysShowEditor) editorMode_ = false;
  if (editorMode_) loadEditor();
  showAlwaysShownEditor();
  notifyViews("data");
}

void DBGrid::showAlwaysShownEditor() {
  if (!options_.alwaysShowEditor) return;
  // The editor opens only while the grid has the focus and the cell can be edited, but pending
  // text keeps it open when that no longer holds.
  const bool wanted = focused() && canEditCell();
  if (wanted && !editorMode_) {
    openEditor(true);
  } else if (!wanted && editorMode_ && !editorModified_) {
    editorMode_ = false;
    changed("editor");
  }
}

void DBGrid::deleteRecord() {
  ClientDataSet* ds = dataSet();
  if (!ds || !ds->active() || ds->isEmpty() || !options_.editing || readOnly_ || !link_->active()) return;
  if (options_.confirmDelete && messageDlg("Excluir o registro?", DialogType::Confirmation,
                                           DialogButton::Yes | DialogButton::No) != ModalResult::Yes)
    return;
  ds->deleteRecord();
}

// --- texts and drawing

std::string DBGrid::cellText(int r, int c) const {
  if (r == row() && c == selected_ && (editorMode_ || editorModified_)) return editor_.text();
  const Field* f = column(c).field();
  ClientDataSet* ds = dataSet();
  if (!f || !ds || r < 0 || r >= rowCount()) return {};
  std::string text;
  ds->withDisplayRow(r, [&] { text = f->displayText(); });
  return text;
}

Rect DBGrid::titleRect(int c) const {
  int x = options_.indicator ? 11 : 0;
  const int line = options_.colLines ? 1 : 0;
  // Hidden columns take neither width nor line. With the indicator, column lines and a first
  // column 64 wide, column 1 starts at 11 + 64 + 1 = 76.
  for (int i = 0; i < c; ++i)
    if (column(i).visible()) x += column(i).width() + line;
  return Rect{x, 0, x + column(c).width(), options_.titles ? rowHeight_ : 0};
}

Rect DBGrid::cellRect(int r, int c) const {
  const Rect t = titleRect(c);
  // The grid line is part of the step but not of the cell: with titles, row lines and rows 17
  // high, the step is 18 and row 2 runs from 18 + 36 = 54 to 71.
  const int step = rowHeight_ + (options_.rowLines ? 1 : 0);
  const int top = (options_.titles ? step : 0) + r * step;
  return Rect{t.left, top, t.right, top + rowHeight_};
}

void DBGrid::notifyViews(const char* what) {
  if (updating_ > 0)
    heldBack_ = true;
  else
    changed(what);
}

void DBGrid::endUpdate() {
  // Only the outermost call reports, with a single notice for everything held back; a call without
  // a matching start does nothing.
  if (updating_ > 0 && --updating_ == 0 && heldBack_) {
    heldBack_ = false;
    changed("columns");
  }
}

void DBGrid::setFrozenColumns(int n) {
  frozen_ = std::max(n, 0);
  layoutChanged();
}

void DBGrid::setHighlightColor(Color c) {
  highlightColor_ = c;
  changed("columns");
}

bool DBGrid::cellHighlighted(int r, int c) const {
  ClientDataSet* ds = dataSet();
  if (!onHighlightCell || !ds || !ds->active() || r < 0 || r >= rowCount() || c < 0 || c >= columnCount()) return false;
  bool on = false;
  ds->withDisplayRow(r, [&] { on = onHighlightCell(const_cast<DBGrid&>(*this), c, column(c)); });
  return on;
}

// Selection beats highlight, and highlight beats the column's colour; a column coloured
// colors::window counts as having none and takes the grid's. The text comes from the row the field
// currently reads, so paintCell calls this inside withDisplayRow.
void DBGrid::defaultDrawColumnCell(const Rect& rect, int, Column& column, GridDrawState state) {
  canvas_.brushColor = state.selected      ? colors::highlight
                       : state.highlighted ? highlightColor_
                                           : (column.color() == colors::window ? color() : column.color());
  canvas_.fontColor = state.selected ? colors::highlightText : column.font().color;
  canvas_.fillRect(rect);
  if (const Field* f = column.field()) canvas_.textRect(rect, f->displayText());
}

std::vector<DrawOp> DBGrid::paintCell(int r, int c) {
  canvas_.clear();
  ClientDataSet* ds = dataSet();
  Column& col = column(c);
  if (!ds || !ds->active() || r < 0 || r >= rowCount() || !col.visible()) return {};
  const bool current = r == row();
  GridDrawState state;
  state.selected = current && (options_.rowSelect || c == selected_) && (focused() || options_.alwaysShowSelection);
  state.focused = state.selected && focused();
  const Rect rect = cellRect(r, c);
  ds->withDisplayRow(r, [&] {
    state.highlighted = onHighlightCell && onHighlightCell(*this, c, col);
    defaultDrawColumnCell(rect, c, col, state);
    if (onDrawColumnCell) {
      // The handler runs after the default drawing and so draws over it, starting from a brush
      // without the highlight or column colour.
      canvas_.brushColor = state.selected ? colors::highlight : color();
      onDrawColumnCell(*this, rect, c, col, state);
    }
  });
  return canvas_.ops();
}

// --- user actions

void DBGrid::userClickCell(int r, int c) {
  if (c < 0 || c >= columnCount() || !column(c).visible()) throw Error(name() + ": célula inexistente");
  // Noted before anything moves: the click that selects a cell does not open its editor, a second
  // one on it does.
  const bool sameCell = r == row() && c == selected_;
  if (c == selected_) {
    if (r != row()) moveToRow(r);
  } else {
    // The column's exit rules judge the row being left, before it is posted.
    if (!exitColumn()) return;
    if (r != row()) moveToRow(r);
    enterColumn(c);
  }
  if (sameCell && canEditCell()) openEditor(false);
}

void DBGrid::userClickTitle(int c) {
  Column& col = column(c);
  if (options_.titles && onTitleClick) onTitleClick(col);
}

void DBGrid::userClickEditButton() {
  if (!showsEditButton()) return;
  if (canEditCell()) openEditor(false);
  if (onEditButtonClick) onEditButtonClick(*this);
}

void DBGrid::userEditCell(const std::string& text) {
  if (!editorMode_) openEditor(true);
  editor_.selectAll();
  if (!beginCellChange()) return;
  if (text.empty()) {
    editor_.userDelete();
  } else {
    editor_.userInsert(text);
  }
  editorModified_ = editorModified_ || editor_.modified();
  changed("editor");
}

// --- control hooks

bool DBGrid::canFocus() const { return WinControl::canFocus(); }

// Form::dispatchDialogKey asks this before it uses a key. Enter stays in the grid and so does not
// click the default button; Escape stays only while there is an open editor or an edit to undo,
// and otherwise can reach the cancel button.
bool DBGrid::wantsKey(Key key, ShiftState shift) const {
  if (key == keys::tab) return options_.tabs && !shift.ctrl && !shift.alt;
  if (key == keys::enter) return true;
  if (key == keys::escape) {
    const ClientDataSet* ds = dataSet();
    return editorMode_ || editorModified_ || (ds && ds->editing());
  }
  return false;
}

void DBGrid::stepColumn(bool forward, bool wrapRows) {
  const int next = nextVisibleColumn(selected_, forward ? 1 : -1);
  if (next >= 0) {
    setSelectedIndex(next);
    return;
  }
  if (!wrapRows) return;
  ClientDataSet* ds = dataSet();
  if (!ds || !ds->active()) return;
  const int first = forward ? nextVisibleColumn(-1, 1) : nextVisibleColumn(columnCount(), -1);
  if (forward) {
    // Sent as a Down key so that stepping past the last cell can append a row; applyKey sets the
    // key to 0, hence the local variable.
    Key down = keys::down;
    applyKey(down, {});
  } else if (row() > 0) {
    moveRow(-1);
  } else {
    return;
  }
  if (first >= 0) setSelectedIndex(first);
}

// Setting key to 0 tells the form that the key is used up, so no character follows. Cases that
// break instead go on to the open editor at the end.
void DBGrid::applyKey(Key& key, ShiftState shift) {
  ClientDataSet* ds = dataSet();
  if (!ds || !ds->active()) return;
  const bool insertingUntouched = ds->state() == DataSetState::Insert && !ds->modified() && !editorModified_;
  switch (key) {
    case keys::up:
      // Up takes back a new last row that is still untouched, so pressing Down and then Up leaves
      // no empty record behind.
      if (insertingUntouched && row() == rowCount() - 1) {
        ds->cancel();
      } else {
        moveRow(-1);
      }
      key = 0;
      return;
    case keys::down:
      if (row() >= rowCount() - 1) {
        // Past the last row: a new row, unless the last one is a new row
        // still untouched.
        if (insertingUntouched || !options_.editing || readOnly_ || !link_->active() || link_->readOnly()) {
          key = 0;
          return;
        }
        leaveRow();
        ds->append();
      } else {
        moveRow(1);
      }
      key = 0;
      return;
    case keys::pageUp:
      // A page is one row less than fits, and at least one: a height of 120 with rows of 20 moves
      // 5.
      moveRow(-std::max(height() / rowHeight_ - 1, 1));
      key = 0;
      return;
    case keys::pageDown:
      moveRow(std::max(height() / rowHeight_ - 1, 1));
      key = 0;
      return;
    case keys::tab:
      if (options_.tabs && !shift.ctrl && !shift.alt) {
        stepColumn(!shift.shift, true);
        key = 0;
      }
      return;
    case keys::left:
    case keys::right:
      // An open editor needs these keys for its caret; with it closed they move between columns.
      if (editorMode_) break;
      if (!options_.rowSelect) stepColumn(key == keys::right, false);
      key = 0;
      return;
    case keys::home:
    case keys::end:
      if (editorMode_ && !shift.ctrl) break;
      if (shift.ctrl) {
        moveToRow(key == keys::home ? 0 : rowCount() - 1);
      } else {
        const int c = key == keys::home ? nextVisibleColumn(-1, 1) : nextVisibleColumn(columnCount(), -1);
        if (c >= 0) setSelectedIndex(c);
      }
      key = 0;
      return;
    case keys::enter:
      if (editorMode_) {
        setEditorMode(false);
      } else if (canEditCell()) {
        openEditor(true);
      }
      key = 0;
      return;
    case keys::f2:
      if (canEditCell()) openEditor(false);
      key = 0;
      return;
    case keys::escape:
      // One Escape undoes one level: the first restores the cell from the field, and a further one
      // cancels the edit of the row.
      if (editorModified_) {
        loadEditor();
        editor_.selectAll();
      } else if (ds->editing()) {
        ds->cancel();
      }
      if (!options_.alwaysShowEditor) editorMode_ = false;
      changed("editor");
      key = 0;
      return;
    case keys::insert:
      if (shift.none() && options_.editing && !readOnly_ && link_->active() && !link_->readOnly()) {
        leaveRow();
        ds->insert();
      }
      key = 0;
      return;
    case keys::del:
      if (shift.ctrlOnly()) {
        deleteRecord();
        key = 0;
        return;
      }
      // Delete works inside an open editor only, as on the desktop.
      if (!editorMode_ || !beginCellChange()) {
        key = 0;
        return;
      }
      break;
    default:
      break;
  }
  if (!editorMode_) return;
  editor_.applyKey(key, shift);
  editorModified_ = editorModified_ || editor_.modified();
  changed("editor");
}

// Tests the character without starting an edit: a closed editor gets its text and selection
// prepared but stays closed, and the record is not touched.
bool DBGrid::cellAccepts(char32_t ch) {
  const Field* f = selectedField();
  if (f && !f->isValidChar(ch)) return false;
  if (!editorMode_) {
    // Typing would open the editor on the whole cell: judge it from there.
    if (!editorModified_) loadEditor();
    editor_.selectAll();
  }
  return editor_.acceptsChar(ch);
}

void DBGrid::applyChar(char32_t& ch) {
  if (ch == chars::enter || ch == chars::tab || ch == chars::escape || ch == 0) return;
  // A character the field or its mask refuses starts no edit, as in a
  // data-aware edit; so does any key over a cell that cannot be edited.
  const bool refused = ch >= 32 && canEditCell() && !cellAccepts(ch);
  // Zeroing ch stops the character, and refuseKey changes the count that Form::keyPress compares,
  // so typeText can report the refusal.
  if (refused || !beginCellChange()) {
    ch = 0;
    if (Form* f = form()) f->refuseKey();
    return;
  }
  editor_.applyChar(ch);
  editorModified_ = editorModified_ || editor_.modified();
  changed("editor");
}

void DBGrid::commitOnExit() {
  ClientDataSet* ds = dataSet();
  // Typed text gives a new row something to keep, so it is committed; the row is cancelled only
  // when neither the editor nor the data set holds a change.
  if (editorModified_) {
    commitEditor();
  } else if (options_.cancelOnExit && ds && ds->state() == DataSetState::Insert && !ds->modified()) {
    ds->cancel();
  }
}

void DBGrid::doEnter() {
  // moveFocus makes the grid the active control before it calls this, so the grid already counts
  // as focused and the editor can open before OnEnter runs.
  showAlwaysShownEditor();
  WinControl::doEnter();
}

void DBGrid::doExit() {
  WinControl::doExit();
  // Closed only once the focus may leave: a refused value keeps its editor.
  if (!options_.alwaysShowEditor && editorMode_) {
    editorMode_ = false;
    changed("editor");
  }
}

}  // namespace pp
