#pragma once
// Chooses a directory from the folder tree or by typing its path; with
// allowNew the typed path may name a folder that does not exist yet (it is
// not created here).
#include <QDialog>

class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace pp::gui {

class DirectoryDialog : public QDialog {
  Q_OBJECT
 public:
  DirectoryDialog(const QString& caption, const QString& start, bool allowNew, QWidget* parent = nullptr);
  QString directory() const;

 protected:
  void accept() override;

 private:
  QFileSystemModel* model_;
  QTreeView* tree_;
  QLineEdit* path_;
  bool allowNew_;
};

}  // namespace pp::gui
