/*
 * Shows a search request as a modal list with a filter box and turns what the user did into an
 * answer. The table has one row per request row in the same order, and filtering only hides rows,
 * so a table row number is also the index into the request. Focus starts in the filter box, and an
 * event filter on the box and the table handles the list's keys from either. The window holds a
 * reference to the request, which must outlive it; QtSearchService::show runs the window and reads
 * the answer within one call.
 */
#include "qt_search_window.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt_dialogs.h"

namespace pp::gui {
namespace {

// "Filial|Não há filial cadastrada.": window title, then the text shown
// when the list is empty.
std::pair<QString, QString> splitTitle(const std::string& title) {
  const QString t = QString::fromStdString(title);
  const qsizetype bar = t.indexOf('|');
  // Without a bar the whole title is the caption and a stock text is used for the empty list. Only
  // the first bar splits: "A|B|C" gives "A" and "B|C".
  if (bar < 0) return {t, QStringLiteral("Nenhum registro encontrado.")};
  return {t.left(bar), t.mid(bar + 1)};
}

}  // namespace

SearchWindow::SearchWindow(const host::SearchRequest& request, QWidget* parent)
    : QDialog(parent), request_(request), filter_(new QLineEdit), table_(new QTableWidget), empty_(new QLabel) {
  auto [title, emptyText] = splitTitle(request.title);
  setWindowTitle(title.isEmpty() ? QStringLiteral("Pesquisa") : title);
  filter_->setObjectName(QStringLiteral("filter"));
  filter_->setPlaceholderText(QStringLiteral("Digite para filtrar"));
  empty_->setText(emptyText);
  // Depends on the request alone: a filter that hides every row does not bring this text up.
  empty_->setVisible(request.rows.empty());

  const int cols = int(request.columns.size());
  table_->setObjectName(QStringLiteral("rows"));
  table_->setColumnCount(cols);
  table_->setRowCount(int(request.rows.size()));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  const QFontMetrics fm(table_->font());
  QStringList labels;
  for (int c = 0; c < cols; ++c) {
    const host::SearchColumn& col = request.columns[std::size_t(c)];
    labels << QString::fromStdString(col.label.empty() ? col.fieldName : col.label);
    // The wider of the column's width and its label counts, held between 4 and 60 characters. With
    // an average character of 7 pixels, a width of 100 becomes 60 * 7 + 16 = 436 pixels.
    const int chars = std::max(col.width, int(col.label.size()));
    table_->setColumnWidth(c, fm.averageCharWidth() * std::clamp(chars, 4, 60) + 16);
  }
  table_->setHorizontalHeaderLabels(labels);
  for (int r = 0; r < int(request.rows.size()); ++r) {
    const auto& row = request.rows[std::size_t(r)];
    // A row shorter than the column list leaves its last cells without an item, which is why the
    // other methods test item() for null.
    for (int c = 0; c < cols && c < int(row.size()); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(row[std::size_t(c)]));
      item->setData(Qt::UserRole, r);
      if (c == 0 && request.multiSelect) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The list of marks may be shorter than the rows; rows beyond its end start unmarked.
        const bool on = std::size_t(r) < request.marked.size() && request.marked[std::size_t(r)];
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
      }
      table_->setItem(r, c, item);
    }
  }
  if (!request.rows.empty()) {
    // A starting row outside the list, such as -1, falls back to the first row.
    const int start = request.currentRow >= 0 && request.currentRow < table_->rowCount() ? request.currentRow : 0;
    table_->setCurrentCell(start, 0);
  }

  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
  ok->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &SearchWindow::pickCurrent);
  connect(buttons, &QDialogButtonBox::rejected, this, &SearchWindow::reject);
  connect(filter_, &QLineEdit::textChanged, this, &SearchWindow::applyFilter);
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (request_.multiSelect) {
      // Only column 0 carries a check box, so a double click on any cell toggles the one at the
      // start of its row.
      QTableWidgetItem* item = table_->item(row, 0);
      if (item) item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    } else {
      pickCurrent();
    }
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(filter_);
  layout->addWidget(table_, 1);
  layout->addWidget(empty_);
  if (request.multiSelect) {
    auto* marks = new QHBoxLayout;
    auto* all = new QPushButton(QStringLiteral("Marcar todos"));
    auto* none = new QPushButton(QStringLiteral("Desmarcar todos"));
    all->setAutoDefault(false);
    none->setAutoDefault(false);
    connect(all, &QPushButton::clicked, this, [this] { markAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { markAll(false); });
    marks->addWidget(all);
    marks->addWidget(none);
    marks->addStretch();
    layout->addLayout(marks);
  }
  layout->addWidget(buttons);
  filter_->installEventFilter(this);
  table_->installEventFilter(this);
  int width = 40;
  for (int c = 0; c < cols; ++c) width += table_->columnWidth(c);
  // Column widths of 100 and 150 make 290 with the margin, which is raised to 360; wide tables
  // stop at 900.
  resize(std::clamp(width, 360, 900), 420);
  filter_->setFocus();
}

