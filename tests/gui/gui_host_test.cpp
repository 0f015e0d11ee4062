// The host application: its command line, and the screenshot mode writing a
// picture of the screen without any display.
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "core/errors.h"
#include "core/version.h"
#include "form_windows.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/input.h"
#include "forms/keys.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/scripted_services.h"
#include "host/context.h"
#include "host/showavi.h"
#include "host_options.h"
#include "main_window.h"
#include "menu_bridge.h"
#include "module_loader.h"
#include "services/qt_busy_indicator.h"
#include "view/form_view.h"

namespace {

// An item of a screen's menu, under `parent` (the menu or an item).
pp::MenuItem* addMenuItem(pp::Form& screen, pp::Component* parent, const char* caption, const char* shortCut = "") {
  // The item is built for the screen, while the parent sets only its place in the menu tree. Since
  // the new item is returned, a deeper level is made by passing it as the parent of the next call,
  // as in a "Filial" menu holding "Gravar".
  auto* item = new pp::MenuItem(&screen);
  item->setParent(parent);
  item->setCaption(caption);
  // Without a shortcut the item's setter is not called at all. The test reads the first character,
  // so a null pointer must not be passed.
  if (*shortCut) item->setShortCut(shortCut);
  return item;
}

}  // namespace

// Qt Test runs each private slot as one test, in the order declared, and a failed QVERIFY or
// QCOMPARE leaves that slot at once. Tests that need the model build their own application,
// services and windows as locals. Those are destroyed in reverse order, so objects holding
// references to the application or the main widget must be declared after them.
class GuiHostTest : public QObject {
  Q_OBJECT
 private slots:
  void commandLineFillsTheSession();
  void badOptionsAreRefusedWithAMessage();
  void helpVersionAndMistakesAnswerWithoutADisplay();
  void everyOptionReachesTheSession();
  void screenshotWritesAPng();
  void screenshotsOfTheRealScreens();
  void missingModuleOrEntryPointIsNamed();
  void modalFormRunsAsADialogUntilItsResult();
  void formBordersReachTheirWindows();
  void screenMenusFollowTheModel();
  void errorsOfAScreensActivationAreShown();
  void menuShortcutsTakeTheFormsKeyPipeline();
  void busyIndicatorIsUpOnlyWhileTheModelSaysSo();
  void quittingClosesEachScreenAndStaysWhileOneStaysOpen();
};

void GuiHostTest::commandLineFillsTheSession() {
  // An empty argument after --branch is taken as that option's value, not as a missing one, and
  // --module is read as the value after it.
  const auto parsed = pp::gui::parseHostOptions({"--server", "10.0.0.5:9000", "--operator", "MARIA", "--branch", "",
                                                 "--module", "27", "--branch-locked", "--screenshot", "a.png", "--form",
                                                 "PLA01901", "--page", "Filial", "--tab", "Safra"});
  const auto& o = parsed.options;
  QCOMPARE(o.serverHost, std::string("10.0.0.5"));
  QCOMPARE(o.serverPort, 9000);
  QCOMPARE(o.operador, std::string("MARIA"));
  // An empty branch given on purpose must stay empty and not fall back to the default, which is
  // 0004 in the session.
  QCOMPARE(o.branch, std::string());
  QCOMPARE(o.module, 27);
  QVERIFY(o.branchLocked);
  QCOMPARE(o.form, std::string("PLA01901"));
  QCOMPARE(o.tab, std::string("Safra"));
}

