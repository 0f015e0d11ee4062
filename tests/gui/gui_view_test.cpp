// The Qt view hands every action to the model and shows only what the model
// decided: dropped keys, refused focus moves and tab changes leave the
// widgets as they were; grid edits and dialog answers reach the model.
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/color.h"
#include "forms/combobox.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/grid/dbgrid.h"
#include "forms/image.h"
#include "forms/input.h"
#include "forms/label.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/radiogroup.h"
#include "forms/resource/loader.h"
#include "forms/scripted_services.h"
#include "host/net_connection.h"
#include "host/search_service.h"
#include "services/directory_dialog.h"
#include "services/qt_dialogs.h"
#include "services/qt_search_window.h"
#include "shown_form.h"
#include "view/form_view.h"

using namespace pp;

namespace {

using test::add;
using test::ShownForm;

// A data set of text fields with its rows, on its first row.
void fill(ClientDataSet& data, const std::vector<std::pair<std::string, int>>& fields,
          const std::vector<std::vector<std::string>>& rows) {
  // Field definitions come before createDataSet(), which builds the data set from them. Just the
  // name and size are set, so the type stays the definition's default.
  for (const auto& [name, size] : fields) {
    FieldDef def;
    def.name = name;
    def.size = size;
    data.fieldDefs().push_back(def);
  }
  data.createDataSet();
  // Each string of the row becomes one Variant, in field order, so a row needs as many strings as
  // there are fields.
  for (const auto& row : rows) data.appendRecord(std::vector<Variant>(row.begin(), row.end()));
  // Appending moves the cursor, and tests count on starting at record 1.
  data.first();
}

// Types text key by key, accented letters included (the test library's
// key clicks know ASCII only).
void typeInto(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    // ASCII letters get their Qt key code: "f" is Key_A + 5, which is Key_F. Other characters,
    // such as "ã" (code 227), digits and blanks, get key 0 and travel only as the event's text.
    QKeyEvent press(QEvent::KeyPress,
                    ch.isLetter() && ch.unicode() < 128 ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : 0,
                    Qt::NoModifier, QString(ch));
    // sendEvent() delivers at once and does not take ownership, so an event on the stack is
    // enough. No release event is sent.
    QApplication::sendEvent(w, &press);
  }
}

// Acts on the message box the next action puts up.
void whenMessageBoxUp(std::function<void(QMessageBox&)> act) {
  // To be called before the action that opens the box, as that action blocks until the box closes;
  // the timer then fires in the box's own event loop. The function is copied into the timer, but
  // whatever it captures by reference must live until then.
  QTimer::singleShot(0, [act] {
    // If no message box is up, nothing happens, and the caller notices because its variables keep
    // their starting values.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) act(*box);
  });
}

}  // namespace

// Tests of the form view share one pattern: put model controls on the form of a ShownForm, call
// show(), then find each widget by its control's name and act on it as a user would. Results are
// read from both the model and the widget, because the two could drift apart. The dialog and
// search window tests work on those windows directly.
class GuiViewTest : public QObject {
  Q_OBJECT
 private slots:
  void droppedKeyLeavesTextUnchanged();
  void refusedFocusMoveDoesNotHappen();
  void refusedTabChangeDoesNotHappen();
  void nestedPagesShowTheActiveSheetsControls();
  void accentedCaptionsAreNotClipped();
  void containersShowTheirWholeControls();
  void groupFramesRunThroughTheirTitles();
  void gridEditReachesDataSet();
  void checkColumnsShowTheirPictures();
  void gridTitlesAndEllipsisReachTheModel();
  void largeGridDrawsOnlyVisibleCellsWithHighlightsAndFrozenColumns();
  void dialogAnswerReachesModel();
  void searchWindowFiltersAndPicks();
  void directoryDialogTakesANewFolderName();
  void widgetsOwnMenusDropsAndWheelAreRefused();
  void messageDialogsShowTheirIconAndButtons();
  void colorDialogAnswersInTheModelsColours();
  void textDialogAnswersTheTypedTextOrKeepsTheValue();
  void multiSelectionListMarksRows();
  void errorsOfAnActionAreShownInAnErrorDialog();
  void resourceLookAndLayoutReachTheWidgets();
};

void GuiViewTest::droppedKeyLeavesTextUnchanged() {
  ShownForm s;
  auto& edit = add<Edit>(s.form, s.form, "edtCodigo", 8, 8, 120, 21);
  // Digits only, as the screen's key filters do.
  edit.onKeyPress = [](Control&, char32_t& ch) {
    // The character is passed by reference, and 0 drops it. Codes below 32 pass, so that control
    // keys such as Backspace keep working.
    if (ch >= 32 && (ch < '0' || ch > '9')) ch = 0;
  };
  s.show();
  // The model is told first and the view follows, since the widget's focus is only a copy of the
  // model's.
  Input::focus(edit);
  s.view->applyFocus();
  auto* line = s.widget<QLineEdit>("edtCodigo");
  QVERIFY(line);
  // "a" and "-" are dropped, which leaves 123 in the model and in the widget.
  QTest::keyClicks(line, "1a2-3");
  QCOMPARE(edit.text(), std::string("123"));
  QCOMPARE(line->text(), QStringLiteral("123"));
  QTest::keyClick(line, Qt::Key_Backspace);
  QCOMPARE(line->text(), QStringLiteral("12"));
  // Text composed by an input method takes the same road.
  for (const char* committed : {"ç", "5"}) {
    // The text stands at 12 here. The committed "ç" goes through the same filter and is dropped,
    // then "5" is added, giving 125.
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8(committed));
    QApplication::sendEvent(line, &composed);
  }
  QCOMPARE(edit.text(), std::string("125"));
  QCOMPARE(line->text(), QStringLiteral("125"));
}

void GuiViewTest::refusedFocusMoveDoesNotHappen() {
  ShownForm s;
  auto& first = add<Edit>(s.form, s.form, "edtPrimeiro", 8, 8, 120, 21);
  auto& second = add<Edit>(s.form, s.form, "edtSegundo", 8, 40, 120, 21);
  // Throwing from the exit handler is how a control refuses to lose the focus.
  first.onExit = [](Control&) { throw Error("Código deve ser informado."); };
  s.show();
  Input::focus(first);
  s.view->applyFocus();
  // The click asks the model to move the focus, the exit handler throws, and both the model's
  // focus and Qt's must still be on the first edit.
  QTest::mouseClick(s.widget<QLineEdit>("edtSegundo"), Qt::LeftButton);
  QVERIFY(first.focused());
  QVERIFY(!second.focused());
  QCOMPARE(QApplication::focusWidget(), s.view->widgetNamed("edtPrimeiro"));
  // Exactly one message: a single click may not run the exit handler twice. This is checked before
  // the Tab key below, which tries to leave the edit again.
  QCOMPARE(s.services.errors().errors.size(), std::size_t(1));
  QCOMPARE(s.services.errors().errors.back(), std::string("Código deve ser informado."));
  // Tab is the model's too.
  QTest::keyClick(s.widget<QLineEdit>("edtPrimeiro"), Qt::Key_Tab);
  QVERIFY(first.focused());
}

