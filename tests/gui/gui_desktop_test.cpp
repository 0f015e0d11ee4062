// The desktop as a user sees and handles it: a click puts the caret where
// typing works, disabled controls look disabled, only the focused box shows
// its selection, check boxes and radio buttons show a focus mark, and the
// dialogs speak Portuguese.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "data/field.h"
#include "forms/checkbox.h"
#include "forms/color.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "services/portuguese.h"
#include "shown_form.h"

using namespace pp;

namespace {

using test::add;
using test::ShownForm;

}  // namespace

// The test runner calls each private slot as one test. Each builds its own ShownForm and compares
// two sides: the model control, such as an Edit, and the Qt widget that displays it.
class GuiDesktopTest : public QObject {
  Q_OBJECT
 private slots:
  void clickPastTheTextOfAnEmptyMaskedBoxTypes();
  void disabledBoxesLookDisabledWhateverTheirColour();
  void onlyTheFocusedBoxShowsItsSelection();
  void checkBoxesAndRadioButtonsShowAFocusMark();
  void qtsOwnDialogsSpeakPortuguese();
  void aRefusedGridCellKeepsItsTextSelected();
};

void GuiDesktopTest::clickPastTheTextOfAnEmptyMaskedBoxTypes() {
  ShownForm s;
  auto& code = add<MaskEdit>(s.form, s.form, "medCdFilial", 8, 8, 60, 21);
  code.setEditMask(">aaaa;0;_");
  s.show();
  // Sets the focus in the model; applyFocus then carries it over to the widget.
  Input::focus(code);
  s.view->applyFocus();
  auto* line = s.widget<QLineEdit>("medCdFilial");
  QVERIFY(line);
  // Clicks 4 pixels from the right edge, beyond the text. The mask has four places, so the four
  // digits typed next fit only if the caret went back to the first one.
  QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->width() - 4, line->height() / 2));
  QTest::keyClicks(line, "0004");
  QCOMPARE(code.text(), std::string("0004"));
  QCOMPARE(line->text(), QStringLiteral("0004"));
}

void GuiDesktopTest::disabledBoxesLookDisabledWhateverTheirColour() {
  ShownForm s;
  auto& code = add<Edit>(s.form, s.form, "edtOrigem", 8, 8, 60, 21);
  code.setText("0004");
  // The low byte is red and the high one blue: 0x00FFCC99 is red 99, green CC, blue FF, the QColor
  // expected further down.
  code.setColor(Color(0x00FFCC99));
  Font font = code.font();
  // Black is set explicitly, so the checks can tell whether a font colour of its own still wins
  // once the control is disabled.
  font.color = colors::black;
  code.setFont(font);
  auto& label = add<Label>(s.form, s.form, "lblOrigem", 8, 40, 60, 13);
  label.setCaption("Origem");
  label.setFont(font);
  s.show();
  auto* line = s.widget<QLineEdit>("edtOrigem");
  QWidget* caption = s.view->widgetNamed("lblOrigem");
  QCOMPARE(line->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
  code.setEnabled(false);
  label.setEnabled(false);
  QVERIFY(!line->isEnabled());
  // Disabled text must take the application's disabled colour in place of the control's black,
  // while the background keeps the control's own colour.
  QCOMPARE(line->palette().color(QPalette::Disabled, QPalette::Text),
           QApplication::palette(line).color(QPalette::Disabled, QPalette::Text));
  QVERIFY(line->palette().color(QPalette::Disabled, QPalette::Text) != QColor(Qt::black));
  QCOMPARE(line->palette().color(QPalette::Disabled, QPalette::Base), QColor(0x99, 0xCC, 0xFF));
  QVERIFY(caption->palette().color(QPalette::Disabled, QPalette::WindowText) != QColor(Qt::black));
}

void GuiDesktopTest::onlyTheFocusedBoxShowsItsSelection() {
  ShownForm s;
  auto& first = add<Edit>(s.form, s.form, "edtPrimeiro", 8, 8, 120, 21);
  auto& second = add<Edit>(s.form, s.form, "edtSegundo", 8, 40, 120, 21);
  auto& code = add<MaskEdit>(s.form, s.form, "medCdFilial", 8, 72, 60, 21);
  code.setEditMask(">aaaa;0;_");
  first.setText("003");
  second.setText("03");
  s.show();
  auto* one = s.widget<QLineEdit>("edtPrimeiro");
  auto* two = s.widget<QLineEdit>("edtSegundo");
  auto* three = s.widget<QLineEdit>("medCdFilial");
  Input::focus(first);
  first.selectAll();
  s.view->applyFocus();
  QCOMPARE(one->selectedText(), QStringLiteral("003"));
  // The key goes to the widget, yet the next check reads the model, so focus has to travel from
  // the view back to the control.
  QTest::keyClick(one, Qt::Key_Tab);
  QVERIFY(second.focused());
  QCOMPARE(first.selLength(), 3);  // the model keeps it, the box does not show it
  QVERIFY(!one->hasSelectedText());
  // Nobody selected this text; arriving by Tab selects all of it.
  QCOMPARE(two->selectedText(), QStringLiteral("03"));
  // An empty masked box has nothing to select: no block over its blanks.
  QTest::keyClick(two, Qt::Key_Tab);
  QVERIFY(code.focused());
  QVERIFY(!two->hasSelectedText());
  QVERIFY(!three->hasSelectedText());
  QCOMPARE(code.selLength(), 0);
  QCOMPARE(three->cursorPosition(), 0);
  // Nor does a selection the program makes in a box without the focus.
  second.selectAll();
  QVERIFY(!two->hasSelectedText());
  // Added after the form is shown, so the view has to create its widget while running.
  auto& memo = add<Memo>(s.form, s.form, "memTexto", 140, 8, 200, 80);
  memo.setText("Cardápio");
  // Selected without the focus, so the widget must show nothing; the same call after focusing the
  // memo does show.
  memo.selectAll();
  auto* text = s.widget<QPlainTextEdit>("memTexto");
  QVERIFY(text);
  QVERIFY(!text->textCursor().hasSelection());
  Input::focus(memo);
  memo.selectAll();
  QVERIFY(text->textCursor().hasSelection());
  QTest::keyClick(three, Qt::Key_Tab);
  // Tab has come round to the first box, which shows its selection again.
  QCOMPARE(one->selectedText(), QStringLiteral("003"));
}

void GuiDesktopTest::checkBoxesAndRadioButtonsShowAFocusMark() {
  ShownForm s;
  auto& edit = add<Edit>(s.form, s.form, "edtNome", 8, 8, 120, 21);
  auto& box = add<CheckBox>(s.form, s.form, "chbAtivo", 8, 40, 120, 19);
  box.setCaption("Ativo");
  auto& radio = add<RadioButton>(s.form, s.form, "rdbDiario", 8, 70, 120, 19);
  radio.setCaption("Diário");
  s.show();
  // The casts give both controls one common type, which the braced list needs.
  for (Control* c : {static_cast<Control*>(&box), static_cast<Control*>(&radio)}) {
    QWidget* w = s.view->widgetNamed(c->name());
    Input::focus(edit);
    s.view->applyFocus();
    // The reference picture, taken while the edit has the focus.
    const QImage without = w->grab().toImage();
    QTest::keyClick(s.widget<QLineEdit>("edtNome"), Qt::Key_Tab);
    // The radio button is two steps from the edit, so it needs a second Tab, sent from the check
    // box.
    if (c == &radio) QTest::keyClick(s.view->widgetNamed("chbAtivo"), Qt::Key_Tab);
    QVERIFY(c->focused());
    QCOMPARE(QApplication::focusWidget(), w);
    // Any difference between the two pictures counts as a focus mark; the control's name is
    // printed if there is none.
    QVERIFY2(w->grab().toImage() != without, c->name().c_str());
  }
}

void GuiDesktopTest::qtsOwnDialogsSpeakPortuguese() {
  // Installed before the dialogs are made, so they pick up the translated texts as they are built.
  QVERIFY(gui::installPortuguese(*QCoreApplication::instance()));
  QColorDialog colors;
  QStringList texts;
  // Removes the accelerator marks, which would otherwise make the comparisons below miss.
  for (QAbstractButton* b : colors.findChildren<QAbstractButton*>()) texts << b->text().remove('&');
  for (QLabel* l : colors.findChildren<QLabel*>()) texts << l->text().remove('&');
  // All texts in one string, shown when a check fails.
  const QString all = texts.join('|');
  QVERIFY2(texts.contains(QStringLiteral("Cancelar")), qPrintable(all));
  for (const char* english : {"Cancel", "Basic colors", "Pick Screen Color", "Custom colors"})
    QVERIFY2(!texts.contains(QLatin1String(english)), qPrintable(all));
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Banco de dados"), QStringLiteral("Aviso"),
                  QMessageBox::Ok | QMessageBox::Cancel);
  QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancelar"));
}