void GuiHostTest::everyOptionReachesTheSession() {
  using Ctx = pp::host::HostContext;
  // One row of the table. The check gets both the session's context and the parsed options,
  // because the database and library paths are read from the options and the rest from the
  // context.
  struct Case {
    std::vector<std::string> args;
    std::function<bool(const Ctx&, const pp::gui::HostOptions&)> holds;
  };
  // Each row is parsed on its own from the defaults, so a row checks just the fields its arguments
  // touch.
  const std::vector<Case> cases = {
      // The demo data's defaults.
      {{},
       [](const Ctx& c, const auto&) {
         // These values also show through in later rows: --server servidor.local names no port, so
         // the port stays 8211.
         return c.webUrl == "127.0.0.1" && c.webPort == 8211 && c.operador == "ADMIN" && c.filiProc == "0004" &&
                c.moduloAtiv == 43 && !c.moduFili && c.idioma == "PT";
       }},
      {{"--server=servidor.local:9443"},
       [](const Ctx& c, const auto&) { return c.webUrl == "servidor.local" && c.webPort == 9443; }},
      {{"--server", "servidor.local"},
       [](const Ctx& c, const auto&) { return c.webUrl == "servidor.local" && c.webPort == 8211; }},
      {{"--token", "s3gr3d0"}, [](const Ctx& c, const auto&) { return c.token == "s3gr3d0"; }},
      {{"--operator", "JOANA", "--branch", "0012"},
       [](const Ctx& c, const auto&) { return c.operador == "JOANA" && c.filiProc == "0012"; }},
      {{"--branch", ""}, [](const Ctx& c, const auto&) { return c.filiProc.empty(); }},
      {{"--module", "76", "--branch-locked"},
       [](const Ctx& c, const auto&) { return c.moduloAtiv == 76 && c.moduFili; }},
      {{"--language", "ES"}, [](const Ctx& c, const auto&) { return c.idioma == "ES"; }},
      {{"--db", "/dados/suite.sqlite", "--library", "/opt/libpla01900.so"},
       [](const Ctx&, const pp::gui::HostOptions& o) {
         return o.database == "/dados/suite.sqlite" && o.library == "/opt/libpla01900.so";
       }},
  };
  for (const Case& c : cases) {
    const pp::gui::HostOptions o = pp::gui::parseHostOptions(c.args).options;
    // The row's first argument names it when it fails. The row of defaults has no arguments, and
    // front() on an empty vector is undefined, hence the "(none)".
    QVERIFY2(c.holds(pp::gui::sessionContext(o), o), c.args.empty() ? "(none)" : c.args.front().c_str());
  }
  // Without --token the session takes it from the environment.
  qputenv("PLAPARAM_TOKEN", "do-ambiente");
  // With the variable set, the session without --token gets "do-ambiente", while --token x in the
  // next check still gives "x": the command line wins over the environment.
  QCOMPARE(pp::gui::sessionContext(pp::gui::parseHostOptions({}).options).token, std::string("do-ambiente"));
  QCOMPARE(pp::gui::sessionContext(pp::gui::parseHostOptions({"--token", "x"}).options).token, std::string("x"));
  // The variable belongs to the whole process and is inherited by the host processes that later
  // tests start, so it is taken away again.
  qunsetenv("PLAPARAM_TOKEN");
}

void GuiHostTest::badOptionsAreRefusedWithAMessage() {
  // The rows cover a port and a module that are not numbers, an unknown form, an unknown option,
  // options whose value is missing, and combinations. --page is refused here on its own, though
  // other tests give it together with --screenshot and it is accepted; --script and --screenshot
  // are refused as a pair.
  const std::vector<std::vector<std::string>> cases = {{"--server", "host:porta"},
                                                       {"--module", "x"},
                                                       {"--form", "PLA09999"},
                                                       {"--desconhecida"},
                                                       {"--token"},
                                                       {"--page", "Geral"},
                                                       {"--script"},
                                                       {"--script", "a.pps", "--screenshot", "a.png"}};
  for (const auto& args : cases) {
    // Stays false when parsing returns normally, so an accepted bad option fails the row just as
    // an empty message does.
    bool refused = false;
    try {
      pp::gui::parseHostOptions(args);
    } catch (const pp::Error& e) {
      // More than five characters are asked for, so that an empty or token message does not count
      // as an explanation.
      refused = std::string(e.what()).size() > 5;
    }
    QVERIFY2(refused, args.front().c_str());
  }
}

