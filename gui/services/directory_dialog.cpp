/*
 * Lets the user pick a folder from a tree or type its path. The path box alone holds the result:
 * selecting in the tree writes into it, directory() reads it and accept() checks it before the
 * dialog may close. The constructor relies on that link, and on filling the box last.
 */
#include "directory_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace pp::gui {

DirectoryDialog::DirectoryDialog(const QString& caption, const QString& start, bool allowNew, QWidget* parent)
    : QDialog(parent),
      model_(new QFileSystemModel(this)),
      tree_(new QTreeView),
      path_(new QLineEdit),
      allowNew_(allowNew) {
  setWindowTitle(caption.isEmpty() ? QStringLiteral("Selecionar diretório") : caption);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath(QDir::rootPath());
  tree_->setModel(model_);
  // Leaves just the name column; size, type and date are hidden.
  for (int c = 1; c < model_->columnCount(); ++c) tree_->hideColumn(c);
  tree_->header()->hide();
  path_->setObjectName(QStringLiteral("path"));

  auto* buttons = new QDialogButtonBox;
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &DirectoryDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &DirectoryDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tree_, 1);
  layout->addWidget(
      new QLabel(allowNew ? QStringLiteral("Diretório (pode digitar um novo nome):") : QStringLiteral("Diretório:")));
  layout->addWidget(path_);
  layout->addWidget(buttons);
  resize(460, 420);

  // The view gets its selection model from setModel, so this connection has to come after it.
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { path_->setText(QDir::toNativeSeparators(model_->filePath(index))); });

  // Start at the deepest existing folder of the given path; keep the whole
  // given text in the path box.
  QString existing = start;
  while (!existing.isEmpty() && !QFileInfo(existing).isDir()) existing = QFileInfo(existing).path();
  // With only /data present, "/data/a/b" climbs to "/data". A relative "x/y" with no such folders
  // climbs to "." and, like an empty start, falls back to the home folder.
  if (existing.isEmpty() || existing == QStringLiteral(".")) existing = QDir::homePath();
  const QModelIndex index = model_->index(existing);
  tree_->setCurrentIndex(index);
  tree_->scrollTo(index);
  // Must follow setCurrentIndex, whose signal has just put the existing folder's path in the box.
  path_->setText(start.isEmpty() ? existing : start);
  path_->setFocus();
}

// Spaces around the text, doubled separators and a trailing one are dropped: " /tmp//a/ " gives
// "/tmp/a".
QString DirectoryDialog::directory() const { return QDir::cleanPath(path_->text().trimmed()); }

void DirectoryDialog::accept() {
  const QString dir = directory();
  // A refusal returns without calling the base class, so the dialog stays open for a correction.
  if (dir.isEmpty() || dir == QStringLiteral(".")) {
    QMessageBox::warning(this, windowTitle(), QStringLiteral("Informe um diretório."));
    return;
  }
  // isDir is also false for an ordinary file, so a file's path is refused here too.
  if (!allowNew_ && !QFileInfo(dir).isDir()) {
    QMessageBox::warning(this, windowTitle(), QStringLiteral("Diretório não encontrado: %1").arg(dir));
    return;
  }
  QDialog::accept();
}

}  // namespace pp::gui
