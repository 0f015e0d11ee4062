/*
 * Answers the model's requests for dialogs, cursors and error messages with modal Qt windows and
 * Portuguese captions. installQtServices stores the main window and registers one object per
 * service; after that each dialog asks dialogParent for its owner at the moment it opens. The
 * pickers and the text input write to their in-out argument only when the user accepts; on a
 * cancel they return false and leave the caller's value as it was. Message boxes take captions and
 * roles from one button table, and the clicked button is mapped back to a model result.
 */
#include "qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <utility>

#include "directory_dialog.h"
#include "qt_busy_indicator.h"
#include "qt_color.h"
#include "qt_search_window.h"

namespace pp::gui {
namespace {

// Becomes null by itself when the window is destroyed; dialogs opened after that have no parent
// instead of a dangling one.
QPointer<QWidget> parentWindow;

struct ButtonInfo {
  DialogButton button;
  const char* caption;
  QMessageBox::ButtonRole role;
};

// In the order the buttons appear.
constexpr std::array<ButtonInfo, 11> buttonTable = {{
    {DialogButton::Yes, "&Sim", QMessageBox::YesRole},
    {DialogButton::No, "&Não", QMessageBox::NoRole},
    {DialogButton::Ok, "OK", QMessageBox::AcceptRole},
    {DialogButton::Cancel, "Cancelar", QMessageBox::RejectRole},
    {DialogButton::Abort, "&Abortar", QMessageBox::RejectRole},
    {DialogButton::Retry, "&Repetir", QMessageBox::AcceptRole},
    {DialogButton::Ignore, "&Ignorar", QMessageBox::AcceptRole},
    {DialogButton::All, "&Todos", QMessageBox::YesRole},
    {DialogButton::NoToAll, "N&ão para todos", QMessageBox::NoRole},
    {DialogButton::YesToAll, "Sim para t&odos", QMessageBox::YesRole},
    {DialogButton::Help, "Aj&uda", QMessageBox::HelpRole},
}};

QMessageBox::Icon iconOf(DialogType type) {
  switch (type) {
    case DialogType::Warning:
      return QMessageBox::Warning;
    case DialogType::Error:
      return QMessageBox::Critical;
    case DialogType::Information:
      return QMessageBox::Information;
    case DialogType::Confirmation:
      return QMessageBox::Question;
    case DialogType::Custom:
      break;
  }
  return QMessageBox::NoIcon;
}

QString titleOf(DialogType type) {
  switch (type) {
    case DialogType::Warning:
      return QStringLiteral("Aviso");
    case DialogType::Error:
      return QStringLiteral("Erro");
    case DialogType::Information:
      return QStringLiteral("Informação");
    case DialogType::Confirmation:
      return QStringLiteral("Confirmação");
    // Custom has no title of its own, so the box carries the application's display name.
    case DialogType::Custom:
      break;
  }
  return QApplication::applicationDisplayName();
}

}  // namespace

void setDialogParent(QWidget* parent) { parentWindow = parent; }
QWidget* dialogParent() {
  // An open modal window comes before the main window, so a dialog raised from another dialog
  // belongs to that one and stays in front of it.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return parentWindow.data();
}

// The caption keeps its accelerator mark, as in "&Sim". A button that is not in the table gives an
// empty string, not null.
const char* buttonCaption(DialogButton b) {
  for (const ButtonInfo& info : buttonTable)
    if (info.button == b) return info.caption;
  return "";
}

ModalResult QtMessageDialog::show(const std::string& text, DialogType type, DialogButtons buttons, int) {
  // An empty set becomes OK, so that the box has a button whose click can be found again in the
  // list below.
  if (buttons.empty()) buttons = DialogButton::Ok;
  QMessageBox box(iconOf(type), titleOf(type), QString::fromStdString(text), QMessageBox::NoButton, dialogParent());
  // Buttons added with a caption of their own are told apart only by pointer after exec, so each
  // one is kept with the model button it stands for.
  std::vector<std::pair<QAbstractButton*, DialogButton>> made;
  for (const ButtonInfo& info : buttonTable) {
    // Help gets no button even when the caller asks for it.
    if (!buttons.has(info.button) || info.button == DialogButton::Help) continue;
    QPushButton* b = box.addButton(QString::fromUtf8(info.caption), info.role);
    made.emplace_back(b, info.button);
    if (DialogButtons::resultOf(info.button) == buttons.defaultResult()) box.setDefaultButton(b);
  }
  // Escape answers Cancel, or No, or the only button there is.
  for (DialogButton escape : {DialogButton::Cancel, DialogButton::No, DialogButton::Ok})
    if (buttons.has(escape)) {
      // The first candidate in the set decides: Yes, No and Cancel give Cancel; Yes and No give
      // No. The break keeps a later candidate from replacing it.
      for (auto& [b, which] : made)
        if (which == escape) box.setEscapeButton(b);
      break;
    }
  box.exec();
  for (auto& [b, which] : made)
    if (box.clickedButton() == b) return DialogButtons::resultOf(which);
  // Reached when the box closed without a click on one of its buttons. The caller gets Cancel only
  // if it offered Cancel, otherwise None.
  return buttons.has(DialogButton::Cancel) ? ModalResult::Cancel : ModalResult::None;
}

bool QtColorPicker::pick(Color initial, Color& chosen) {
  QColor c = QColorDialog::getColor(toQColor(initial), dialogParent(), QStringLiteral("Cor"));
  // A cancelled colour dialog returns an invalid colour.
  if (!c.isValid()) return false;
  chosen = fromQColor(c);
  return true;
}

bool QtDirectoryPicker::select(const std::string& caption, std::string& directory, bool allowNew) {
  DirectoryDialog dialog(QString::fromStdString(caption), QString::fromStdString(directory), allowNew, dialogParent());
  if (dialog.exec() != QDialog::Accepted) return false;
  directory = dialog.directory().toStdString();
  return true;
}

bool QtTextInput::ask(const std::string& title, const std::string& prompt, std::string& value) {
  QInputDialog dialog(dialogParent());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextValue(QString::fromStdString(value));
  // Typing replaces the value offered; the arrow keys keep it.
  if (auto* box = dialog.findChild<QLineEdit*>()) box->selectAll();
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("Cancelar"));
  if (dialog.exec() != QDialog::Accepted) return false;
  // An empty text confirmed with OK is still an answer and returns true; only the return value
  // tells it from a cancel.
  value = dialog.textValue().toStdString();
  return true;
}