void GuiHostTest::helpVersionAndMistakesAnswerWithoutADisplay() {
  // The expected texts need only be contained in what the process writes. An empty expected text
  // means that stream must stay empty, so help may not leak to the error stream nor a mistake to
  // the output.
  const struct {
    QStringList args;
    // 0 for a question that was answered, 2 for a mistake in the command line.
    int status;
    QString out, err;
  } cases[] = {
      {{QStringLiteral("--help")}, 0, QStringLiteral("[ambiente: PLAPARAM_TOKEN]"), {}},
      {{QStringLiteral("--version")},
       0,
       QStringLiteral("plaparam-host ") + QString::fromUtf8(pp::productVersion()),
       {}},
      {{QStringLiteral("--desconhecida")},
       2,
       {},
       QStringLiteral("opção desconhecida: --desconhecida\n(veja plaparam-host --help)")},
  };
  for (const auto& c : cases) {
    QProcess host;
    host.start(QStringLiteral(PLAPARAM_HOST_EXE), c.args);
    // False both when the program could not be started and when it is still running after 20
    // seconds, so a host waiting in its event loop fails here instead of hanging the test.
    QVERIFY(host.waitForFinished(20000));
    QCOMPARE(host.exitCode(), c.status);
    const QString out = QString::fromUtf8(host.readAllStandardOutput());
    const QString err = QString::fromUtf8(host.readAllStandardError());
    // The empty case needs its own branch: contains() with an empty string is true for any text
    // and would check nothing.
    QVERIFY2(c.out.isEmpty() ? out.isEmpty() : out.contains(c.out), qPrintable(out));
    QVERIFY2(c.err.isEmpty() ? err.isEmpty() : err.contains(c.err), qPrintable(err));
  }
  // The help must name the same default address that the session gets when no --server is given.
  QVERIFY(pp::gui::hostUsage().find("(padrão: 127.0.0.1:8211)") != std::string::npos);
  QVERIFY(pp::gui::aboutText().endsWith(QStringLiteral("versão ") + QString::fromUtf8(pp::productVersion())));
}

void GuiHostTest::screenshotWritesAPng() {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("tela.png"));
  QProcess host;
  // A library that does not exist: the host says so and shows its
  // demonstration screen, which is what gets captured.
  host.start(QStringLiteral(PLAPARAM_HOST_EXE),
             {QStringLiteral("--library"), dir.filePath(QStringLiteral("nenhum.so")), QStringLiteral("--screenshot"),
              file, QStringLiteral("--page"), QStringLiteral("Filial")});
  QVERIFY(host.waitForFinished(60000));
  // A missing library is reported on the error stream but does not change the exit code.
  QCOMPARE(host.exitCode(), 0);
  QVERIFY(QString::fromUtf8(host.readAllStandardError()).contains(QStringLiteral("nenhum.so")));
  const QImage image(file);
  QVERIFY(!image.isNull());
  // Reading the file back gives a null image if it is absent or no picture; the size check then
  // rules out a picture of an empty or collapsed window.
  QVERIFY(image.width() > 100 && image.height() > 100);
}