void GuiDesktopTest::aRefusedGridCellKeepsItsTextSelected() {
  ShownForm s;
  // Declared after s and therefore destroyed before it, as is the source below; the grid is
  // detached at the end for that reason.
  ClientDataSet data("cdsFaixas");
  data.addField(std::make_unique<StringField>("VRLIMINF", 8));
  data.addField(std::make_unique<StringField>("NMFAIXA", 20));
  data.createDataSet();
  data.appendRecord({"", "Nova"});
  data.first();
  DataSource source(&data);
  auto& grid = add<DBGrid>(s.form, s.form, "dbgFaixas", 8, 8, 380, 200);
  grid.setDataSource(&source);
  // Refuses just the value 12, so the later 30 would be accepted.
  grid.onColExit = [&grid](Control&) {
    if (grid.selectedField()->asString() == "12") throw Error("Início da faixa dentro de outro intervalo.");
  };
  s.show();
  auto* table = s.widget<QTableView>("dbgFaixas");
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
  QTest::keyClicks(table->viewport(), "12");
  QTest::keyClick(table->viewport(), Qt::Key_Tab);
  // The exception from onColExit ends up in the scripted error list instead of escaping from the
  // key handling, and it is reported once.
  QCOMPARE(s.services.errors().errors.size(), std::size_t(1));
  QCOMPARE(grid.selectedIndex(), 0);
  QLineEdit* editor = nullptr;
  // Looks for the visible line edit, as the viewport may also hold hidden ones.
  for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  QVERIFY(editor);
  QCOMPARE(editor->selectedText(), QStringLiteral("12"));
  // With 12 still selected, typing replaces it and gives 30; without the selection the old digits
  // would remain.
  QTest::keyClicks(table->viewport(), "30");
  QCOMPARE(grid.editorText(), std::string("30"));
  QCOMPARE(editor->text(), QStringLiteral("30"));
  QCOMPARE(editor->cursorPosition(), 2);
  // Lets go of the source before it and the data set are destroyed, while the grid still exists.
  grid.setDataSource(nullptr);
}

// Supplies main with a QApplication. The moc include after it is needed because the Q_OBJECT class
// is declared in a source file.
QTEST_MAIN(GuiDesktopTest)
#include "gui_desktop_test.moc"