void GuiViewTest::refusedTabChangeDoesNotHappen() {
  ShownForm s;
  auto& pages = add<PageControl>(s.form, s.form, "pgcPaginas", 8, 8, 380, 250);
  // The sheets get no bounds of their own, as the page control lays them out.
  auto& geral = add<TabSheet>(s.form, pages, "tshGeral", 0, 0, 0, 0);
  geral.setCaption("Geral");
  auto& filial = add<TabSheet>(s.form, pages, "tshFilial", 0, 0, 0, 0);
  filial.setCaption("Filial");
  // Set before the handler exists, so this first choice of page is not put to it.
  pages.setActivePage(&geral);
  bool allow = false;
  // The flag is captured by reference, so the same handler refuses at first and agrees once the
  // test sets it.
  pages.onChanging = [&allow](Control&, bool& allowChange) { allowChange = allow; };
  s.show();
  auto* tabs = s.widget<QTabWidget>("pgcPaginas");
  QVERIFY(tabs);
  QCOMPARE(tabs->count(), 2);
  // In the tab bar's coordinates; the clicks and the wheel event all use this point.
  const QPoint second = tabs->tabBar()->tabRect(1).center();
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, second);
  QCOMPARE(pages.activePage(), &geral);
  QCOMPARE(tabs->currentIndex(), 0);
  // The index and the page widget are both checked, since the bar and the page below it could show
  // different things.
  QCOMPARE(tabs->currentWidget(), s.view->widgetNamed("tshGeral"));
  // The mouse wheel over the tabs switches by itself in Qt: the model decides.
  QWheelEvent wheel(QPointF(second), tabs->tabBar()->mapToGlobal(QPointF(second)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // An angle of -120 is one notch down, which a plain Qt tab bar takes as a move to the next tab.
  QApplication::sendEvent(tabs->tabBar(), &wheel);
  QCOMPARE(pages.activePage(), &geral);
  QCOMPARE(tabs->currentIndex(), 0);
  QVERIFY(s.view->widgetNamed("tshGeral")->isVisible());
  // The very same click now changes the page, which proves that only the handler's answer held it
  // back.
  allow = true;
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, second);
  QCOMPARE(pages.activePage(), &filial);
  QCOMPARE(tabs->currentIndex(), 1);
  QCOMPARE(tabs->currentWidget(), s.view->widgetNamed("tshFilial"));
}

void GuiViewTest::nestedPagesShowTheActiveSheetsControls() {
  // The main screen's shape: two pages, each with its own page control, the
  // sheets holding scroll boxes and panels with their controls.
  ShownForm s;
  s.form.setClientWidth(500);
  auto& outer = add<PageControl>(s.form, s.form, "pgcPadrao", 0, 0, 500, 300);
  auto sheet = [&](PageControl& pc, const char* name) -> TabSheet& {
    auto& t = add<TabSheet>(s.form, pc, name, 0, 0, 0, 0);
    t.setCaption(name);
    return t;
  };
  // Aligned to the client area, the inner page control fills its sheet whatever size that gets.
  auto inner = [&](TabSheet& page, const char* name) -> PageControl& {
    auto& pc = add<PageControl>(s.form, page, name, 0, 0, 0, 0);
    pc.setAlign(Align::Client);
    return pc;
  };
  auto holder = [&](TabSheet& t, bool scrolls, const char* name) -> WinControl& {
    // The casts give both branches of the conditional one common type, as a scroll box and a panel
    // are unrelated to each other here.
    WinControl& box = scrolls ? static_cast<WinControl&>(add<ScrollBox>(s.form, t, name, 0, 0, 0, 0))
                              : static_cast<WinControl&>(add<Panel>(s.form, t, name, 0, 0, 0, 0));
    box.setAlign(Align::Client);
    return box;
  };
  TabSheet& geral = sheet(outer, "tshGeral");
  TabSheet& filial = sheet(outer, "tshFilial");
  PageControl& pgcGeral = inner(geral, "pgcGeral");
  PageControl& pgcFili = inner(filial, "pgcFili");
  TabSheet& cardapio = sheet(pgcGeral, "tshCardapio");
  TabSheet& safra = sheet(pgcGeral, "tshSafra");
  TabSheet& planej = sheet(pgcFili, "tshPlanej");
  TabSheet& requis = sheet(pgcFili, "tshRequis");
  // One edit per sheet, each at its own place, so the pictures differ too.
  const std::vector<std::pair<TabSheet*, const char*>> leaves = {
      {&cardapio, "edtCardapio"}, {&safra, "edtSafra"}, {&planej, "edtPlanej"}, {&requis, "edtRequis"}};
  int place = 0;
  for (const auto& [t, name] : leaves) {
    // Places 0 and 2 get a scroll box and places 1 and 3 a panel, so each page has one sheet of
    // either kind.
    WinControl& box = holder(*t, place % 2 == 0, (std::string("box") + name).c_str());
    // The edits stand at (10, 10), (100, 50), (190, 90) and (280, 130), so no two sheets can give
    // the same picture.
    add<Edit>(s.form, box, name, 10 + 90 * place, 10 + 40 * place, 80, 21);
    ++place;
  }
  outer.setActivePage(&geral);
  pgcGeral.setActivePage(&cardapio);
  pgcFili.setActivePage(&planej);
  s.show();
  // The model's own answer to whether a sheet can be seen: each sheet on the way up to the form
  // must be the active page of its page control. Planej may be active in its inner control and
  // still be hidden, because the outer control shows Geral.
  auto shown = [&](TabSheet* t) {
    for (Control* c = t; c && c != &s.form; c = c->parent())
      if (auto* ts = dynamic_cast<TabSheet*>(c); ts && ts->pageControl()->activePage() != ts) return false;
    return true;
  };
  std::vector<QImage> pictures;
  // By the user's tab clicks and by the program, outer page first or not.
  const std::vector<std::pair<TabSheet*, bool>> steps = {{&cardapio, true}, {&safra, true},  {&filial, true},
                                                         {&requis, true},   {&geral, false}, {&cardapio, false},
                                                         {&requis, false},  {&planej, true}};
  for (const auto& [target, byUser] : steps) {
    // Walks from the target outwards, so an inner page control is switched before the outer one
    // that may still hide it. Parents that are not sheets are passed over.
    for (Control* c = target; c && c != &s.form; c = c->parent())
      if (auto* ts = dynamic_cast<TabSheet*>(c)) {
        // A user's choice goes through Input and the program's straight to the page control; both
        // must leave the widgets in the same state.
        if (byUser)
          Input::selectTab(*ts->pageControl(), *ts);
        else
          ts->pageControl()->setActivePage(ts);
      }
    QApplication::processEvents();
    // All four edits are checked after every step, so a sheet that stays visible by mistake is
    // caught as well as one that fails to appear.
    for (const auto& [t, name] : leaves)
      QVERIFY2(s.view->widgetNamed(name)->isVisibleTo(s.view.get()) == shown(t), name);
    pictures.push_back(s.view->grab().toImage());
  }
  // Each sheet shows its own picture; the same sheet, reached another way, the same one.
  QVERIFY(pictures[0] != pictures[1]);
  // The steps leave these sheets on screen: 0 Cardapio, 1 Safra, 2 Planej, 3 Requis, 4 Safra, 5
  // Cardapio, 6 Requis, 7 Planej. Steps 2 and 4 switch only the outer page and bring back the
  // inner sheet active there. Pairs 0 and 5, and 3 and 6, are the same sheet reached once by the
  // user and once by the program.
  QVERIFY(pictures[1] != pictures[3]);
  QVERIFY(pictures[3] != pictures[7]);
  QVERIFY(pictures[0] == pictures[5]);
  QVERIFY(pictures[3] == pictures[6]);
}