void GuiHostTest::screenshotsOfTheRealScreens() {
#if defined(PLAPARAM_SERVER_EXE) && defined(PLAPARAM_MODULE_LIB)
  // Declared before the server process on purpose. If a check fails early, the QProcess destructor
  // ends the server first, and the directory holding its database is removed afterwards.
  QTemporaryDir dir;
  QProcess server;
  // With both streams merged, readAll() sees the server's address whichever of them it is written
  // to.
  server.setProcessChannelMode(QProcess::MergedChannels);
  // Port 0 lets the system choose a free port, so parallel runs do not collide. The number
  // actually used has to be read from the server's output below.
  server.start(QStringLiteral(PLAPARAM_SERVER_EXE),
               {QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.sqlite")), QStringLiteral("--listen"),
                QStringLiteral("127.0.0.1:0"), QStringLiteral("--seed-demo"), QStringLiteral("small")});
  QVERIFY(server.waitForStarted());
  QString port;
  // Output is collected across reads, since one read may end in the middle of the line that
  // carries the address.
  QString seen;
  const QRegularExpression ready(QStringLiteral("127\\.0\\.0\\.1:(\\d+)/rpc"));
  // At most 300 waits of 100 ms, about 30 seconds, and the loop ends as soon as the port is known.
  for (int i = 0; i < 300 && port.isEmpty(); ++i) {
    server.waitForReadyRead(100);
    seen += QString::fromUtf8(server.readAll());
    if (auto m = ready.match(seen); m.hasMatch()) port = m.captured(1);
  }
  QVERIFY2(!port.isEmpty(), "plaparam-server did not start");
  // The order counts, because the pictures of the first three rows are compared with each other by
  // index afterwards.
  const std::vector<QStringList> cases = {
      {QStringLiteral("--form"), QStringLiteral("PLA01900")},
      {QStringLiteral("--page"), QStringLiteral("Filial"), QStringLiteral("--tab"), QStringLiteral("Safra e Cardápio")},
      {QStringLiteral("--page"), QStringLiteral("Geral"), QStringLiteral("--tab"), QStringLiteral("tshNDPCAL")},
      {QStringLiteral("--form"), QStringLiteral("PLA01901")},
  };
  std::vector<QImage> pictures;
  for (const QStringList& extra : cases) {
    const QString file = dir.filePath(QStringLiteral("tela.png"));
    // Each case writes to the same name. Removing the previous picture keeps a host that wrote
    // nothing from passing with the file of the case before it.
    QFile::remove(file);
    QProcess host;
    host.start(QStringLiteral(PLAPARAM_HOST_EXE),
               QStringList{QStringLiteral("--library"), QStringLiteral(PLAPARAM_MODULE_LIB), QStringLiteral("--server"),
                           QStringLiteral("127.0.0.1:") + port, QStringLiteral("--db"),
                           dir.filePath(QStringLiteral("demo.sqlite")), QStringLiteral("--screenshot"), file} +
                   extra);
    QVERIFY(host.waitForFinished(60000));
    QVERIFY2(host.exitCode() == 0, qPrintable(extra.join(' ') + ": " + QString::fromUtf8(host.readAllStandardError())));
    const QImage image(file);
    // A null image has width and height 0, so this also fails when the file is missing or
    // unreadable.
    QVERIFY2(image.width() >= 400 && image.height() >= 350, qPrintable(extra.join(' ')));
    pictures.push_back(image);
  }
  // Each page and tab shows its own sheet, nested page controls included.
  QVERIFY(pictures[0] != pictures[1]);
  // QImage compares contents, so two equal pictures would mean that the page or tab option had no
  // effect. The picture of PLA01901 is checked for its size alone.
  QVERIFY(pictures[0] != pictures[2]);
  QVERIFY(pictures[1] != pictures[2]);
  // Asks the server to end and gives it up to five seconds, so that the next host finds nobody at
  // the address used so far.
  server.terminate();
  server.waitForFinished(5000);
  // With the server down the host still opens the screen, shows what
  // failed and ends normally.
  const QString file = dir.filePath(QStringLiteral("sem-servidor.png"));
  QProcess host;
  // The same port as before, now without a server behind it, and the same database file.
  host.start(QStringLiteral(PLAPARAM_HOST_EXE),
             {QStringLiteral("--library"), QStringLiteral(PLAPARAM_MODULE_LIB), QStringLiteral("--server"),
              QStringLiteral("127.0.0.1:") + port, QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.sqlite")),
              QStringLiteral("--screenshot"), file});
  QVERIFY(host.waitForFinished(60000));
  // A crash is told apart first, since the exit code means something only for a process that ended
  // normally.
  QCOMPARE(host.exitStatus(), QProcess::NormalExit);
  QCOMPARE(host.exitCode(), 0);
  QVERIFY(!QImage(file).isNull());
#else
  QSKIP("the screen module or the server is not part of this build");
#endif
}

void GuiHostTest::missingModuleOrEntryPointIsNamed() {
  pp::gui::ModuleLoader absent;
  QVERIFY(!absent.load(QStringLiteral("/nao/existe/libpla01900.so")));
  QVERIFY(absent.error().contains(QStringLiteral("/nao/existe/libpla01900.so")));
  // After a failed load no entry point may be handed out, so callers can test the result before
  // calling it.
  QVERIFY(!absent.criaParamPla());

  // A library that loads but is not the module.
  pp::gui::ModuleLoader other;
  // zlib is an ordinary shared library without the module's entry points. Loading it therefore
  // succeeds, and the mistake shows only when an entry point is asked for, which is why the error
  // is read after criaExpParam().
  QVERIFY(other.load(QStringLiteral("libz.so.1")));
  QVERIFY(!other.criaExpParam());
  QVERIFY(other.error().contains(QStringLiteral("CriaExpParam")));
}

