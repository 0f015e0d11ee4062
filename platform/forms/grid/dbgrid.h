#pragma once
// A data grid: one row per record of the data set behind its data source,
// one column per Column (or per visible field when no columns are
// declared). The current row is the data set's current record; the selected
// column is SelectedIndex. With the editing option, typing into a cell
// starts an edit of the data set and opens the cell editor, whose text is
// written into the field when the cell is left (another column, another
// row, the grid itself) or the data set posts.
//
// Moving to another row posts an edited row (a row inserted and left
// unchanged is cancelled). The down arrow on the last row appends one,
// which the data set may refuse (an Abort from its handlers shows nothing).
// A column change runs OnColExit of the column left, which may refuse the
// change by raising, then OnColEnter of the new one; a click on another
// row and column runs OnColExit on the row being left, before it is posted.
// With dgAlwaysShowEditor the editor stays open over the current cell
// while the grid has the focus (no edit starts until the user types).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/data_link.h"
#include "data/data_source.h"
#include "forms/control.h"
#include "forms/edit.h"
#include "forms/grid/grid_canvas.h"

namespace pp {

class DBGrid;

enum class ColumnButtonStyle { Auto, Ellipsis, None };

// The defaults are a grid's options when its resource sets none.
struct GridOptions {
  bool editing = true;
  bool alwaysShowEditor = false;
  bool titles = true;
  bool indicator = true;
  bool columnResize = true;
  bool colLines = true;
  bool rowLines = true;
  bool tabs = true;
  bool rowSelect = false;
  bool alwaysShowSelection = false;
  bool confirmDelete = true;
  bool cancelOnExit = true;
  friend bool operator==(const GridOptions&, const GridOptions&) = default;
};

struct ColumnTitle {
  std::string caption;  // empty: the field's display label
  bool captionSet = false;
  Font font;
  Alignment alignment = Alignment::LeftJustify;
};

class Column {
 public:
  explicit Column(DBGrid& grid) : grid_(grid) {}

  const std::string& fieldName() const { return fieldName_; }
  void setFieldName(const std::string& name);
  // The field of the grid's data set, null when closed or absent.
  Field* field() const;

  // The title caption: as set, else the field's display label, else the
  // field name.
  std::string titleCaption() const;
  ColumnTitle& title() { return title_; }
  const ColumnTitle& title() const { return title_; }
  void setTitleCaption(const std::string& caption);

  int width() const;  // as set, else from the field's display width
  void setWidth(int w);
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool on) { readOnly_ = on; }
  bool visible() const { return visible_; }
  void setVisible(bool on);
  ColumnButtonStyle buttonStyle() const { return buttonStyle_; }
  void setButtonStyle(ColumnButtonStyle s);
  Alignment alignment() const;  // as set, else the field's
  void setAlignment(Alignment a) {
    alignment_ = a;
    alignmentSet_ = true;
  }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  const Font& font() const { return font_; }
  Font& font() { return font_; }

 private:
  friend class DBGrid;
  DBGrid& grid_;
  std::string fieldName_;
  ColumnTitle title_;
  int width_ = -1;
  bool readOnly_ = false;
  bool visible_ = true;
  ColumnButtonStyle buttonStyle_ = ColumnButtonStyle::Auto;
  Alignment alignment_ = Alignment::LeftJustify;
  bool alignmentSet_ = false;
  Color color_ = colors::window;
  Font font_;
};

struct GridDrawState {
  bool selected = false;     // the current cell (or the current row with row select)
  bool focused = false;      // and the grid has the focus
  bool highlighted = false;  // OnHighlightCell marks it
};

class DBGrid : public WinControl {
 public:
  using DrawCellHandler =
      std::function<void(DBGrid& sender, const Rect& rect, int dataCol, Column& column, GridDrawState state)>;
  using ColumnHandler = std::function<void(Column& column)>;
  // Run with the data set on the cell's row.
  using HighlightHandler = std::function<bool(DBGrid& sender, int dataCol, Column& column)>;

  explicit DBGrid(Component* owner = nullptr);
  ~DBGrid() override;
  std::string_view className() const override { return "TDBGrid"; }

