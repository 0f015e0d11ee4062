#pragma once
// The host application's main window: an MDI area for the screens, the
// menu "Planejamento" that opens them through the module's entry points,
// the active screen's own menus, and a status bar with the session.
#include <QMainWindow>
#include <memory>

#include "host_options.h"
#include "module_loader.h"

class QLabel;
class QMdiArea;

namespace pp {
class Application;
class Form;
}  // namespace pp

namespace pp::gui {

class FormWindows;
class MenuBridge;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(Application& app, const HostOptions& options, ModuleLoader& module);
  ~MainWindow() override;

  // "Parâmetros de Planejamento": CriaParamPla, or the demonstration form
  // when the module is missing. Returns false when nothing could be opened.
  bool openParamPla();
  // "Exportar Parâmetros de Planejamento": CriaExpParam for the branch
  // being processed.
  bool openExpParam();

  FormWindows& windows() const { return *windows_; }
  QMdiArea& mdi() const { return *mdi_; }
  void refreshStatus();
  // After an action that did not come through Qt (a scenario's step): the
  // windows and menus follow the model, and the Qt focus its focused control.
  void actionDone();

 protected:
  // Quitting closes each open screen as its close button does (one with an
  // edit pending asks first); the host stays while a screen stays open.
  void closeEvent(QCloseEvent* event) override;

 private:
  void followActiveForm();
  bool reportMissingModule(const QString& reason);

  Application& app_;
  HostOptions options_;
  ModuleLoader& module_;
  QMdiArea* mdi_;
  std::unique_ptr<FormWindows> windows_;
  std::unique_ptr<MenuBridge> menus_;
  QLabel* branch_;
  bool missingReported_ = false;
};

// The name of a branch in the host's database, or "" (no database, no row).
std::string branchName(const std::string& code);
// The text of the about box: the product and its version.
QString aboutText();

}  // namespace pp::gui