void GuiHostTest::modalFormRunsAsADialogUntilItsResult() {
  pp::Application app;
  pp::ScriptedServices services;
  QWidget main;
  // The area is a child of a widget that also lives on the stack. It is declared after its parent
  // so that it is destroyed first; in the other order the parent would try to delete it.
  QMdiArea mdi(&main);
  pp::gui::FormWindows windows(app, mdi, main);

  auto& screen = app.createForm<pp::Form>();
  screen.setName("frmTela");
  // This style puts the form in a subwindow of the MDI area. The dialog form below gets no such
  // style and appears as a QDialog while it runs modally.
  screen.setFormStyle(pp::FormStyle::MDIChild);
  auto* result = new pp::Label(&screen);
  result->setName("lblResultado");
  result->setParent(&screen);
  auto* open = new pp::Button(&screen);
  open->setName("btnAbrir");
  open->setParent(&screen);
  open->setBounds(8, 8, 100, 25);
  auto& dialog = app.createForm<pp::Form>();
  dialog.setName("frmDialogo");
  auto* ok = new pp::Button(&dialog);
  ok->setName("btnOk");
  ok->setParent(&dialog);
  ok->setBounds(8, 8, 80, 25);
  // The button has no click handler: its modal result alone must end showModal() with Ok.
  ok->setModalResult(pp::ModalResult::Ok);
  // showModal() returns only when the dialog is done, so the label gets the result's name after
  // the answer, here "Ok".
  open->onClick = [&](pp::Control&) { result->setCaption(pp::modalResultName(dialog.showModal())); };

  screen.showForm();
  // Brings the windows in line with the model's forms before the view and window of the screen are
  // looked up.
  windows.sync();
  main.show();
  pp::gui::FormView* view = windows.viewOf(&screen);
  QVERIFY(view);
  QVERIFY(qobject_cast<QMdiSubWindow*>(windows.windowOf(&screen)));
  bool dialogSeen = false;
  // Queued before the click, because the click does not return until the dialog closes. The timer
  // fires in the event loop that runs while the dialog is up.
  QTimer::singleShot(0, [&] {
    pp::gui::FormView* modal = windows.viewOf(&dialog);
    // Recorded before the button is pressed, since the window goes away with the answer. A failed
    // QVERIFY in here would leave only the lambda, so the result is kept in a variable and checked
    // outside.
    dialogSeen = modal && qobject_cast<QDialog*>(windows.windowOf(&dialog)) && windows.windowOf(&dialog)->isVisible();
    if (modal) QTest::mouseClick(modal->widgetNamed("btnOk"), Qt::LeftButton);
  });
  QTest::mouseClick(view->widgetNamed("btnAbrir"), Qt::LeftButton);
  QVERIFY(dialogSeen);
  QCOMPARE(result->caption(), std::string("Ok"));
  // A finished dialog leaves no window behind in the form windows.
  QVERIFY(!windows.windowOf(&dialog));
}

void GuiHostTest::formBordersReachTheirWindows() {
  // A sizeable form's window can be resized; a dialog's keeps its form's
  // size, without minimise and maximise buttons; no border, no frame.
  pp::Application app;
  pp::ScriptedServices services;
  QWidget main;
  QMdiArea mdi(&main);
  pp::gui::FormWindows windows(app, mdi, main);
  // The rows' order gives the indexes 0, 1 and 2 used for the windows below.
  const std::vector<std::pair<const char*, pp::BorderStyle>> cases = {{"frmSizeable", pp::BorderStyle::Sizeable},
                                                                      {"frmDialogo", pp::BorderStyle::Dialog},
                                                                      {"frmSemBorda", pp::BorderStyle::None}};
  std::vector<pp::Form*> forms;
  for (const auto& [name, border] : cases) {
    auto& form = app.createForm<pp::Form>();
    form.setName(name);
    form.setClientWidth(300);
    form.setClientHeight(200);
    form.setBorderStyle(border);
    form.showForm();
    forms.push_back(&form);
  }
  windows.sync();
  QWidget* sizeable = windows.windowOf(forms[0]);
  QWidget* dialog = windows.windowOf(forms[1]);
  QWidget* none = windows.windowOf(forms[2]);
  QVERIFY(sizeable && dialog && none);
  // Qt fixes a window's size by making its minimum and maximum equal, so a difference means the
  // user can resize it.
  QVERIFY(sizeable->minimumSize() != sizeable->maximumSize());
  QVERIFY(!sizeable->windowFlags().testFlag(Qt::FramelessWindowHint));
  QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
  // The widget's size leaves out the window's own frame, so it must equal the form's client area
  // of 300 by 200.
  QCOMPARE(dialog->minimumSize(), QSize(300, 200));
  QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(none->windowFlags().testFlag(Qt::FramelessWindowHint));
  QCOMPARE(none->minimumSize(), none->maximumSize());
}

