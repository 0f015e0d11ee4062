// plaparam-host: the host application. Fills the session context from the
// command line, loads the screen module and shows its screens in an MDI
// window, or renders one offscreen into a PNG (--screenshot).
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/errors.h"
#include "db/connection.h"
#include "forms/application.h"
#include "host/context.h"
#include "host_options.h"
#include "main_window.h"
#include "module_loader.h"
#include "screenshot.h"
#include "script_mode.h"
#include "services/portuguese.h"
#include "services/qt_dialogs.h"

namespace {

// The demo database scripts/run.sh keeps, when it exists.
std::string demoDatabase() {
  // The first variable that is set decides, even if no database lies there. PLAPARAM_DATA_DIR is
  // the directory itself, while the other two get a subdirectory: a HOME of /home/u leads to
  // /home/u/.local/share/plaparam/demo.sqlite. The result is empty if that file does not exist.
  std::string dir;
  if (const char* d = std::getenv("PLAPARAM_DATA_DIR"))
    dir = d;
  else if (const char* x = std::getenv("XDG_DATA_HOME"))
    dir = std::string(x) + "/plaparam";
  else if (const char* h = std::getenv("HOME"))
    dir = std::string(h) + "/.local/share/plaparam";
  const std::string file = dir + "/demo.sqlite";
  return !dir.empty() && std::filesystem::exists(file) ? file : std::string();
}

// The session of the command line, with the suite database opened.
void applyContext(const pp::gui::HostOptions& o, std::string& databaseError) {
  pp::host::HostContext ctx = pp::gui::sessionContext(o);
  const std::string database = o.database.empty() ? demoDatabase() : o.database;
  if (!database.empty()) {
    // A database that cannot be opened does not stop the host: the context is set without one, and
    // the message is kept for main, which knows whether to print it or show a box.
    try {
      ctx.database = pp::db::Connection::open(database);
    } catch (const std::exception& e) {
      databaseError = std::string("Não foi possível abrir o banco de dados ") + database + ": " + e.what();
    }
  }
  pp::host::setContext(std::move(ctx));
}

}  // namespace

int main(int argc, char** argv) {
  // The arguments are read before QApplication exists, so help, version and usage mistakes are
  // answered without a display.
  std::vector<std::string> args(argv + 1, argv + argc);
  pp::gui::ParsedOptions parsed;
  try {
    parsed = pp::gui::parseHostOptions(args);
  } catch (const pp::Error& e) {
    std::fputs(pp::gui::hostMistake(e.what()).c_str(), stderr);
    return 2;
  }
  if (parsed.help || parsed.version) {
    std::fputs((parsed.help ? pp::gui::hostUsage() : pp::gui::hostVersion()).c_str(), stdout);
    return 0;
  }
  const pp::gui::HostOptions& options = parsed.options;
  // The unattended modes need no display.
  const bool unattended = !options.screenshot.empty() || !options.script.empty();
  // Has to come before QApplication, which chooses its platform plugin when it is constructed. A
  // platform already set in the environment is kept.
  if (unattended && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("plaparam-host"));
  QApplication::setApplicationDisplayName(QStringLiteral("plaparam"));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(9);
  QApplication::setFont(font);
  if (!pp::gui::installPortuguese(qapp))
    std::fprintf(stderr, "plaparam-host: traduções do Qt não encontradas (pacote qt6-translations-l10n)\n");

  std::string databaseError;
  // The context must be in place before the main window is built, because its constructor reads
  // the branch and the database for the status bar.
  applyContext(options, databaseError);

  pp::Application app;
  app.setTitle("plaparam");
  pp::gui::ModuleLoader module;
  // A failed load does not end the program: the window finds an entry point null when a screen is
  // opened and reports the loader's error then.
  module.load(QString::fromStdString(options.library));

  // Declared after the application and the loader, to which it keeps references, so it is
  // destroyed before them.
  pp::gui::MainWindow window(app, options, module);
  if (!options.screenshot.empty()) {
    if (!databaseError.empty()) std::fprintf(stderr, "plaparam-host: %s\n", databaseError.c_str());
    return pp::gui::runScreenshot(window, options);
  }
  if (!options.script.empty()) {
    if (!databaseError.empty()) std::fprintf(stderr, "plaparam-host: %s\n", databaseError.c_str());
    const int status = pp::gui::runScript(window, module, options);
    // The forms are released while the window and the loader still exist; both are destroyed when
    // main returns.
    for (pp::Form* f : app.forms()) f->release();
    app.processReleases();
    return status;
  }
  pp::gui::installQtServices(&window);
  window.show();
  if (!databaseError.empty())
    QMessageBox::warning(&window, QStringLiteral("Banco de dados"), QString::fromStdString(databaseError));
  window.openParamPla();
  const int status = QApplication::exec();
  // Forms go before the services and windows they use.
  for (pp::Form* f : app.forms()) f->release();
  app.processReleases();
  return status;
}
