/*
 * Shows a data grid through two table views over one table model, the second covering the frozen
 * columns. The model numbers only visible columns, so each index from a view passes through
 * gridColumn() before it reaches the grid, and viewColumn() leads back. A sync rebuilds the column
 * list first, then the current cell, then the editor, since each step relies on the one before.
 * Mouse presses go to the grid through Input, and the delegate replays the drawing operations the
 * grid returns for a cell.
 */
#include "grid_adapter.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

#include "check_pictures.h"
#include "forms/grid/dbgrid.h"
#include "forms/image.h"
#include "forms/input.h"
#include "services/qt_color.h"
#include "view/form_view.h"
#include "view/widget_font.h"

namespace pp::gui {

QImage pictureOf(const Image& image, Color transparent) {
  const QString name = QString::fromStdString(image.name()).toLower();
  // The negative names are tested first because they contain the positive ones: "uncheck" would
  // also match "check", and "desmarc" would match "marc".
  if (name.contains(QStringLiteral("uncheck")) || name.contains(QStringLiteral("desmarc"))) return uncheckedPicture();
  if (name.contains(QStringLiteral("check")) || name.contains(QStringLiteral("marc"))) return checkedPicture();
  QImage picture;
  const std::string& bytes = image.picture();
  picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
  // Bytes that do not decode give a null image, which callers receive as it is.
  if (picture.isNull() || transparent == colors::none) return picture;
  // This format has an alpha channel and exactly one QRgb per pixel, which the scan line loop
  // relies on.
  picture = picture.convertToFormat(QImage::Format_ARGB32);
  // Alpha is masked off on both sides, so 0xFFFF00FF compares as 0x00FF00FF. A matching pixel is
  // set to 0, which is fully transparent.
  const QRgb key = toQColor(transparent).rgb() & 0xFFFFFF;
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
  }
  return picture;
}

// --- table model

int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
// The counts are those of the last refresh(), not the grid's live ones, so the views learn of a
// new size only through the model's signals.
int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

// Compares the grid's size with the stored one. A new size needs a full reset, with the counts
// changed between its begin and end calls; the same size only reports changed data, which lets the
// views keep their current cell and scroll position.
void GridTableModel::refresh() {
  if (!adapter_.alive()) return;
  const int rows = adapter_.grid().rowCount();
  const int cols = int(adapter_.shownColumns().size());
  if (rows != rows_ || cols != cols_) {
    beginResetModel();
    rows_ = rows;
    cols_ = cols;
    endResetModel();
    return;
  }
  // An empty grid has no last cell to name, so nothing is reported for it.
  if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
  if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || !adapter_.alive()) return {};
  return QString::fromStdString(adapter_.grid().cellText(index.row(), adapter_.gridColumn(index.column())));
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // A grid freed with its form (its widget goes later) has nothing to show.
  if (orientation != Qt::Horizontal || section < 0 || section >= cols_ || !adapter_.alive()) return {};
  Column& column = adapter_.grid().column(adapter_.gridColumn(section));
  switch (role) {
    case Qt::DisplayRole:
      return symbolText(column.title().font.name, column.titleCaption());
    case Qt::FontRole: {
      QFont f = qtFont(column.title().font, adapter_.view().baseFont());
      // A title in a symbol font keeps the other settings of its font but takes the base font's
      // family, as its caption has been through symbolText().
      if (isSymbolFont(column.title().font.name)) f.setFamily(adapter_.view().baseFont().family());
      return f;
    }
    case Qt::TextAlignmentRole:
      return int(column.title().alignment == Alignment::Center         ? Qt::AlignHCenter
                 : column.title().alignment == Alignment::RightJustify ? Qt::AlignRight
                                                                       : Qt::AlignLeft) |
             Qt::AlignVCenter;
    default:
      return {};
  }
}

// --- painting

void GridCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!adapter_.alive()) return;
  DBGrid& grid = adapter_.grid();
  const int column = adapter_.gridColumn(index.column());
  const Rect cell = grid.cellRect(index.row(), column);
  const std::vector<DrawOp> ops = grid.paintCell(index.row(), column);
  // The canvas works in the grid's cell rectangle; map it onto the view's.
  const double sx = cell.width() > 0 ? double(option.rect.width()) / cell.width() : 1.0;
  // A model cell 100 wide shown 150 wide gives a horizontal scale of 1.5, so an operation 20 from
  // the cell's left lands 30 from the view cell's left. An empty model cell uses scale 1 to avoid
  // dividing by zero.
  const double sy = cell.height() > 0 ? double(option.rect.height()) / cell.height() : 1.0;
  auto map = [&](const Rect& r) {
    return QRect(option.rect.left() + int((r.left - cell.left) * sx), option.rect.top() + int((r.top - cell.top) * sy),
                 int(r.width() * sx), int(r.height() * sy));
  };
  // The painter is shared by the cells of the view; saving it keeps this cell's clip and font from
  // reaching the next one.
  painter->save();
  painter->setClipRect(option.rect);
  painter->setFont(qtFont(grid.column(column).font(), adapter_.view().baseFont()));
  for (const DrawOp& op : ops) {
    const QRect target = map(op.rect);
    switch (op.kind) {
      case DrawOp::Kind::FillRect:
        painter->fillRect(target, toQColor(op.color));
        break;
      case DrawOp::Kind::DrawImage:
        if (op.image) {
          const QImage picture = pictureOf(*op.image, op.transparent);
          // Check pictures keep their 16 by 16 size, centred in the cell.
          QRect place(QPoint(0, 0), picture.size().boundedTo(target.size()));
          // Width and height are limited separately, so a 16 by 16 picture in a target 40 by 10 is
          // drawn 16 by 10.
          place.moveCenter(target.center());
          painter->drawImage(place, picture);
        }
        break;
      case DrawOp::Kind::Text:
        painter->setPen(toQColor(op.color));
        painter->drawText(target.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          QString::fromStdString(op.text));
        break;
    }
  }
  painter->restore();
  if (option.state & QStyle::State_HasFocus) {
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 1, Qt::DotLine));
    // An outline drawn by drawRect() reaches one pixel past the rectangle's width and height, so
    // it is shrunk to stay in the cell.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
}

// --- adapter

GridAdapter::GridAdapter(FormView& view, DBGrid& grid, QWidget* area)
    : Adapter(view, grid),
      grid_(grid),
      table_(new QTableView(area)),
      frozen_(new QTableView(table_)),
      model_(new GridTableModel(*this)),
      editor_(new QLineEdit(table_->viewport())),
      ellipsis_(new QToolButton(table_->viewport())) {
  // A view does not own its model, so the table is made its parent and frees it.
  model_->setParent(table_);
  table_->setModel(model_);
  table_->setItemDelegate(new GridCellPainter(*this, table_));
  // Qt's own selection and editing are off: the grid decides which cell is current and when the
  // editor shows.
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(std::max(grid.defaultRowHeight(), 18));
  table_->verticalHeader()->setFixedWidth(grid.options().indicator ? 12 : 0);
  table_->horizontalHeader()->setHighlightSections(false);
  table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  frozen_->setModel(model_);
  frozen_->setItemDelegate(table_->itemDelegate());
  // Sharing the selection model gives both views the same current cell. It must come after both
  // setModel() calls, as each of those installs a new selection model.
  frozen_->setSelectionModel(table_->selectionModel());
  frozen_->setSelectionMode(QAbstractItemView::NoSelection);
  frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->verticalHeader()->hide();
  frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  frozen_->horizontalHeader()->setHighlightSections(false);
  frozen_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Equal row heights keep the frozen rows level with the main ones.
  frozen_->verticalHeader()->setDefaultSectionSize(table_->verticalHeader()->defaultSectionSize());
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setFrameStyle(QFrame::NoFrame);
  frozen_->hide();
  ellipsis_->setText(QStringLiteral("..."));
  editor_->hide();
  ellipsis_->hide();
  setWidget(table_);
  addPart(table_->viewport());
  addPart(table_->horizontalHeader());
  addPart(table_->horizontalHeader()->viewport());
  addPart(table_->verticalHeader()->viewport());
  addPart(table_->verticalScrollBar());
  addPart(table_->horizontalScrollBar());
  addPart(editor_);
  addPart(ellipsis_);
  addPart(frozen_->viewport());
  addPart(frozen_->horizontalHeader()->viewport());
  // A column the user widens keeps its width in the model, so the next
  // refresh does not undo it.
  QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionResized, table_,
                   [this](int section, int, int size) {
                     // Widths set by syncColumns() must not be written back: a model width of 5 is
                     // shown as 12, and without the flag the column would become 12 in the model.
                     if (!syncingColumns_ && gridColumn(section) >= 0) grid_.column(gridColumn(section)).setWidth(size);
                     syncEditor();
                   });
  // The frozen view has no visible bar of its own and follows this one. The editor is placed again
  // because its cell has moved.
  QObject::connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, table_, [this](int value) {
    frozen_->verticalScrollBar()->setValue(value);
    syncEditor();
  });
  QObject::connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, table_, [this] { syncEditor(); });
}