void GuiHostTest::errorsOfAScreensActivationAreShown() {
  // Switching between the host's windows runs the screens' OnActivate and
  // OnDeactivate: a failure there (a server that is down) is shown, and
  // the host goes on.
  pp::Application app;
  pp::ScriptedServices services;
  QWidget main;
  QMdiArea mdi(&main);
  pp::gui::FormWindows windows(app, mdi, main);
  std::vector<pp::Form*> screens;
  for (const char* name : {"frmPrimeira", "frmSegunda"}) {
    auto& f = app.createForm<pp::Form>();
    f.setName(name);
    f.setFormStyle(pp::FormStyle::MDIChild);
    screens.push_back(&f);
  }
  // Off while the screens first appear, since showing the second one already deactivates the first
  // and activates itself. It is switched on for the one change being tested.
  bool failing = false;
  screens[0]->onActivate = [&](pp::Form&) {
    if (failing) throw pp::Error("Servidor de aplicação indisponível.");
  };
  // This handler throws a plain standard exception and the other one the library's own error; both
  // kinds have to end up in the error display.
  screens[1]->onDeactivate = [&](pp::Form&) {
    if (failing) throw std::runtime_error("conexão recusada");
  };
  main.show();
  // Shown in order, so the second screen ends up as the active form.
  for (pp::Form* f : screens) app.runAction([f] { f->showForm(); });
  windows.sync();
  QCOMPARE(app.activeForm(), screens[1]);
  failing = true;
  mdi.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(windows.windowOf(screens[0])));
  // Leaving the second screen makes its OnDeactivate throw "conexão recusada". Exactly one error
  // is expected: the first screen's OnActivate would have added its own text, so it must not be
  // reported as well.
  QCOMPARE(services.errors().errors.size(), std::size_t(1));
  QCOMPARE(services.errors().errors.back(), std::string("conexão recusada"));
  // The handlers no longer throw from here on, whatever activations still follow while the windows
  // are taken down.
  failing = false;
  QVERIFY(windows.viewOf(screens[0]) && windows.viewOf(screens[1]));
}

void GuiHostTest::screenMenusFollowTheModel() {
  pp::Application app;
  pp::ScriptedServices services;
  auto& screen = app.createForm<pp::Form>();
  auto* menu = new pp::MainMenu(&screen);
  auto* geral = addMenuItem(screen, menu, "&Geral");
  auto* cardapio = addMenuItem(screen, geral, "Cardápio", "Ctrl+K");
  int clicks = 0;
  cardapio->onClick = [&](pp::MenuItem& item) {
    ++clicks;
    // The handler changes the model's item only. The check mark has to reach the QAction without
    // showMenuOf() being called again.
    item.setChecked(true);
  };
  screen.setMenu(menu);

  QMenuBar bar;
  QAction* host = bar.addAction(QStringLiteral("Janela"));
  // The host's own action is passed along: the screen's menus go in front of it, and it stays when
  // they are taken out.
  pp::gui::MenuBridge bridge(bar, host);
  bridge.showMenuOf(&screen);
  QCOMPARE(bar.actions().size(), 2);
  // The ampersand in "&Geral" marks the access key and is not part of the action's text.
  QCOMPARE(bar.actions().front()->text(), QStringLiteral("Geral"));
  // The same QAction is kept through the following changes, so the checks show it being updated in
  // place and not replaced by a new one.
  QAction* item = bar.actions().front()->menu()->actions().front();
  QCOMPARE(item->text(), QStringLiteral("Cardápio"));
  QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
  item->trigger();
  QCOMPARE(clicks, 1);
  QVERIFY(item->isChecked());
  cardapio->setEnabled(false);
  QVERIFY(!item->isEnabled());
  item->trigger();  // a disabled item does nothing
  QCOMPARE(clicks, 1);
  // Without a screen only the host's "Janela" remains, so the count falls from 2 to 1.
  bridge.showMenuOf(nullptr);
  QCOMPARE(bar.actions().size(), 1);
}