// Shows the rows where at least one cell contains the trimmed text, ignoring case; a blank filter
// shows them all. The inner loop stops at the first cell that matches.
void SearchWindow::applyFilter(const QString& text) {
  const QString needle = text.trimmed();
  int firstShown = -1;
  for (int r = 0; r < table_->rowCount(); ++r) {
    bool match = needle.isEmpty();
    for (int c = 0; !match && c < table_->columnCount(); ++c)
      if (QTableWidgetItem* item = table_->item(r, c)) match = item->text().contains(needle, Qt::CaseInsensitive);
    table_->setRowHidden(r, !match);
    if (match && firstShown < 0) firstShown = r;
  }
  const int current = table_->currentRow();
  // A current row that is still shown stays current. Otherwise the first shown row takes over.
  // With none shown, clearSelection leaves the current row on a hidden one, so pickCurrent has to
  // test for that.
  if (current < 0 || table_->isRowHidden(current)) {
    if (firstShown >= 0)
      table_->setCurrentCell(firstShown, 0);
    else
      table_->clearSelection();
  }
}

int SearchWindow::visibleRowCount() const {
  int n = 0;
  for (int r = 0; r < table_->rowCount(); ++r) n += table_->isRowHidden(r) ? 0 : 1;
  return n;
}

void SearchWindow::moveCurrent(int step) {
  int r = table_->currentRow();
  // Steps over hidden rows and stays put when none is left in that direction. With no current row
  // r is -1, so a step down starts at row 0.
  for (int next = r + step; next >= 0 && next < table_->rowCount(); next += step)
    if (!table_->isRowHidden(next)) {
      table_->setCurrentCell(next, 0);
      return;
    }
}

void SearchWindow::markAll(bool on) {
  // Rows hidden by the filter keep their marks, so the user can filter, mark all, and filter again
  // to add more.
  for (int r = 0; r < table_->rowCount(); ++r)
    if (QTableWidgetItem* item = table_->item(r, 0); item && !table_->isRowHidden(r))
      item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void SearchWindow::pickCurrent() {
  // Here OK confirms the marks as they stand, none included; answer() reads them from the table,
  // and picked_ is not used.
  if (request_.multiSelect) {
    accept();
    return;
  }
  const int r = table_->currentRow();
  if (r < 0 || table_->isRowHidden(r)) return;  // nothing to pick yet
  picked_ = r;
  accept();
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      pickCurrent();
      return true;
    case Qt::Key_Escape:
      reject();
      return true;
    // Taken from the filter box as well, so the list moves while the user goes on typing.
    case Qt::Key_Up:
      moveCurrent(-1);
      return true;
    case Qt::Key_Down:
      moveCurrent(1);
      return true;
    case Qt::Key_Space:
      // Space marks the current row, from the filter box too (a blank
      // there is typed with Shift).
      if (request_.multiSelect && (watched == table_ || !(key->modifiers() & Qt::ShiftModifier))) {
        // Without a current row item() gets -1 and returns null; the key is still consumed.
        if (QTableWidgetItem* item = table_->item(table_->currentRow(), 0))
          item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return true;
      }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

host::SearchAnswer SearchWindow::answer() const {
  host::SearchAnswer a;
  a.confirmed = result() == QDialog::Accepted;
  // After a cancel the marks and the row keep their default values, so callers must look at
  // confirmed first.
  if (!a.confirmed) return a;
  if (request_.multiSelect) {
    a.marked.assign(request_.rows.size(), false);
    // Hidden rows are read too: a mark set before the filter changed still counts. A row without a
    // first cell stays false.
    for (int r = 0; r < table_->rowCount(); ++r)
      if (QTableWidgetItem* item = table_->item(r, 0)) a.marked[std::size_t(r)] = item->checkState() == Qt::Checked;
  } else {
    a.row = picked_;
  }
  return a;
}

host::SearchAnswer QtSearchService::show(const host::SearchRequest& request) {
  SearchWindow window(request, dialogParent());
  window.exec();
  return window.answer();
}

}  // namespace pp::gui
