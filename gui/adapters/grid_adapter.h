#pragma once
// The data grid as a table view: the model's columns, titles and widths,
// the current cell, the cell editor with its ellipsis button, and every
// cell painted from what the grid's cell drawing (OnDrawColumnCell or the
// default, highlighted cells included) recorded on its canvas. The view
// asks only for the cells it shows, so a grid of thousands of rows costs
// what its visible cells cost. Frozen columns are a second view over the
// same model laid over the left edge, scrolling down with the first.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <vector>

#include "forms/color.h"
#include "view/adapter.h"

class QTableView;
class QLineEdit;
class QToolButton;

namespace pp {
class DBGrid;
class Image;
}  // namespace pp

namespace pp::gui {

class GridAdapter;

class GridTableModel : public QAbstractTableModel {
 public:
  explicit GridTableModel(GridAdapter& adapter) : adapter_(adapter) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void refresh();

 private:
  GridAdapter& adapter_;
  int rows_ = 0;
  int cols_ = 0;
};

class GridCellPainter : public QStyledItemDelegate {
 public:
  // A view does not own its delegate: the painter belongs to `owner`.
  GridCellPainter(GridAdapter& adapter, QObject* owner) : QStyledItemDelegate(owner), adapter_(adapter) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  GridAdapter& adapter_;
};

class GridAdapter : public Adapter {
 public:
  GridAdapter(FormView& view, DBGrid& grid, QWidget* area);
  void sync(std::string_view property) override;
  bool mousePress(QMouseEvent& event, QWidget* part) override;
  bool mouseDoubleClick(QMouseEvent& event, QWidget* part) override;
  bool passMouseToWidget(QWidget* part) const override;

  DBGrid& grid() const { return grid_; }
  QTableView* table() const { return table_; }
  // The grid's column shown at a view column (hidden columns are left out).
  int gridColumn(int viewColumn) const;
  int viewColumn(int gridColumn) const;
  const std::vector<int>& shownColumns() const { return shown_; }

 private:
  void syncColumns();
  void syncCurrent();
  void syncEditor();
  void syncFrozen();
  // The view a part belongs to: the frozen columns' or the main one.
  QTableView* viewOf(QWidget* part) const;

  DBGrid& grid_;
  QTableView* table_;
  QTableView* frozen_;
  GridTableModel* model_;
  QLineEdit* editor_;
  QToolButton* ellipsis_;
  std::vector<int> shown_;
  bool syncingColumns_ = false;
};

// The picture an image of the model stands for: our own check pictures for
// the check images (by their name), else its decoded bitmap with the
// transparent colour left out.
QImage pictureOf(const Image& image, Color transparent);

}  // namespace pp::gui