void GuiViewTest::accentedCaptionsAreNotClipped() {
  // Labels as tall as their text and group titles, accents on capitals
  // (drawn above the font's ascent) included; run at 100% and, by a second
  // test, at 150%.
  ShownForm s;
  // The labels are 13 high and stand 30 apart, at 8, 38, 68 and 98.
  const std::vector<const char*> captions = {"Álcool", "Ácidos Graxos", "Índice do Custo Padrão", "Ótimo"};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto& label = add<Label>(s.form, s.form, ("lbl" + std::to_string(i)).c_str(), 8, 8 + 30 * int(i), 150, 13);
    label.setCaption(captions[i]);
  }
  auto& group = add<GroupBox>(s.form, s.form, "grbArvore", 200, 8, 190, 40);
  group.setCaption("Inclusão de Pratos na Árvore");
  s.show();
  const QImage shot = s.view->grab().toImage();
  // The grabbed picture is in device pixels, so logical positions are multiplied by this ratio: at
  // 150% a distance of 30 becomes 45.
  const qreal ratio = shot.devicePixelRatio();
  // The ink of a text: how much darker than the background its pixels are.
  auto dark = [](const QImage& image, const QRect& area) {
    // The top left pixel of the area stands for the background. It must lie inside the image and
    // be free of ink, because only the loops below are limited to the image's edges.
    const int background = qGray(image.pixel(area.topLeft()));
    int n = 0;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
      for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x)
        n += std::max(0, background - qGray(image.pixel(x, y)));
    return n;
  };
  // The ink of the same text drawn with room to spare.
  auto whole = [&](const QWidget& w, const QString& text) {
    // The reference picture is three line heights tall, with the baseline one full line plus the
    // ascent from the top, so accents have a whole empty line above them. Font, colours and device
    // pixel ratio match the widget's, otherwise the two sums of ink could not be compared.
    const QFontMetrics m(w.font());
    QImage free(QSize(m.horizontalAdvance(text) + 8, 3 * m.height()) * ratio, QImage::Format_RGB32);
    free.setDevicePixelRatio(ratio);
    free.fill(w.palette().color(QPalette::Window));
    QPainter p(&free);
    p.setFont(w.font());
    p.setPen(w.palette().color(QPalette::WindowText));
    p.drawText(QPointF(4, m.height() + m.ascent()), text);
    // Ends the painting before the image's pixels are read.
    p.end();
    return dark(free, free.rect());
  };
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(s.view->widgetNamed("lbl" + std::to_string(i)));
    QVERIFY(label);
    // Everything the label shows, with a margin around the control.
    const QRect around(QPoint(0, int((8 + 30 * int(i) - 7) * ratio)), QSize(int(170 * ratio), int(28 * ratio)));
    // The area starts 7 above the label and is 28 high: 1 to 29 for the first label and 31 to 59
    // for the second, so neighbours do not overlap, and its width of 170 stops short of the group
    // at 200. A difference of more than 1 in the summed darkness means that ink was cut off.
    QVERIFY2(std::abs(dark(shot, around) - whole(*label, QString::fromUtf8(captions[i]))) <= 1, captions[i]);
  }
  // A group's title, between the ends of its frame line.
  QWidget* frame = s.view->widgetNamed("grbArvore");
  const QString title = QString::fromStdString(group.caption());
  // Starts 8 to the right of the group's edge and is only a little wider than the title, to keep
  // the frame line out of it.
  const QRect titleArea(QPoint(int((200 + 8) * ratio), int(8 * ratio)),
                        QSize(int((frame->fontMetrics().horizontalAdvance(title) + 4) * ratio), int(16 * ratio)));
  // Too little ink means a clipped title, too much means that the frame runs into it.
  QVERIFY(std::abs(dark(shot, titleArea) - whole(*frame, title)) <= 1);
}

void GuiViewTest::containersShowTheirWholeControls() {
  // A scroll box on a sheet shown later, holding a group box almost as wide
  // as itself and radio groups as low as the resources draw them.
  ShownForm s;
  s.form.setClientWidth(500);
  auto& pages = add<PageControl>(s.form, s.form, "pgcPaginas", 0, 0, 500, 300);
  auto& first = add<TabSheet>(s.form, pages, "tshPrimeira", 0, 0, 0, 0);
  auto& second = add<TabSheet>(s.form, pages, "tshSegunda", 0, 0, 0, 0);
  auto& scroll = add<ScrollBox>(s.form, second, "scbSegunda", 0, 0, 0, 0);
  scroll.setAlign(Align::Client);
  // 460 wide on a form of 500, which leaves little room for the edges of the page control and the
  // scroll box.
  auto& box = add<GroupBox>(s.form, scroll, "grbLargo", 8, 8, 460, 60);
  box.setCaption("Efetivos");
  auto& side = add<RadioGroup>(s.form, scroll, "rgpLado", 8, 80, 360, 44);
  side.setCaption("Atualizar Quantidade na Receita");
  // Two items in two columns make one row in a height of 44. The other radio group sets no columns
  // and needs two rows in 62.
  side.setColumns(2);
  side.setItems({"Quantidade Líquida", "Quantidade Bruta"});
  auto& rows = add<RadioGroup>(s.form, scroll, "rgpLinhas", 8, 130, 460, 62);
  rows.setCaption("Rateio da Retirada Geral");
  rows.setItems({"Realizar o Rateio Automático para Qualquer Quantidade Consumida.",
                 "Realizar o Rateio Automático Apenas para Quantidades Acima da Quantidade Consumida Planejada."});
  pages.setActivePage(&second);
  s.show();
  // The form's window takes its size once shown, as the host's windows do.
  s.view->resize(500, 320);
  QApplication::processEvents();
  // Leaving the sheet and coming back makes the checks look at a sheet shown again after the
  // window changed its size.
  Input::selectTab(pages, first);
  Input::selectTab(pages, second);
  QApplication::processEvents();
  QWidget* group = s.view->widgetNamed("grbLargo");
  // The scroll box's inside reaches its children and covers its visible part.
  QWidget* inside = group->parentWidget();
  // The group's parent is the widget scrolled inside the scroll area. If it were smaller than the
  // group, part of the group could never be reached by scrolling.
  QVERIFY(inside->rect().contains(group->geometry()));
  // One step further up is the viewport, the visible part. The scrolled widget must fill it, or a
  // strip at the edge would belong to no content.
  QVERIFY(inside->width() >= inside->parentWidget()->width() && inside->height() >= inside->parentWidget()->height());
  for (const char* name : {"rgpLado", "rgpLinhas"}) {
    auto* radios = qobject_cast<QGroupBox*>(s.view->widgetNamed(name));
    QVERIFY(radios);
    const QList<QRadioButton*> items = radios->findChildren<QRadioButton*>();
    QCOMPARE(items.size(), 2);
    for (QRadioButton* item : items) {
      // A button lower than its size hint would cut its text.
      QVERIFY2(item->height() >= item->sizeHint().height(), name);
      // A child's geometry is given in its parent's coordinates, so it can be compared with the
      // group's contents directly.
      QVERIFY2(radios->contentsRect().contains(item->geometry()), name);
    }
  }
}