// With columns 0 to 3 and column 1 hidden, shown_ holds 0, 2, 3: view column 1 gives 2, and view
// column 3 gives -1.
int GridAdapter::gridColumn(int viewColumn) const {
  return viewColumn >= 0 && viewColumn < int(shown_.size()) ? shown_[std::size_t(viewColumn)] : -1;
}

// The inverse of gridColumn(), giving -1 for a hidden column or one the grid does not have.
int GridAdapter::viewColumn(int gridColumn) const {
  for (std::size_t i = 0; i < shown_.size(); ++i)
    if (shown_[i] == gridColumn) return int(i);
  return -1;
}

// shown_ has to be rebuilt before the model refreshes, since the model takes its column count from
// it, and widths can be set only once the views have those columns.
void GridAdapter::syncColumns() {
  shown_.clear();
  for (int c = 0; c < grid_.columnCount(); ++c)
    if (grid_.column(c).visible()) shown_.push_back(c);
  syncingColumns_ = true;
  model_->refresh();
  for (std::size_t i = 0; i < shown_.size(); ++i)
    table_->setColumnWidth(int(i), std::max(grid_.column(shown_[i]).width(), 12));
  syncingColumns_ = false;
  table_->horizontalHeader()->setSectionResizeMode(grid_.options().columnResize ? QHeaderView::Interactive
                                                                                : QHeaderView::Fixed);
  table_->horizontalHeader()->setVisible(grid_.options().titles);
  table_->setShowGrid(grid_.options().colLines || grid_.options().rowLines);
  frozen_->setShowGrid(table_->showGrid());
  // Comes last because it copies the main view's column widths and title height.
  syncFrozen();
}

// The frozen view covers the first columns of the main one, at their widths.
void GridAdapter::syncFrozen() {
  // The grid may ask for more frozen columns than are visible; hidden ones do not count.
  const int count = std::min(grid_.frozenColumns(), int(shown_.size()));
  if (count <= 0) {
    frozen_->hide();
    return;
  }
  int width = 0;
  // With two frozen columns of 40 and 60 the overlay is 100 wide, and the columns after them are
  // hidden in it.
  for (int c = 0; c < model_->columnCount(); ++c) {
    frozen_->setColumnHidden(c, c >= count);
    if (c < count) {
      frozen_->setColumnWidth(c, table_->columnWidth(c));
      width += table_->columnWidth(c);
    }
  }
  frozen_->horizontalHeader()->setVisible(grid_.options().titles);
  frozen_->horizontalHeader()->setFixedHeight(table_->horizontalHeader()->height());
  // Starts right of the row header and inside the table's frame. The height is the titles plus the
  // viewport, so the overlay ends above the horizontal scroll bar.
  frozen_->setGeometry(table_->verticalHeader()->width() + table_->frameWidth(), table_->frameWidth(), width,
                       table_->viewport()->height() + table_->horizontalHeader()->height());
  frozen_->verticalScrollBar()->setValue(table_->verticalScrollBar()->value());
  frozen_->show();
}

QTableView* GridAdapter::viewOf(QWidget* part) const {
  return part == frozen_->viewport() || part == frozen_->horizontalHeader()->viewport() ? frozen_ : table_;
}

// Moves the view's current index to the grid's cell. When the row or column is out of range, or
// the selected column is hidden, the index stays where it was and only the repaint is done.
void GridAdapter::syncCurrent() {
  const int row = grid_.row();
  const int col = viewColumn(grid_.selectedIndex());
  if (row >= 0 && col >= 0 && row < model_->rowCount() && col < model_->columnCount()) {
    const QModelIndex index = model_->index(row, col);
    // NoUpdate moves the current cell without selecting anything.
    table_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    table_->scrollTo(index);
  }
  table_->viewport()->update();
}

