/*
 * Builds the host's main window and opens the module's screens in it. A screen is opened by
 * calling the module's entry point inside the application's runAction, after which windows and
 * menus are brought in line with the model. The callbacks of FormWindows and MenuBridge end in
 * followActiveForm, so the menu bar follows the active form. The status bar takes its branch from
 * the session context.
 */
#include "main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <algorithm>

#include "core/version.h"
#include "db/connection.h"
#include "demo_form.h"
#include "form_windows.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/input.h"
#include "host/context.h"
#include "menu_bridge.h"
#include "view/form_view.h"

namespace pp::gui {

// An empty code, no database, a failed query and a missing row all give an empty name, so callers
// need no error handling of their own.
std::string branchName(const std::string& code) {
  const auto& database = host::context().database;
  if (!database || code.empty()) return {};
  try {
    db::ResultSet rs =
        database->query("SELECT NMFILIAL FROM FILIAL WHERE CDFILIAL = :CDFILIAL", {{"CDFILIAL", Variant(code)}});
    if (!rs.rows.empty() && !rs.rows.front().empty()) return rs.rows.front().front().toString();
  } catch (const std::exception&) {
    // The status bar then shows the code alone.
  }
  return {};
}

QString aboutText() {
  return QStringLiteral("plaparam — Parâmetros de Planejamento\nversão ") + QString::fromUtf8(productVersion());
}

MainWindow::MainWindow(Application& app, const HostOptions& options, ModuleLoader& module)
    : app_(app), options_(options), module_(module), mdi_(new QMdiArea), branch_(new QLabel) {
  setWindowTitle(QStringLiteral("plaparam — Sistema de Gestão de Refeições"));
  mdi_->setObjectName(QStringLiteral("mdi"));
  setCentralWidget(mdi_);

  QMenu* plan = menuBar()->addMenu(QStringLiteral("&Planejamento"));
  plan->addAction(QStringLiteral("Parâmetros de Planejamento"), this, [this] { openParamPla(); });
  plan->addAction(QStringLiteral("Exportar Parâmetros de Planejamento"), this, [this] { openExpParam(); });
  plan->addSeparator();
  plan->addAction(QStringLiteral("Sair"), this, &QWidget::close);
  QMenu* windowMenu = menuBar()->addMenu(QStringLiteral("&Janela"));
  windowMenu->addAction(QStringLiteral("Cascata"), mdi_, &QMdiArea::cascadeSubWindows);
  windowMenu->addAction(QStringLiteral("Lado a lado"), mdi_, &QMdiArea::tileSubWindows);
  QMenu* help = menuBar()->addMenu(QStringLiteral("A&juda"));
  help->addAction(QStringLiteral("Sobre o plaparam"), this,
                  [this] { QMessageBox::about(this, QStringLiteral("Sobre o plaparam"), aboutText()); });

  // The MDI area must exist by now: the FormWindows constructor connects to its activation signal.
  windows_ = std::make_unique<FormWindows>(app, *mdi_, *this);
  menus_ = std::make_unique<MenuBridge>(*menuBar(), windowMenu->menuAction());
  windows_->onActionDone = [this] { followActiveForm(); };
  // A menu action does not pass through a FormView, whose callback would sync the windows, so that
  // is done here before the menus follow.
  menus_->onActionDone = [this] {
    windows_->sync();
    followActiveForm();
  };
  menus_->onShortcutKey = [this](const QKeyEvent& key) {
    // A form without a window has no view, and the key is then dropped.
    if (FormView* view = windows_->viewOf(menus_->form())) view->takeKey(key);
  };

  auto* server = new QLabel(
      QStringLiteral("Servidor: %1:%2").arg(QString::fromStdString(options.serverHost)).arg(options.serverPort));
  auto* op = new QLabel(QStringLiteral("Operador: %1").arg(QString::fromStdString(options.operador)));
  auto* mod = new QLabel(QStringLiteral("Módulo: %1").arg(options.module));
  server->setObjectName(QStringLiteral("statusServer"));
  op->setObjectName(QStringLiteral("statusOperator"));
  branch_->setObjectName(QStringLiteral("statusBranch"));
  mod->setObjectName(QStringLiteral("statusModule"));
  statusBar()->addWidget(server);
  statusBar()->addWidget(op);
  statusBar()->addWidget(branch_, 1);
  statusBar()->addPermanentWidget(mod);
  refreshStatus();
  resize(1100, 760);
}

// Defined here because the header only declares FormWindows and MenuBridge, and unique_ptr needs
// the complete types to delete them.
MainWindow::~MainWindow() = default;

// Code 12 with the name Centro and a fixed branch gives "Filial: 12 - Centro (fixa)"; without a
// name the middle part is left out.
void MainWindow::refreshStatus() {
  const std::string code = host::context().filiProc;
  QString text =
      QStringLiteral("Filial: %1").arg(code.empty() ? QStringLiteral("(nenhuma)") : QString::fromStdString(code));
  if (const std::string name = branchName(code); !name.empty())
    text += QStringLiteral(" - ") + QString::fromStdString(name);
  if (host::context().moduFili) text += QStringLiteral(" (fixa)");
  branch_->setText(text);
}

void MainWindow::actionDone() {
  // The windows come first, since sync may only now create the view that is to receive the focus.
  windows_->sync();
  followActiveForm();
  if (Form* active = app_.activeForm())
    if (FormView* view = windows_->viewOf(active)) view->applyFocus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Remembers the forms already tried, so one that is still visible after its close was accepted
  // is not asked again and the loop ends. The pointers are only compared, as their forms may be
  // freed by then.
  std::vector<const Form*> asked;
  for (;;) {
    // Closing one screen may free forms: the list is read again each time.
    Form* next = nullptr;
    for (Form* f : app_.forms())
      if (f->visible() && std::find(asked.begin(), asked.end(), f) == asked.end()) {
        next = f;
        break;
      }
    if (!next) break;
    asked.push_back(next);
    // One refusal cancels the quit, but screens closed before it stay closed; actionDone then
    // updates windows and menus.
    if (!Input::closeForm(*next)) {
      event->ignore();
      actionDone();
      return;
    }
  }
  windows_->sync();
  event->accept();
}

void MainWindow::followActiveForm() {
  Form* active = app_.activeForm();
  if (active && active->formStyle() != FormStyle::MDIChild) return;  // dialogs keep the host menus
  menus_->showMenuOf(active && active->visible() ? active : nullptr);
}

bool MainWindow::reportMissingModule(const QString& reason) {
  // A screenshot run has nobody to dismiss a box, so the reason goes to the log. Otherwise the box
  // appears on the first call only.
  if (!options_.screenshot.empty()) {
    qWarning("%s", qPrintable(reason));
  } else if (!missingReported_) {
    QMessageBox::warning(this, QStringLiteral("Módulo não carregado"),
                         reason + QStringLiteral("\n\nSerá aberta uma tela de demonstração da plataforma."));
  }
  missingReported_ = true;
  return false;
}

bool MainWindow::openParamPla() {
  CriaParamPlaFn entry = module_.criaParamPla();
  if (!entry) reportMissingModule(module_.error());
  // The demonstration form stands in for a missing entry point, so the result is that of runAction
  // and not of the module's loading.
  const bool ok = app_.runAction([&] {
    if (entry)
      entry();
    else
      script::showDemoForm(app_);
  });
  windows_->sync();
  followActiveForm();
  return ok;
}

bool MainWindow::openExpParam() {
  CriaExpParamFn entry = module_.criaExpParam();
  // No form stands in here: a missing entry point ends the call, and the warning comes at each
  // attempt.
  if (!entry) {
    const QString reason = module_.error();
    if (options_.screenshot.empty())
      QMessageBox::warning(this, QStringLiteral("Módulo não carregado"), reason);
    else
      qWarning("%s", qPrintable(reason));
    return false;
  }
  const std::string code = host::context().filiProc;
  const std::string name = branchName(code);
  // Both strings are locals, so the pointers given to the module are valid only until this method
  // returns.
  const bool ok = app_.runAction([&] { entry(code.c_str(), name.c_str()); });
  windows_->sync();
  followActiveForm();
  return ok;
}

}  // namespace pp::gui