void GuiViewTest::groupFramesRunThroughTheirTitles() {
  // The resources place a group's first controls a little below its top:
  // the frame must start above them, through the middle of the title.
  ShownForm s;
  auto& box = add<GroupBox>(s.form, s.form, "grbOrigem", 8, 8, 200, 60);
  box.setCaption("Origem");
  s.show();
  QWidget* frame = s.view->widgetNamed("grbOrigem");
  const QImage shot = frame->grab().toImage();
  // Right of the title, the frame's top line runs at the title's middle.
  const qreal ratio = shot.devicePixelRatio();
  // Taken from the middle of the group, which holds no controls and so shows plain background.
  const int background = qGray(shot.pixel(shot.width() / 2, shot.height() / 2));
  int lined = 0, across = 0;
  // From the middle, well right of the short title, to 4 logical pixels before the right edge,
  // where the corner begins. At a ratio of 1 that is x from 100 to 195, or 96 columns.
  for (int x = shot.width() / 2; x < shot.width() - int(4 * ratio); ++x, ++across) {
    bool dark = false;
    // Each column is searched from the top down to just below the title's middle. A frame starting
    // lower, under the title, is not found.
    for (int y = 0; y <= int((frame->fontMetrics().height() / 2 + 2) * ratio); ++y)
      dark = dark || qGray(shot.pixel(x, y)) < background - 30;
    // A found line adds 1, as the flag counts as 0 or 1.
    lined += dark;
  }
  // Nine columns in ten are enough, leaving room for drawing differences of the style: of 96
  // columns, at least 87 must show the line.
  QVERIFY(lined > across * 9 / 10);
}

void GuiViewTest::gridEditReachesDataSet() {
  ShownForm s;
  ClientDataSet data("cdsProdutos");
  fill(data, {{"CDPRODUTO", 8}, {"NMPRODUTO", 30}}, {{"0101", "Arroz"}, {"0102", "Feijão"}});
  // The data source stands between the data set and the grid, so the grid learns of changes to the
  // records through it.
  DataSource source(&data);
  auto& grid = add<DBGrid>(s.form, s.form, "dbgProdutos", 8, 8, 380, 200);
  grid.setDataSource(&source);
  s.show();
  auto* table = s.widget<QTableView>("dbgProdutos");
  QVERIFY(table);
  QCOMPARE(table->model()->rowCount(), 2);
  // The grid was given no columns, so it makes one for each field.
  QCOMPARE(table->model()->columnCount(), 2);
  // Click the name of the second row, type over it, move back up.
  const QRect cell = table->visualRect(table->model()->index(1, 1));
  // Rows count from 0 in the table and from 1 in the data set, so the table's row 1 is record 2.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  QCOMPARE(data.recNo(), 2);
  // Typed into the viewport, because the grid's model does the editing. The first character
  // replaces the old value, so the result is "Feijão preto" and not the new text added to the old.
  typeInto(table->viewport(), QStringLiteral("Feijão preto"));
  QVERIFY(grid.editorMode());
  // Leaving the row posts the edit, which brings the data set back to browsing.
  QTest::keyClick(table->viewport(), Qt::Key_Up);
  QCOMPARE(data.state(), DataSetState::Browse);
  // The cursor moved up with the key, so it is set back to the edited record before the field is
  // read.
  data.setRecNo(2);
  QCOMPARE(data.fieldByName("NMPRODUTO").asString(), std::string("Feijão preto"));
  QCOMPARE(table->model()->index(1, 1).data().toString(), QStringLiteral("Feijão preto"));
  // A column the user widens keeps its width through later refreshes.
  table->horizontalHeader()->resizeSection(1, 150);
  // The dragged width has to reach the column in the model, because a refresh takes the widths
  // from there.
  QCOMPARE(grid.column(1).width(), 150);
  // Moving the cursor makes the view refresh itself; the width must survive that.
  data.first();
  QCOMPARE(table->columnWidth(1), 150);
  // The grid belongs to the form in s, which was declared first and is therefore destroyed last.
  // It is detached here so that it does not keep a pointer to a data source that is already gone.
  grid.setDataSource(nullptr);
}

void GuiViewTest::gridTitlesAndEllipsisReachTheModel() {
  ShownForm s;
  ClientDataSet data("cdsPratos");
  fill(data, {{"CDPRATO", 8}, {"NMPRATO", 30}}, {{"0101", "Arroz"}, {"0102", "Feijão"}});
  DataSource source(&data);
  auto& grid = add<DBGrid>(s.form, s.form, "dbgPratos", 8, 8, 380, 200);
  grid.setDataSource(&source);
  grid.column(1).setButtonStyle(ColumnButtonStyle::Ellipsis);
  std::vector<std::string> titles;
  int searches = 0;
  // Kept by field name, so the check shows which column was clicked and not merely that one was.
  grid.onTitleClick = [&](Column& c) { titles.push_back(c.fieldName()); };
  grid.onEditButtonClick = [&](Control&) { ++searches; };
  s.show();
  auto* table = s.widget<QTableView>("dbgPratos");
  QVERIFY(table);
  QHeaderView* header = table->horizontalHeader();
  // The section's left edge plus 5 is inside the title and not on the edge to its left, where a
  // press would start a resize.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
  QCOMPARE(titles, std::vector<std::string>{"NMPRATO"});
  // On the name cell the ellipsis button shows; a click on it reaches the grid's handler.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 1)).center());
  // The model decides whether the button shows; the widget search that follows checks that the
  // view agrees.
  QVERIFY(grid.showsEditButton());
  QToolButton* ellipsis = nullptr;
  // The view may hold tool buttons that are hidden, so the visible one is taken.
  for (QToolButton* b : table->viewport()->findChildren<QToolButton*>())
    if (b->isVisible()) ellipsis = b;
  QVERIFY(ellipsis);
  QTest::mouseClick(ellipsis, Qt::LeftButton);
  // One click, one call: pressing the button must not also count as another click on the cell.
  QCOMPARE(searches, 1);
  grid.setDataSource(nullptr);
}