void GridAdapter::syncEditor() {
  const int row = grid_.row();
  const int col = viewColumn(grid_.selectedIndex());
  // The grid's row is checked against the model's stored count, since the views know only the
  // cells of the last refresh.
  const bool haveCell = row >= 0 && col >= 0 && row < model_->rowCount() && col < model_->columnCount();
  const QRect cell = haveCell ? table_->visualRect(model_->index(row, col)) : QRect();
  const bool button = haveCell && grid_.showsEditButton();
  // As wide as the cell is high, up to 20: a row of 18 gives 18, a row of 30 gives 20.
  const int buttonWidth = button ? std::min(cell.height(), 20) : 0;
  if (grid_.editorMode() && haveCell) {
    editor_->setGeometry(cell.adjusted(0, 0, -buttonWidth, 0));
    // The model's caret and selection: what shows selected is what typing
    // replaces.
    const Edit& edit = grid_.editor();
    const QString text = QString::fromStdString(edit.editText());
    // Setting the text moves the caret and clears the undo history, so equal text is left alone.
    if (editor_->text() != text) editor_->setText(text);
    if (edit.selLength() > 0)
      editor_->setSelection(edit.selStart(), edit.selLength());
    else
      editor_->setCursorPosition(edit.selStart());
    editor_->show();
  } else {
    editor_->hide();
  }
  if (button) {
    // QRect::right() is the last pixel inside, hence the 1: a cell from 0, 100 wide, with a button
    // of 18 gives 99 - 18 + 1 = 82, just after the editor's last pixel at 81.
    ellipsis_->setGeometry(cell.right() - buttonWidth + 1, cell.top(), buttonWidth, cell.height());
    ellipsis_->show();
  } else {
    ellipsis_->hide();
  }
}

void GridAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  if (property == prop::bounds) syncFrozen();
  // These properties leave the columns and the current cell as they are, so the full rebuild below
  // is skipped. Any other property, known here or not, runs it.
  if (property == prop::font || property == prop::color || property == prop::hint || property == prop::visible ||
      property == prop::enabled || property == prop::bounds)
    return;
  syncColumns();
  syncCurrent();
  syncEditor();
}

bool GridAdapter::passMouseToWidget(QWidget* part) const {
  return part == table_->verticalScrollBar() || part == table_->horizontalScrollBar();
}

bool GridAdapter::mousePress(QMouseEvent& event, QWidget* part) {
  // A press on a scroll bar focuses the grid and is the one case that returns false.
  if (passMouseToWidget(part)) {
    Input::focus(grid_);
    return false;
  }
  if (event.button() != Qt::LeftButton) return true;
  const QPoint pos = event.position().toPoint();
  if (part == ellipsis_) {
    Input::clickEditButton(grid_);
  } else if (part == table_->horizontalHeader()->viewport() || part == table_->horizontalHeader() ||
             part == frozen_->horizontalHeader()->viewport()) {
    // The position is relative to the part pressed, so the index must come from the view owning
    // that part. Right of the last title it is -1 and the press does nothing.
    const int section = viewOf(part)->horizontalHeader()->logicalIndexAt(pos);
    if (section >= 0) Input::clickTitle(grid_, gridColumn(section));
  } else if (part == table_->viewport() || part == frozen_->viewport()) {
    const QModelIndex index = viewOf(part)->indexAt(pos);
    // A press on empty space beside or below the cells only focuses the grid.
    if (index.isValid())
      Input::moveToCell(grid_, index.row(), gridColumn(index.column()));
    else
      Input::focus(grid_);
  } else {
    Input::focus(grid_);
  }
  return true;
}

bool GridAdapter::mouseDoubleClick(QMouseEvent& event, QWidget* part) {
  if (event.button() != Qt::LeftButton || part == ellipsis_) return true;
  // In the cell area a double click counts only on a cell; elsewhere, such as in the editor, it
  // goes on without one.
  if (part == table_->viewport() || part == frozen_->viewport()) {
    const QModelIndex index = viewOf(part)->indexAt(event.position().toPoint());
    if (!index.isValid()) return true;
  }
  Input::doubleClick(grid_);
  return true;
}

}  // namespace pp::gui
