#pragma once
// The host's search windows: a list of rows with labelled columns that
// filters as the user types (Enter picks, Escape cancels, a double click
// picks), and the multi-selection list where the user marks rows.
#include <QDialog>

#include "host/search_service.h"

class QLineEdit;
class QTableWidget;
class QLabel;

namespace pp::gui {

class SearchWindow : public QDialog {
  Q_OBJECT
 public:
  SearchWindow(const host::SearchRequest& request, QWidget* parent = nullptr);
  host::SearchAnswer answer() const;

  QLineEdit* filterBox() const { return filter_; }
  QTableWidget* table() const { return table_; }
  // Rows the filter lets through, in request order.
  int visibleRowCount() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyFilter(const QString& text);
  void pickCurrent();
  void markAll(bool on);
  void moveCurrent(int step);

  const host::SearchRequest& request_;
  QLineEdit* filter_;
  QTableWidget* table_;
  QLabel* empty_;
  int picked_ = -1;
};

class QtSearchService : public host::SearchService {
 public:
  host::SearchAnswer show(const host::SearchRequest& request) override;
};

}  // namespace pp::gui