// 5,000 rows of 80 columns: the view asks only for the cells it shows; a
// highlighted cell is painted on the grid's highlight colour; the frozen
// columns are a second view over the same model that stays on the left.
void GuiViewTest::largeGridDrawsOnlyVisibleCellsWithHighlightsAndFrozenColumns() {
  ShownForm s;
  ClientDataSet data("cdsComparacao");
  std::vector<std::pair<std::string, int>> fields;
  for (int c = 0; c < 80; ++c) fields.push_back({"C" + std::to_string(c), 8});
  // 5,000 rows of 80 cells are 400,000 in all, so a view that asked for each of them would be far
  // over the limit below.
  std::vector<std::vector<std::string>> rows(5000, std::vector<std::string>(80, "x"));
  fill(data, fields, rows);
  DataSource source(&data);
  auto& grid = add<DBGrid>(s.form, s.form, "dbgComparacao", 8, 8, 380, 200);
  grid.setDataSource(&source);
  grid.setFrozenColumns(1);
  grid.setHighlightColor(colors::red);
  int asked = 0;
  grid.onHighlightCell = [&](DBGrid&, int dataCol, Column&) {
    // The counter shows how many cells the view asks about while it paints. The record number
    // works in the condition because the data set stands on the row being drawn; data column 2 of
    // record 1 is the cell at row 0, column 2 of the table.
    ++asked;
    return dataCol == 2 && data.recNo() == 1;
  };
  s.show();
  auto* table = s.widget<QTableView>("dbgComparacao");
  QVERIFY(table);
  const QImage shot = table->grab().toImage();
  // Zero would mean that the handler was never asked, and the upper limit alone would then pass
  // for the wrong reason.
  QVERIFY(asked > 0);
  QVERIFY(asked < 1000);  // a screenful, not 400,000 cells
  QRect cell = table->visualRect(table->model()->index(0, 2));
  // visualRect() is relative to the viewport, but the picture is of the whole table with its
  // headers, so the rectangle is moved by the viewport's position.
  cell.translate(table->viewport()->pos());
  // Near the right edge and just below the top, away from the "x" at the start of the cell.
  const QPoint inside = cell.topLeft() + QPoint(cell.width() - 3, 2);
  const QColor painted = shot.pixelColor(inside * shot.devicePixelRatio());
  QVERIFY(painted.red() > 200 && painted.green() < 60 && painted.blue() < 60);
  QTableView* frozen = nullptr;
  // The table may hold other inner views that are hidden, so the visible one is taken.
  for (QTableView* v : table->findChildren<QTableView*>())
    if (v->isVisible()) frozen = v;
  QVERIFY(frozen);
  QVERIFY(!frozen->isColumnHidden(0));
  QVERIFY(frozen->isColumnHidden(1));
  // The frozen view must be exactly as wide as its column, or it would cover part of the next one
  // or leave a gap.
  QCOMPARE(frozen->width(), table->columnWidth(0));
  // Both views scroll vertically together, so that a frozen cell stays beside its own row.
  table->verticalScrollBar()->setValue(100);
  QCOMPARE(frozen->verticalScrollBar()->value(), 100);
  grid.setDataSource(nullptr);
}

void GuiViewTest::checkColumnsShowTheirPictures() {
  ShownForm s;
  ClientDataSet data("cdsMarcados");
  fill(data, {{"IDMARCADO", 1}, {"NMFILIAL", 30}}, {{"S", "Escola Aurora"}, {"N", "Hospital São Lucas"}});
  DataSource source(&data);
  auto& checked = add<Image>(s.form, s.form, "imgCheck", 0, 0, 16, 16);
  auto& unchecked = add<Image>(s.form, s.form, "imgUncheck", 20, 0, 16, 16);
  // The images serve only as sources for the grid's drawing and are not meant to appear on the
  // form themselves.
  checked.setVisible(false);
  unchecked.setVisible(false);
  auto& grid = add<DBGrid>(s.form, s.form, "dbgMarcados", 8, 8, 380, 200);
  grid.setDataSource(&source);
  // In this symbol font the character "4" is a tick. The header must show the Unicode tick U+2714
  // for it, not the digit.
  grid.column(0).title().font.name = "Monotype Sorts";
  grid.column(0).setTitleCaption("4");
  // The screen's drawing: the flag column shows a picture, the rest its text.
  grid.onDrawColumnCell = [&](DBGrid& g, const Rect& rect, int, Column& column, GridDrawState state) {
    // Columns other than the flag go back to the grid's normal drawing.
    if (column.fieldName() != "IDMARCADO") return g.defaultDrawColumnCell(rect, 0, column, state);
    g.canvas().brushColor = colors::window;
    g.canvas().fillRect(rect);
    // The field gives the value of the row being drawn, so "S" and "N" choose their picture row by
    // row.
    g.canvas().drawImage(rect, column.field()->asString() == "S" ? checked : unchecked, colors::white);
  };
  s.show();
  auto* table = s.widget<QTableView>("dbgMarcados");
  QVERIFY(table);
  QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("\u2714"));
  const QImage shot = table->grab().toImage();
  auto greenPixels = [&](int row) {
    QRect cell = table->visualRect(table->model()->index(row, 0));
    // Moved from the viewport's coordinates to those of the whole table, which the picture covers.
    cell.translate(table->viewport()->pos());
    int n = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const QColor c = shot.pixelColor(x * shot.devicePixelRatio(), y * shot.devicePixelRatio());
        // A pixel counts as green when green is clearly strong and red and blue are both weak, so
        // grey lines, black text and white background do not count.
        n += c.green() > 90 && c.red() < 80 && c.blue() < 90;
      }
    return n;
  };
  QVERIFY(greenPixels(0) > 5);  // the tick of "S"
  QCOMPARE(greenPixels(1), 0);  // the empty box of "N"
  grid.setDataSource(nullptr);
}

void GuiViewTest::dialogAnswerReachesModel() {
  ShownForm s;
  auto& answer = add<Label>(s.form, s.form, "lblResposta", 8, 40, 200, 13);
  auto& ask = add<Button>(s.form, s.form, "btnPerguntar", 8, 8, 100, 25);
  ask.onClick = [&answer](Control&) {
    // Blocks until the box is answered, so the caption is set only after the choice.
    const ModalResult r =
        messageDlg("Confirma a exclusão?", DialogType::Confirmation, DialogButton::Yes | DialogButton::No);
    answer.setCaption(modalResultName(r));
  };
  s.show();
  // Put in place after the form has its scripted services, so this one dialog is the real Qt box.
  services().setMessageDialog(std::make_shared<gui::QtMessageDialog>());
  // Answer "Não" in the real message box once it is up.
  QTimer::singleShot(0, [] {
    // Runs in the message box's own event loop while the click further down is still in progress.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Confirma a exclusão?"));
    // Found by its text, which carries the ampersand of the access key; the button's place in the
    // box depends on the platform.
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QStringLiteral("&Não")) b->click();
  });
  QTest::mouseClick(s.view->widgetNamed("btnPerguntar"), Qt::LeftButton);
  // The caption on the button is Portuguese, but the model's answer is the result called No.
  QCOMPARE(answer.caption(), std::string("No"));
}

