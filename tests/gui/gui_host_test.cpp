// The host application: its command line, and the screenshot mode writing a
// picture of the screen without any display.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "core/errors.h"
#include "host_options.h"

class GuiHostTest : public QObject {
  Q_OBJECT
 private slots:
  void commandLineFillsTheSession();
  void badOptionsAreRefusedWithAMessage();
  void screenshotWritesAPng();
};

void GuiHostTest::commandLineFillsTheSession() {
  const auto parsed = pp::gui::parseHostOptions({"--server", "10.0.0.5:9000", "--operator", "MARIA", "--branch", "",
                                                 "--module", "27", "--branch-locked", "--screenshot", "a.png",
                                                 "--form", "PLA01901", "--page", "Filial", "--tab", "Safra"});
  const auto& o = parsed.options;
  QCOMPARE(o.serverHost, std::string("10.0.0.5"));
  QCOMPARE(o.serverPort, 9000);
  QCOMPARE(o.operador, std::string("MARIA"));
  QCOMPARE(o.branch, std::string());
  QCOMPARE(o.module, 27);
  QVERIFY(o.branchLocked);
  QCOMPARE(o.form, std::string("PLA01901"));
  QCOMPARE(o.tab, std::string("Safra"));
}

void GuiHostTest::badOptionsAreRefusedWithAMessage() {
  const std::vector<std::vector<std::string>> cases = {
      {"--server", "host:porta"}, {"--module", "x"}, {"--form", "PLA09999"}, {"--desconhecida"}, {"--token"},
      {"--page", "Geral"}};
  for (const auto& args : cases) {
    bool refused = false;
    try {
      pp::gui::parseHostOptions(args);
    } catch (const pp::Error& e) {
      refused = std::string(e.what()).size() > 5;
    }
    QVERIFY2(refused, args.front().c_str());
  }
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
  QCOMPARE(host.exitCode(), 0);
  QVERIFY(QString::fromUtf8(host.readAllStandardError()).contains(QStringLiteral("nenhum.so")));
  const QImage image(file);
  QVERIFY(!image.isNull());
  QVERIFY(image.width() > 100 && image.height() > 100);
}

QTEST_MAIN(GuiHostTest)
#include "gui_host_test.moc"
