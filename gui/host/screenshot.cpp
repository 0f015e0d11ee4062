/*
 * Opens one of two screens, brings the requested page and tab to the front and saves the form's
 * view as a picture. runScreenshot drives it, and both of its branches end in the same capture
 * step, which selects the sheets before it renders. Screen PLA01901 is captured from a
 * window-shown callback while it is modal; the other screen is looked up after it has opened.
 * Messages gather in one string that is printed at the end, and the exit status depends only on
 * whether the picture was written.
 */
#include "screenshot.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "form_windows.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/input.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host_options.h"
#include "main_window.h"
#include "view/adapter.h"
#include "view/form_view.h"

namespace pp::gui {
namespace {

// Either the component name or the displayed caption will do; the caption ignores case, so "geral"
// finds "Geral".
bool matches(const TabSheet& sheet, const std::string& wanted) {
  return sameName(sheet.name(), wanted) ||
         displayCaption(sheet.caption()).compare(QString::fromStdString(wanted), Qt::CaseInsensitive) == 0;
}

// Each page control is listed before those found beneath it, so when two sheets match, findSheet
// returns the outer one.
void collectPageControls(const Component& root, std::vector<PageControl*>& out) {
  for (Component* c : root.components()) {
    if (auto* pc = dynamic_cast<PageControl*>(c)) out.push_back(pc);
    collectPageControls(*c, out);
  }
}

// `owner` is written only when a sheet is found. A null `within` searches the whole form.
TabSheet* findSheet(const Form& form, const std::string& wanted, const Control* within, PageControl*& owner) {
  std::vector<PageControl*> all;
  collectPageControls(form, all);
  for (PageControl* pc : all) {
    if (within && !pc->isWithin(within)) continue;
    for (TabSheet* sheet : pc->pages())
      if (matches(*sheet, wanted)) {
        owner = pc;
        return sheet;
      }
  }
  return nullptr;
}

// A forced change still counts as success and leaves only a warning in `message`. The result is
// false when even setActivePage does not make the sheet active.
bool activate(PageControl& pc, TabSheet& sheet, std::string& message) {
  Input::selectTab(pc, sheet);
  if (pc.activePage() == &sheet) return true;
  message += "aviso: a tela recusou a troca para '" + sheet.caption() + "'; exibida assim mesmo\n";
  pc.setActivePage(&sheet);
  return pc.activePage() == &sheet;
}

// Handling events can queue further ones, such as layout followed by paint, so several rounds are
// run.
void settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

}  // namespace

bool selectPageAndTab(Form& form, const std::string& page, const std::string& tab, std::string& message) {
  const Control* within = nullptr;
  if (!page.empty()) {
    PageControl* pc = nullptr;
    TabSheet* sheet = findSheet(form, page, nullptr, pc);
    if (!sheet) {
      message += "página não encontrada: " + page + "\n";
      return false;
    }
    if (!activate(*pc, *sheet, message)) return false;
    // The tab is then looked for only in page controls inside this sheet, which tells apart equal
    // captions on different pages. Without a page the whole form is searched.
    within = sheet;
  }
  if (!tab.empty()) {
    PageControl* pc = nullptr;
    TabSheet* sheet = findSheet(form, tab, within, pc);
    if (!sheet) {
      message += "aba não encontrada: " + tab + "\n";
      return false;
    }
    if (!activate(*pc, *sheet, message)) return false;
  }
  return true;
}

bool savePicture(FormView& view, const std::string& file, std::string& message) {
  // The view gets its size before the children are laid out, and pending events run before the
  // grab, so the picture has the final layout.
  view.resize(view.formSize());
  view.layoutChildren(view.form());
  settle();
  const QImage image = view.grab().toImage();
  if (image.isNull() || image.width() == 0) {
    message += "a tela não pôde ser desenhada\n";
    return false;
  }
  if (!image.save(QString::fromStdString(file), "PNG")) {
    message += "não foi possível gravar " + file + "\n";
    return false;
  }
  return true;
}

int runScreenshot(MainWindow& window, const HostOptions& options) {
  // No one answers dialogs here: they give their default answer, and
  // errors are printed.
  ScriptedServices scripted;
  std::string message;
  bool saved = false;
  bool attempted = false;
  auto capture = [&](Form& form, FormView& view) {
    if (attempted) return;
    // Set before settle(), whose event processing may show another window and call back in here;
    // only the first form is captured.
    attempted = true;
    settle();
    if (selectPageAndTab(form, options.page, options.tab, message)) {
      settle();
      saved = savePicture(view, options.screenshot, message);
    }
  };
  window.resize(1280, 900);
  window.show();
  settle();
  if (options.form == "PLA01901") {
    // Installed before openExpParam, because the capture has to happen while the modal form is up.
    window.windows().onWindowShown = [&](Form& form, FormView& view) {
      if (!form.isModal()) return;
      capture(form, view);
      Input::closeForm(form);  // ends the modal session
    };
    window.openExpParam();
  } else {
    window.openParamPla();
    Form* form = nullptr;
    // The last visible form that has a view is taken, unless the active form also has one; then
    // the active form wins.
    for (Form* f : Application::current()->forms())
      if (f->visible() && window.windows().viewOf(f)) form = f;
    if (Application* app = Application::current();
        app && app->activeForm() && window.windows().viewOf(app->activeForm()))
      form = app->activeForm();
    if (form)
      capture(*form, *window.windows().viewOf(form));
    else
      message += "nenhuma tela foi aberta\n";
  }
  for (const std::string& e : scripted.errors().errors) std::fprintf(stderr, "erro mostrado: %s\n", e.c_str());
  if (!message.empty()) std::fputs(message.c_str(), stderr);
  if (!saved) {
    std::fprintf(stderr, "plaparam-host: nenhuma imagem gravada\n");
    return 1;
  }
  std::printf("%s\n", options.screenshot.c_str());
  return 0;
}

}  // namespace pp::gui