void GuiViewTest::searchWindowFiltersAndPicks() {
  host::SearchRequest request;
  request.title = "Filial";
  // Each column has a field name, a title and a size, and the rows give their values in the same
  // order.
  request.columns = {{"CDFILIAL", "Código", 4}, {"NMFILIAL", "Nome", 30}};
  request.rows = {{"0001", "Cozinha Central Norte"}, {"0002", "Hospital São Lucas"}, {"0003", "Escola Aurora"}};
  gui::SearchWindow window(request);
  window.show();
  // The lower-case "são" finds "Hospital São Lucas": the filter ignores case, accented letters
  // included.
  typeInto(window.filterBox(), QStringLiteral("são"));
  QCOMPARE(window.visibleRowCount(), 1);
  // Enter in the filter box takes the row that is left, so nobody has to go to the list first.
  QTest::keyClick(window.filterBox(), Qt::Key_Return);
  const host::SearchAnswer a = window.answer();
  QVERIFY(a.confirmed);
  // The answer counts in the request's rows. The hospital is the only row visible, so a position
  // in the filtered list would have been 0.
  QCOMPARE(a.row, 1);

  gui::SearchWindow cancelled(request);
  cancelled.show();
  QTest::keyClick(cancelled.filterBox(), Qt::Key_Escape);
  // After Escape only the confirmed flag matters, so callers must look at it before they use the
  // row.
  QVERIFY(!cancelled.answer().confirmed);
}

void GuiViewTest::directoryDialogTakesANewFolderName() {
  QTemporaryDir base;
  // Two levels below the base folder, and neither of them exists, so the dialog may not insist on
  // an existing path.
  const QString wanted = base.filePath(QStringLiteral("requisições/2026"));
  gui::DirectoryDialog dialog(QStringLiteral("Diretório"), base.path(), true);
  dialog.show();
  auto* path = dialog.findChild<QLineEdit*>(QStringLiteral("path"));
  QVERIFY(path);
  // The dialog opens with the folder it was given already in the field.
  QCOMPARE(path->text(), base.path());
  path->setText(wanted);
  // Enter in the path field accepts the dialog with the text as typed.
  QTest::keyClick(path, Qt::Key_Return);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.directory(), wanted);
  QVERIFY(!QFileInfo::exists(wanted));  // chosen, not created
}