void GuiHostTest::menuShortcutsTakeTheFormsKeyPipeline() {
  // The screen's shape: a form key handler that may drop F2 before the
  // menu item whose shortcut it is; the menu item in the host's menu bar.
  pp::Application app;
  pp::ScriptedServices services;
  pp::host::HostContext ctx;
  ctx.operador = "MARIA";
  ctx.filiProc = "0007";
  // Set before the main window is built. The branch 0007 is given in this context alone, while the
  // server and the module are given in the options alone, so the status bar must draw on both.
  pp::host::setContext(ctx);
  pp::gui::HostOptions options;
  options.serverHost = "10.1.2.3";
  options.serverPort = 9100;
  options.operador = "MARIA";
  options.module = 56;
  pp::gui::ModuleLoader module;
  pp::gui::MainWindow window(app, options, module);
  window.show();
  // Focus changes and shortcuts need a window that is really on screen, so the test waits for it.
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  for (const auto& [name, text] :
       std::vector<std::pair<const char*, QString>>{{"statusServer", QStringLiteral("10.1.2.3:9100")},
                                                    {"statusOperator", QStringLiteral("MARIA")},
                                                    {"statusBranch", QStringLiteral("0007")},
                                                    {"statusModule", QStringLiteral("56")}}) {
    auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    QVERIFY2(label && label->text().contains(text), name);
  }

  auto& screen = app.createForm<pp::Form>();
  screen.setName("frmTela");
  screen.setCaption("Tela");
  screen.setFormStyle(pp::FormStyle::MDIChild);
  // With key preview the form's handler sees a key before the focused control does.
  screen.setKeyPreview(true);
  auto* edit = new pp::Edit(&screen);
  edit->setName("edtCodigo");
  edit->setParent(&screen);
  edit->setBounds(8, 8, 100, 21);
  auto* menu = new pp::MainMenu(&screen);
  // The inner call runs first and returns the "Filial" item, which becomes the parent of "Gravar".
  auto* save = addMenuItem(screen, addMenuItem(screen, menu, "&Filial"), "Gravar", "F2");
  screen.setMenu(menu);
  int clicks = 0;
  save->onClick = [&](pp::MenuItem&) { ++clicks; };
  bool drop = false;
  screen.onKeyDown = [&](pp::Control&, pp::Key& key, pp::ShiftState) {
    // The key is passed by reference; setting it to 0 drops it, and neither the edit nor the menu
    // shortcut may act on it afterwards.
    if (drop && key == pp::keys::f2) key = 0;
  };
  app.runAction([&] { screen.showForm(); });
  window.windows().sync();
  QApplication::processEvents();
  pp::gui::FormView* view = window.windows().viewOf(&screen);
  QVERIFY(view);
  // The screen's menu is in the host's menu bar while the screen is up.
  auto menuTitles = [&] {
    // Read afresh at every call, since the bar's actions change as the screen comes and goes.
    QStringList titles;
    for (QAction* a : window.menuBar()->actions()) titles << a->text();
    return titles;
  };
  QVERIFY(menuTitles().contains(QStringLiteral("Filial")));
  // Focus is moved in the model first; applyFocus() then gives the Qt focus to the matching
  // widget.
  pp::Input::focus(*edit);
  view->applyFocus();
  // The key in the screen's view, or with the focus outside it (the
  // shortcut Qt fires): either way the form's key handler comes first.
  struct Case {
    bool drop;
    bool inView;
    int clicks;
  };
  // All four pairings of dropping and focus. The expected count depends on dropping alone, and
  // exactly 1 also shows that a key is not handled twice, once by the view and once as a Qt
  // shortcut.
  for (const Case& c : {Case{false, true, 1}, Case{true, true, 0}, Case{false, false, 1}, Case{true, false, 0}}) {
    drop = c.drop;
    clicks = 0;
    QWidget* target = c.inView ? view->widgetNamed("edtCodigo") : static_cast<QWidget*>(&window.mdi());
    target->setFocus();
    QTest::keyClick(target, Qt::Key_F2);
    QVERIFY2(clicks == c.clicks, qPrintable(QStringLiteral("drop %1, in view %2").arg(c.drop).arg(c.inView)));
  }
  QCOMPARE(edit->text(), std::string());
  screen.onClose = [](pp::Form&, pp::CloseAction& action) { action = pp::CloseAction::Free; };
  app.runAction([&] { screen.close(); });
  window.windows().sync();
  QApplication::processEvents();
  // Retried while events are processed, because the menu may leave the bar only after queued work
  // has run.
  QTRY_VERIFY(!menuTitles().contains(QStringLiteral("Filial")));
}