  // --- data
  DataSource* dataSource() const;
  void setDataSource(DataSource* source);
  ClientDataSet* dataSet() const;
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool on) { readOnly_ = on; }

  // --- options and look
  const GridOptions& options() const { return options_; }
  void setOptions(const GridOptions& o);
  Font& titleFont() { return titleFont_; }
  const Font& titleFont() const { return titleFont_; }
  int defaultRowHeight() const { return rowHeight_; }
  void setDefaultRowHeight(int h);
  GridCanvas& canvas() { return canvas_; }
  // The first columns that stay in place when the grid scrolls sideways.
  int frozenColumns() const { return frozen_; }
  void setFrozenColumns(int n);
  // The background of a highlighted cell (see onHighlightCell).
  Color highlightColor() const { return highlightColor_; }
  void setHighlightColor(Color c);

  // --- columns. Declared columns stay; without any, one per visible field.
  int columnCount() const { return static_cast<int>(columns().size()); }
  Column& column(int index) const;
  const std::vector<Column*>& columns() const;
  Column& addColumn();
  void clearColumns();
  // Column and data changes made between these reach the views once, at
  // the end (a grid laid out again column by column).
  void beginUpdate() { ++updating_; }
  void endUpdate();
  bool customColumns() const { return !declared_.empty(); }
  // Index of the column showing `fieldName` (case-insensitive), -1 if none.
  int columnOf(const std::string& fieldName) const;

  // --- current cell
  // The current record's row among displayRowCount() rows; -1 when none.
  int row() const;
  int rowCount() const;
  int selectedIndex() const { return selected_; }
  // Selects a column, firing OnColExit (which may refuse by raising) and
  // OnColEnter. Hidden columns cannot be selected. A column chosen by
  // OnColExit itself (a rule putting the focus back) wins over this one.
  void setSelectedIndex(int index);
  Field* selectedField() const;
  void setSelectedField(Field* field);
  Column* selectedColumn() const;

  // --- cell editor
  bool editorMode() const { return editorMode_; }
  // Opens (when the cell may be edited) or closes the cell editor; closing
  // writes its text into the field first.
  void setEditorMode(bool on);
  // Selects the whole text of an open editor, so typing replaces it.
  void selectEditorText();
  // Created at the first edit and kept afterwards.
  bool hasCellEditor() const { return editorCreated_; }
  bool editorFocused() const { return editorMode_ && focused(); }
  // The text of the cell editor (the current cell's edit text when shown).
  std::string editorText() const;
  bool editorModified() const { return editorModified_; }
  // The cell editor itself: what it shows, its caret and selection.
  const Edit& editor() const { return editor_; }
  // Whether the current cell shows an ellipsis button now.
  bool showsEditButton() const;

  // --- texts and drawing
  // The text a cell shows (display text; the editor's text for the
  // current cell while editing).
  std::string cellText(int row, int column) const;
  Rect cellRect(int row, int column) const;
  // Whether OnHighlightCell marks the cell (false without a handler).
  bool cellHighlighted(int row, int column) const;
  Rect titleRect(int column) const;
  // Draws one cell: OnDrawColumnCell when set, else the default drawing,
  // with the fields reading that row. Returns what was drawn.
  std::vector<DrawOp> paintCell(int row, int column);
  // What a cell looks like without a handler: its background, then its text.
  void defaultDrawColumnCell(const Rect& rect, int dataCol, Column& column, GridDrawState state);

  // --- user actions (the input API calls these)
  // A click on a cell: moves to the row (posting an edited row) and the
  // column; a click on the current cell opens the editor.
  void userClickCell(int row, int column);
  void userClickTitle(int column);
  void userClickEditButton();
  // Types over the current cell: opens the editor with `text` in place of
  // the cell's text (the data set is put into edit first).
  void userEditCell(const std::string& text);

  // --- control hooks
  bool canFocus() const override;
  bool focusOnClick() const override { return canFocus(); }
  bool wantsKey(Key key, ShiftState shift) const override;
  void applyKey(Key& key, ShiftState shift) override;
  void applyChar(char32_t& ch) override;
  void commitOnExit() override;
  void doEnter() override;
  void doExit() override;

  // --- events (OnDblClick, OnKeyDown, OnKeyPress, OnEnter, OnExit are the control's)
  Control::Handler onColEnter;
  Control::Handler onColExit;
  Control::Handler onEditButtonClick;
  DrawCellHandler onDrawColumnCell;
  ColumnHandler onTitleClick;
  // Cells it answers true for are drawn on highlightColor (unless selected).
  HighlightHandler onHighlightCell;

 private:
  class Link;
  friend class Link;
  friend class Column;

  bool canEditCell() const;
  bool startEdit();
  // Before the user changes the cell: starts the edit and opens the editor.
  bool beginCellChange();
  // Whether the field (its valid characters, its mask) takes `ch` where
  // typing would put it.
  bool cellAccepts(char32_t ch);
  void openEditor(bool selectAll);
  // With dgAlwaysShowEditor the editor is open over the current cell
  // whenever the grid has the focus and the cell may be edited.
  void showAlwaysShownEditor();
  void loadEditor();
  void commitEditor();
  // Commits the editor and runs OnColExit; false when the handler chose a
  // column itself.
  bool exitColumn();
  void enterColumn(int index);
  void moveRow(int distance);
  void moveToRow(int row);
  void leaveRow();
  void stepColumn(bool forward, bool wrapRows);
  int nextVisibleColumn(int from, int step) const;
  void deleteRecord();
  void dataChanged();
  void rebuildColumns();
  // "columns" (or "data") for the views, held back while updating.
  void layoutChanged() { notifyViews("columns"); }
  void notifyViews(const char* what);

  std::unique_ptr<Link> link_;
  GridOptions options_;
  Font titleFont_;
  bool readOnly_ = false;
  int rowHeight_ = 18;
  int frozen_ = 0;
  int updating_ = 0;
  bool heldBack_ = false;              // a change came while updating
  Color highlightColor_ = 0x0080FFFF;  // light yellow ($00BBGGRR)
  std::vector<std::unique_ptr<Column>> declared_;
  std::vector<std::unique_ptr<Column>> dynamic_;
  mutable std::vector<Column*> view_;
  int selected_ = 0;
  bool inColExit_ = false;  // a column change from OnColExit fires no second OnColExit
  bool editorMode_ = false;
  bool editorCreated_ = false;
  bool editorModified_ = false;
  Edit editor_;
  GridCanvas canvas_;
};

// Holds a grid's view changes for its lifetime (beginUpdate, endUpdate).
class GridUpdate {
 public:
  explicit GridUpdate(DBGrid& grid) : grid_(grid) { grid_.beginUpdate(); }
  ~GridUpdate() { grid_.endUpdate(); }
  GridUpdate(const GridUpdate&) = delete;
  GridUpdate& operator=(const GridUpdate&) = delete;

 private:
  DBGrid& grid_;
};

}  // namespace pp