void GuiViewTest::widgetsOwnMenusDropsAndWheelAreRefused() {
  // A line edit's context menu (paste, delete) and a dropped text would
  // change its text without the model.
  ShownForm s;
  auto& edit = add<Edit>(s.form, s.form, "edtNome", 8, 8, 120, 21);
  edit.setText("Arroz");
  s.show();
  auto* line = s.widget<QLineEdit>("edtNome");
  // Events are sent straight to the widget, so the test depends neither on the mouse's real
  // position nor on a drag by the system.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(4, 4), line->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(line, &menu);
  // An open context menu would be the active popup.
  QVERIFY(!QApplication::activePopupWidget());
  QMimeData text;
  text.setText(QStringLiteral("Feijão"));
  QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(line, &enter);
  QVERIFY(!enter.isAccepted());
  // Sent although the drag was refused, to show that a drop arriving anyway leaves the text alone
  // too.
  QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(line, &drop);
  QCOMPARE(line->text(), QStringLiteral("Arroz"));
  QCOMPARE(edit.text(), std::string("Arroz"));
  // The wheel over a combo box that has not the focus picks nothing.
  auto& combo = add<ComboBox>(s.form, s.form, "cbxTipo", 8, 40, 120, 21);
  combo.setItems({"Almoço", "Jantar", "Ceia"});
  combo.setItemIndex(0);
  // The combo box was added after the form was shown, so pending events must run before its widget
  // can be looked up.
  QApplication::processEvents();
  auto* box = s.widget<QComboBox>("cbxTipo");
  QVERIFY(box);
  QWheelEvent wheel(QPointF(4, 4), box->mapToGlobal(QPointF(4, 4)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  // One notch down, which a plain Qt combo box takes as a move from item 0 to item 1.
  QApplication::sendEvent(box, &wheel);
  QCOMPARE(combo.itemIndex(), 0);
  QCOMPARE(box->currentIndex(), 0);
  // Fails only if the wheel took the focus away from the edit and gave it to the combo box.
  QVERIFY(edit.focused() || !combo.focused());
}

void GuiViewTest::messageDialogsShowTheirIconAndButtons() {
  struct Case {
    DialogType type;
    DialogButtons buttons;
    QMessageBox::Icon icon;
    QStringList captions;
    ModalResult escape;  // the answer of Escape
  };
  // Escape gives the mildest answer the buttons allow: Cancel where there is one, otherwise No,
  // and Ok when that is the only button.
  const std::vector<Case> cases = {
      {DialogType::Warning, DialogButton::Ok, QMessageBox::Warning, {"OK"}, ModalResult::Ok},
      {DialogType::Error, DialogButton::Ok, QMessageBox::Critical, {"OK"}, ModalResult::Ok},
      {DialogType::Information, DialogButton::Ok, QMessageBox::Information, {"OK"}, ModalResult::Ok},
      {DialogType::Confirmation,
       DialogButton::Yes | DialogButton::No,
       QMessageBox::Question,
       {"&Sim", "&Não"},
       ModalResult::No},
      {DialogType::Confirmation,
       DialogButton::Yes | DialogButton::No | DialogButton::Cancel,
       QMessageBox::Question,
       {"&Sim", "&Não", "Cancelar"},
       ModalResult::Cancel},
  };
  gui::QtMessageDialog dialog;
  for (const Case& c : cases) {
    // Starts as no icon, so a box that never came up fails the comparison below.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList captions;
    // Armed before show(), which blocks until the box is closed by the Escape key sent here.
    whenMessageBoxUp([&](QMessageBox& box) {
      icon = box.icon();
      for (QAbstractButton* b : box.buttons()) captions << b->text();
      QTest::keyClick(&box, Qt::Key_Escape);
    });
    const ModalResult answer = dialog.show("Confirma?", c.type, c.buttons, 0);
    // Both lists are sorted because Qt orders the buttons by the platform's habits, and only the
    // set of captions matters.
    captions.sort();
    QStringList wanted = c.captions;
    wanted.sort();
    QCOMPARE(icon, c.icon);
    QCOMPARE(captions, wanted);
    QCOMPARE(answer, c.escape);
  }
}

void GuiViewTest::colorDialogAnswersInTheModelsColours() {
  gui::QtColorPicker picker;
  for (const bool accept : {true, false}) {
    QTimer::singleShot(0, [accept] {
      auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      // The colour is changed in both rounds, so rejecting the dialog proves that a choice already
      // made is thrown away.
      dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
      accept ? dialog->accept() : dialog->reject();
    });
    // Starts white so that an unchanged value can be recognised after a rejection.
    Color chosen = colors::white;
    QCOMPARE(picker.pick(colors::black, chosen), accept);
    // Red 12, green 34 and blue 56 come back as 00563412: the model keeps blue in the higher byte
    // and red in the lowest.
    QCOMPARE(chosen, accept ? Color(0x00563412) : colors::white);  // $00BBGGRR
  }
}

void GuiViewTest::textDialogAnswersTheTypedTextOrKeepsTheValue() {
  gui::QtTextInput input;
  for (const bool accept : {true, false}) {
    QString title, prompt, start;
    QStringList captions;
    // The flag is copied while the texts are captured by reference; they live in the loop's body,
    // which waits in ask() until the dialog has closed.
    QTimer::singleShot(0, [&, accept] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      title = dialog->windowTitle();
      prompt = dialog->labelText();
      for (QPushButton* b : dialog->findChildren<QPushButton*>()) captions << b->text();
      auto* box = dialog->findChild<QLineEdit*>();
      // Read before typing, so it holds the value the dialog was opened with.
      start = box->text();
      // The value starts selected: typing replaces it.
      QTest::keyClicks(box, QStringLiteral("Safra das escolas"));
      // The same text is typed in both rounds, and only the last key decides whether it counts.
      QTest::keyClick(box, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    // Passed in as the starting text and changed only when the dialog is accepted.
    std::string value = "Rascunho";
    QCOMPARE(input.ask("Salvar perfil", "Nome do perfil:", value), accept);
    QCOMPARE(title, QStringLiteral("Salvar perfil"));
    QCOMPARE(prompt, QStringLiteral("Nome do perfil:"));
    QCOMPARE(start, QStringLiteral("Rascunho"));
    captions.sort();
    QCOMPARE(captions, (QStringList{QStringLiteral("Cancelar"), QStringLiteral("OK")}));
    QCOMPARE(value, std::string(accept ? "Safra das escolas" : "Rascunho"));
  }
}

void GuiViewTest::multiSelectionListMarksRows() {
  host::SearchRequest request;
  // The part before the bar becomes the window's title, and the part after it is the message for
  // an empty list, checked at the end of this test.
  request.title = "Filial|Não há filial cadastrada.";
  request.columns = {{"NMFILIAL", "Nome", 30}};
  request.rows = {{"Cozinha Central Norte"}, {"Hospital São Lucas"}, {"Escola Aurora"}};
  request.multiSelect = true;
  // One mark per row, in the same order as the rows.
  request.marked = {true, false, false};
  gui::SearchWindow window(request);
  window.show();
  QCOMPARE(window.windowTitle(), QStringLiteral("Filial"));
  // Space marks the current row; Enter confirms.
  window.table()->setCurrentCell(2, 0);
  // Space turns over the mark of row 2, so the marks go from yes, no, no to yes, no, yes.
  QTest::keyClick(window.table(), Qt::Key_Space);
  QTest::keyClick(window.table(), Qt::Key_Return);
  host::SearchAnswer a = window.answer();
  QVERIFY(a.confirmed);
  QCOMPARE(a.marked, (std::vector<bool>{true, false, true}));
  // So does it with the focus in the filter box, where Shift types a blank.
  gui::SearchWindow filtered(request);
  filtered.show();
  auto* filter = filtered.findChild<QLineEdit*>(QStringLiteral("filter"));
  QVERIFY(filter);
  filter->setFocus();
  // Only the hospital is left in the list, so the Space below marks row 1 of the request although
  // it is the first one visible.
  QTest::keyClicks(filter, "Hosp");
  QTest::keyClick(filter, Qt::Key_Space);
  // The Space was used for marking and must not have entered the filter's text.
  QCOMPARE(filter->text(), QStringLiteral("Hosp"));
  QTest::keyClick(filter, Qt::Key_Space, Qt::ShiftModifier);
  QCOMPARE(filter->text(), QStringLiteral("Hosp "));
  QTest::keyClick(filter, Qt::Key_Return);
  // Row 0 keeps its mark although the filter hid it, so marks must be kept for the request's rows
  // and not for the visible ones.
  QCOMPARE(filtered.answer().marked, (std::vector<bool>{true, true, false}));
  // "Desmarcar todos" clears them all.
  gui::SearchWindow cleared(request);
  cleared.show();
  for (QPushButton* b : cleared.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("Desmarcar todos")) b->click();
  QTest::keyClick(cleared.table(), Qt::Key_Return);
  // Confirming with nothing marked is a valid answer: three times false, not an empty list.
  QCOMPARE(cleared.answer().marked, std::vector<bool>(3, false));
  // An empty list says so.
  request.rows.clear();
  // The marks go with the rows, so that the two lists keep the same length.
  request.marked.clear();
  gui::SearchWindow empty(request);
  empty.show();
  bool said = false;
  // The label's visibility is tested too, as a hidden label with this text would tell the user
  // nothing.
  for (QLabel* l : empty.findChildren<QLabel*>())
    said = said || (l->isVisible() && l->text() == QStringLiteral("Não há filial cadastrada."));
  QVERIFY(said);
}

void GuiViewTest::errorsOfAnActionAreShownInAnErrorDialog() {
  // A validation error and a failure of the server's layer alike: an error
  // dialog with the text, and the program goes on.
  ShownForm s;
  auto& button = add<Button>(s.form, s.form, "btnGravar", 8, 8, 100, 25);
  // The button's handler holds a reference to this function, so each case only puts its own
  // failing action in here.
  std::function<void()> fail;
  button.onClick = [&fail](Control&) { fail(); };
  s.show();
  // Replaces the scripted display, which only records messages, by the real dialog for this test.
  services().setErrorDisplay(std::make_shared<gui::QtErrorDisplay>());
  const std::vector<std::pair<std::function<void()>, QString>> cases = {
      {[] { throw Error("Código deve ser informado."); }, QStringLiteral("Código deve ser informado.")},
      {[] { throw std::runtime_error("Servidor indisponível: conexão recusada"); },
       QStringLiteral("Servidor indisponível: conexão recusada")},
      // A server that is down (nothing listens on the port): its own text.
      {[] {
         // Nothing is expected to listen on port 1 of the local machine, so the call fails without
         // leaving it.
         TNetConnection connection;
         connection.setHost("127.0.0.1");
         connection.setPort(1);
         connection.appServer().call("ListaFiliais");
       },
       QString()},
  };
  for (const auto& [thrower, text] : cases) {
    fail = thrower;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString shown;
    // Armed before the click, which returns only after the box has been accepted here.
    whenMessageBoxUp([&](QMessageBox& box) {
      icon = box.icon();
      shown = box.text();
      box.accept();
    });
    QTest::mouseClick(s.view->widgetNamed("btnGravar"), Qt::LeftButton);
    QCOMPARE(icon, QMessageBox::Critical);
    // The text of a failed connection is not fixed by the test; it just has to be longer than five
    // characters.
    if (text.isEmpty())
      QVERIFY(shown.size() > 5);
    else
      QCOMPARE(shown, text);
  }
  // The screen goes on taking input.
  QVERIFY(s.app.acceptsInput(&s.form));
}

void GuiViewTest::resourceLookAndLayoutReachTheWidgets() {
  // The look and layout properties of a form resource, as the screen's
  // "Grupo de Operadores" tab and its text tabs use them.
  ShownForm s;
  std::string items;
  // Writes sixteen quoted lines, from 'Operação 1' to 'Operação 15' and then 'Inverter Prato16',
  // which has no blank before its number.
  for (int i = 1; i <= 16; ++i)
    items += "      '" + std::string(i == 16 ? "Inverter Prato" : "Operação ") + std::to_string(i) + "'\n";
  // Loads the text into the form that already exists, and the class table turns names such as
  // TLabel into controls. Only the outer group is bold; the label and the list inside it say
  // nothing about their fonts, so any boldness there is inherited.
  resource::loadResourceText(
      s.form,
      "object frmTeste: TForm\n  ClientWidth = 640\n  ClientHeight = 420\n"
      "  object grbAltCard: TGroupBox\n    Left = 8\n    Top = 8\n    Width = 326\n"
      "    Height = 400\n    Caption = 'Autorização de Alteração de Cardápios'\n"
      "    Font.Style = [fsBold]\n"
      "    object lblGrupo: TLabel\n      Left = 7\n      Top = 20\n      Caption = 'Grupo'\n    end\n"
      "    object grbAutAlter: TGroupBox\n      Height = 226\n      Caption = 'Permissão'\n"
      "      Align = alBottom\n"
      "      object clbAutAlter: TCheckListBox\n        Left = 7\n        Top = 20\n"
      "        Width = 308\n        Height = 199\n        ItemHeight = 12\n"
      "        Items.Strings = (\n" +
          items +
          "        )\n      end\n    end\n  end\n"
          "  object pnlBorda: TPanel\n    Left = 340\n    Top = 8\n    Width = 290\n"
          "    Height = 120\n    BorderWidth = 2\n"
          "    object memTexto: TMemo\n      Align = alClient\n      ScrollBars = ssVertical\n    end\n"
          "  end\n"
          "  object cbbLista: TComboBox\n    Left = 340\n    Top = 140\n    Width = 200\n"
          "    Height = 21\n    Style = csDropDownList\n    Color = $00FFCC99\n  end\n"
          "  object scbSemBorda: TScrollBox\n    Left = 340\n    Top = 180\n    Width = 200\n"
          "    Height = 100\n    BorderStyle = bsNone\n"
          "    Anchors = [akLeft, akTop, akRight, akBottom]\n  end\n"
          "end\n",
      "layout.dfm", resource::platformClasses());
  s.show();
  // Exactly the client size named in the resource, so that the anchored scroll box starts at its
  // designed size.
  s.view->resize(640, 420);
  QApplication::processEvents();

  // ParentFont: the bold group's label and list are bold.
  QVERIFY(s.view->widgetNamed("lblGrupo")->font().bold());
  auto* list = s.widget<QListWidget>("clbAutAlter");
  QVERIFY(list && list->font().bold());
  // All sixteen operations show, or the list scrolls to the last one.
  QCOMPARE(list->count(), 16);
  const QRect inside = list->viewport()->rect();
  bool allShown = true;
  for (int i = 0; i < list->count(); ++i) allShown = allShown && inside.contains(list->visualItemRect(list->item(i)));
  // Whether sixteen rows fit in a height of 199 depends on the font, so both outcomes are
  // accepted, but the second needs a scroll bar that reaches the last item.
  if (!allShown) {
    QVERIFY(list->verticalScrollBar()->isVisible());
    list->scrollToItem(list->item(15));
    QVERIFY(inside.contains(list->visualItemRect(list->item(15))));
  }
  // ItemHeight is only a minimum: with a font 15 high the row is 15, with one 10 high it stays 12.
  QCOMPARE(list->visualItemRect(list->item(0)).height(), std::max(12, list->fontMetrics().height()));
  // Their check marks fit the rows, so each row's mark stands apart.
  QVERIFY(list->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list) <
          list->visualItemRect(list->item(0)).height());

  // BorderWidth keeps the aligned memo 2 pixels inside its panel; its
  // vertical scroll bar is there, the horizontal one is not.
  QWidget* panel = s.view->widgetNamed("pnlBorda");
  auto* memo = s.widget<QPlainTextEdit>("memTexto");
  QVERIFY(memo);
  // The panel's contents already leave out its frame. BorderWidth takes 2 more on each side, which
  // the aligned memo must respect.
  QCOMPARE(memo->geometry(), panel->contentsRect().adjusted(2, 2, -2, -2));
  QVERIFY(memo->verticalScrollBar()->isVisible());
  QVERIFY(!memo->horizontalScrollBar()->isVisible());

  // A drop-down list shows its background colour (the style shades it).
  QWidget* combo = s.view->widgetNamed("cbbLista");
  const QImage shot = combo->grab().toImage();
  // A third of the way across and halfway down, away from the arrow on the right; nothing is
  // chosen, so there is no text in the way.
  const QColor middle = shot.pixelColor(shot.width() / 3, shot.height() / 2);
  // In $00FFCC99 blue is FF, green CC and red 99, so blue is 102 above red and green 51 above it.
  // The limits of 30 and 10 leave room for the style's shading but fail on a neutral grey.
  QVERIFY2(middle.blue() - middle.red() > 30 && middle.green() - middle.red() > 10, qPrintable(middle.name()));

  // A scroll box without border, anchored to all four edges, grows with
  // the window.
  auto* scroll = s.widget<QScrollArea>("scbSemBorda");
  QVERIFY(scroll);
  QCOMPARE(scroll->frameShape(), QFrame::NoFrame);
  QCOMPARE(scroll->size(), QSize(200, 100));
  s.view->resize(680, 450);
  QApplication::processEvents();
  // The window grew from 640 by 420 to 680 by 450. Anchored to all four edges, the box takes the
  // 40 and the 30 in full: 200 by 100 becomes 240 by 130.
  QCOMPARE(scroll->size(), QSize(240, 130));
}

// Supplies the main function with its QApplication, which the widgets and modal loops above need;
// the moc output has to follow the class declared in this source.
QTEST_MAIN(GuiViewTest)
#include "gui_view_test.moc"