void GuiHostTest::busyIndicatorIsUpOnlyWhileTheModelSaysSo() {
  QWidget main;
  main.show();
  pp::gui::QtBusyIndicator busy;
  busy.show(6, "Copiando parâmetros para filiais.");
  QVERIFY(busy.shown());
  // Qt returns null when no override cursor is set, so the pointer is tested before its shape is
  // read. The null after hide() shows that the cursor was put back.
  QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
  busy.hide();
  QVERIFY(!busy.shown());
  QVERIFY(!QApplication::overrideCursor());

  // Driven by the model's busy calls, nested ones and an extra end included.
  pp::ScriptedServices services;
  auto qtBusy = std::make_shared<pp::gui::QtBusyIndicator>();
  // The qualified name is needed: the local variable called services hides the function.
  pp::services().setBusyIndicator(qtBusy);
  auto windowUp = [] {
    // Looks for the window itself among the top-level widgets, so the indicator's own answer in
    // shown() is checked against what is on screen.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("busyIndicator") && w->isVisible()) return true;
    return false;
  };
  // The calls nest: the depth goes 1, 2, 1, 0, and the indicator may vanish only at 0. The extra
  // end at depth 0 must change nothing.
  pp::Showavi::ActiveShowAvi(nullptr, 6);
  QVERIFY(qtBusy->shown() && windowUp());
  pp::Showavi::ActiveShowAvi(nullptr, 1);
  pp::Showavi::DeactiveShowAvi();
  QVERIFY(qtBusy->shown() && windowUp());  // the outer one is up again
  pp::Showavi::DeactiveShowAvi();
  QVERIFY(!qtBusy->shown() && !windowUp());
  QVERIFY(!QApplication::overrideCursor());
  pp::Showavi::DeactiveShowAvi();
  QVERIFY(!qtBusy->shown() && !windowUp());
}

void GuiHostTest::quittingClosesEachScreenAndStaysWhileOneStaysOpen() {
  pp::Application app;
  pp::ScriptedServices services;
  pp::gui::HostOptions options;
  pp::gui::ModuleLoader module;
  pp::gui::MainWindow window(app, options, module);
  window.show();
  std::vector<pp::Form*> screens;
  // How often each screen was asked to close, by its index.
  std::vector<int> asked(2, 0);
  bool staysOpen = true;
  for (int i = 0; i < 2; ++i) {
    auto& f = app.createForm<pp::Form>();
    f.setName(i == 0 ? "frmPrimeira" : "frmSegunda");
    f.setFormStyle(pp::FormStyle::MDIChild);
    // The second stands for a screen whose user answers Cancelar.
    f.onClose = [&, i](pp::Form&, pp::CloseAction& action) {
      ++asked[i];
      // None keeps the form open and Free lets it go. Only the second screen refuses, and only
      // while staysOpen is set.
      action = i == 1 && staysOpen ? pp::CloseAction::None : pp::CloseAction::Free;
    };
    screens.push_back(&f);
  }
  for (pp::Form* f : screens) app.runAction([f] { f->showForm(); });
  window.windows().sync();
  // close() returns false when the window turns the close down. The first screen has been asked
  // and freed by then, the second asked and kept, hence the counts 1 and 1.
  QVERIFY(!window.close());
  QVERIFY(window.isVisible());
  QCOMPARE(asked, (std::vector<int>{1, 1}));
  staysOpen = false;
  QVERIFY(window.close());
  // The second attempt asks only the screen still open: the first stays at 1 and the second rises
  // to 2.
  QCOMPARE(asked, (std::vector<int>{1, 2}));
  QVERIFY(app.forms().empty());
}

// Makes the QApplication and runs the slots. The class is declared in a source file, so its
// generated moc code has to be included after it.
QTEST_MAIN(GuiHostTest)
#include "gui_host_test.moc"
