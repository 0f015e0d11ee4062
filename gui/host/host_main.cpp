// plaparam-host: the host application. Fills the session context from the
// command line, loads the screen module and shows its screens in an MDI
// window, or renders one offscreen into a PNG (--screenshot).
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "core/errors.h"
#include "db/connection.h"
#include "forms/application.h"
#include "host/context.h"
#include "host_options.h"
#include "main_window.h"
#include "module_loader.h"
#include "screenshot.h"
#include "services/qt_dialogs.h"

namespace {

// The token may also come from the environment, which keeps it out of the
// process list.
void applyContext(const pp::gui::HostOptions& o, std::string& databaseError) {
  pp::host::HostContext ctx;
  ctx.webUrl = o.serverHost;
  ctx.webPort = o.serverPort;
  ctx.token = o.token;
  if (ctx.token.empty())
    if (const char* env = std::getenv("PLAPARAM_TOKEN")) ctx.token = env;
  ctx.operador = o.operador;
  ctx.filiProc = o.branch;
  ctx.moduFili = o.branchLocked;
  ctx.moduloAtiv = o.module;
  ctx.idioma = o.language;
  if (!o.database.empty()) {
    try {
      ctx.database = pp::db::Connection::open(o.database);
    } catch (const std::exception& e) {
      databaseError = std::string("Não foi possível abrir o banco de dados ") + o.database + ": " + e.what();
    }
  }
  pp::host::setContext(std::move(ctx));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  pp::gui::ParsedOptions parsed;
  try {
    parsed = pp::gui::parseHostOptions(args);
  } catch (const pp::Error& e) {
    std::fprintf(stderr, "plaparam-host: %s\n", e.what());
    return 2;
  }
  if (parsed.help) {
    std::fputs(pp::gui::hostUsage().c_str(), stdout);
    return 0;
  }
  const pp::gui::HostOptions& options = parsed.options;
  if (!options.screenshot.empty() && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("plaparam-host"));
  QApplication::setApplicationDisplayName(QStringLiteral("plaparam"));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(9);
  QApplication::setFont(font);

  std::string databaseError;
  applyContext(options, databaseError);

  pp::Application app;
  app.setTitle("plaparam");
  pp::gui::ModuleLoader module;
  module.load(QString::fromStdString(options.library));

  pp::gui::MainWindow window(app, options, module);
  if (!options.screenshot.empty()) {
    if (!databaseError.empty()) std::fprintf(stderr, "plaparam-host: %s\n", databaseError.c_str());
    return pp::gui::runScreenshot(window, options);
  }
  pp::gui::installQtServices(&window);
  window.show();
  if (!databaseError.empty()) QMessageBox::warning(&window, QStringLiteral("Banco de dados"), QString::fromStdString(databaseError));
  window.openParamPla();
  const int status = QApplication::exec();
  // Forms go before the services and windows they use.
  for (pp::Form* f : app.forms()) f->release();
  app.processReleases();
  return status;
}