bool QtFileSaver::save(const std::string& caption, const std::string& filter, std::string& fileName) {
  const QString chosen = QFileDialog::getSaveFileName(dialogParent(), QString::fromStdString(caption),
                                                      QString::fromStdString(fileName), QString::fromStdString(filter));
  // Qt reports a cancelled file dialog as an empty name.
  if (chosen.isEmpty()) return false;
  fileName = chosen.toStdString();
  return true;
}

void QtCursorDisplay::setCursor(Cursor c) {
  // Qt keeps override cursors on a stack. Taking our own entry off before adding another keeps at
  // most one there, so HourGlass twice and then Default leaves none behind.
  if (overridden_) {
    QApplication::restoreOverrideCursor();
    overridden_ = false;
  }
  Qt::CursorShape shape = Qt::ArrowCursor;
  switch (c) {
    case Cursor::Default:
    case Cursor::Arrow:
      // No override is set for these two, so each widget shows its own cursor again.
      return;
    case Cursor::HourGlass:
      shape = Qt::WaitCursor;
      break;
    case Cursor::AppStart:
      shape = Qt::BusyCursor;
      break;
    case Cursor::HandPoint:
      shape = Qt::PointingHandCursor;
      break;
    case Cursor::IBeam:
      shape = Qt::IBeamCursor;
      break;
    case Cursor::No:
      shape = Qt::ForbiddenCursor;
      break;
    case Cursor::SizeAll:
      shape = Qt::SizeAllCursor;
      break;
  }
  QApplication::setOverrideCursor(shape);
  overridden_ = true;
}

void QtErrorDisplay::showError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Erro"), QString::fromStdString(text), QMessageBox::NoButton,
                  dialogParent());
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

void installQtServices(QWidget* parent) {
  setDialogParent(parent);
  Services& s = services();
  s.setMessageDialog(std::make_shared<QtMessageDialog>());
  s.setColorPicker(std::make_shared<QtColorPicker>());
  s.setDirectoryPicker(std::make_shared<QtDirectoryPicker>());
  s.setTextInput(std::make_shared<QtTextInput>());
  s.setFileSaver(std::make_shared<QtFileSaver>());
  s.setCursorDisplay(std::make_shared<QtCursorDisplay>());
  s.setBusyIndicator(std::make_shared<QtBusyIndicator>());
  s.setErrorDisplay(std::make_shared<QtErrorDisplay>());
  host::setSearchService(std::make_shared<QtSearchService>());
}

}  // namespace pp::gui
