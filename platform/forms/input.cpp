#include "forms/input.h"

#include <stdexcept>

#include "forms/application.h"
#include "forms/checklistbox.h"
#include "forms/combobox.h"
#include "forms/edit.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/radiogroup.h"
#include "forms/scripted_services.h"

namespace pp {
namespace {

Application* appOf(const Form* f) { return f ? f->application() : Application::current(); }

// Runs a user action on `f` (or without a form) through the application.
bool run(const Form* f, const std::function<void()>& action) {
  if (Application* app = appOf(f)) return app->runAction(action);
  try {
    action();
    return true;
  } catch (...) {
    Application::showCurrentException();
    return false;
  }
}

bool usable(const Control& c) { return Input::reachable(c) && c.showing() && c.effectiveEnabled(); }

// Focuses `c` like a click does; false when the focus went elsewhere.
bool focusForClick(Control& c) {
  if (c.focused()) return true;
  auto& w = dynamic_cast<WinControl&>(c);
  c.form()->setActiveControl(&w);
  if (!c.focused()) return false;
  // A click puts the caret where the mouse is: past the text, here.
  if (auto* e = dynamic_cast<Edit*>(&c)) e->setSelStart(e->textEnd());
  return true;
}

// Runs `action` once `c` has the focus (given as by a click when needed).
bool withFocus(Control& c, const std::function<void()>& action) {
  if (!usable(c)) return false;
  if (!c.focused() && !c.canFocus()) return false;
  bool reached = false;
  const bool ok = run(c.form(), [&] {
    if (!focusForClick(c)) return;
    reached = true;
    action();
  });
  return ok && reached;
}

ScriptedServices& scripted() {
  ScriptedServices* s = ScriptedServices::current();
  if (!s) throw std::logic_error("no scripted services installed");
  return *s;
}

Form* formOfMenu(const MenuItem& item) {
  for (Component* c = item.owner(); c; c = c->owner())
    if (Form* f = c->asForm()) return f;
  return nullptr;
}

// A click focuses what takes the focus on a click, then the control reacts;
// a double click also runs its double-click reaction.
bool mouseClick(Control& c, bool twice) {
  if (!usable(c)) return false;
  bool reached = false;
  const bool ok = run(c.form(), [&] {
    if (c.focusOnClick() && !focusForClick(c)) return;
    reached = true;
    c.userClick();
    if (twice) c.doubleClick();
  });
  return ok && reached;
}

}  // namespace

Form* Input::inputForm() {
  Application* app = Application::current();
  if (!app) return nullptr;
  if (Form* m = app->modalForm()) return m;
  return app->activeForm();
}

bool Input::reachable(const Control& c) {
  Form* f = c.form();
  if (!f) return false;
  Application* app = f->application();
  return !app || app->acceptsInput(f);
}

bool Input::focus(Control& c) {
  if (!usable(c) || !c.canFocus()) return false;
  bool reached = false;
  const bool ok = run(c.form(), [&] { reached = focusForClick(c); });
  return ok && reached;
}

bool Input::type(Control& c, const std::string& text) {
  bool applied = false;
  return withFocus(c, [&] { applied = c.form()->typeText(text); }) && applied;
}

bool Input::replaceText(Control& c, const std::string& text) {
  bool applied = false;
  return withFocus(c, [&] {
    if (auto* e = dynamic_cast<Edit*>(&c)) e->selectAll();
    if (auto* cb = dynamic_cast<ComboBox*>(&c)) cb->selectAll();
    if (text.empty()) applied = c.form()->pressKey(keys::backspace);  // erases the selection
    else applied = c.form()->typeText(text);
  }) && applied;
}

bool Input::key(Control& c, Key k, ShiftState shift) {
  bool applied = false;
  return withFocus(c, [&] { applied = c.form()->pressKey(k, shift); }) && applied;
}

bool Input::press(Key k, ShiftState shift) {
  Form* f = inputForm();
  if (!f) return false;
  bool applied = false;
  return run(f, [&] { applied = f->pressKey(k, shift); }) && applied;
}

bool Input::typeText(const std::string& text) {
  Form* f = inputForm();
  if (!f) return false;
  bool applied = false;
  return run(f, [&] { applied = f->typeText(text); }) && applied;
}

bool Input::click(Control& c) { return mouseClick(c, false); }

bool Input::doubleClick(Control& c) { return mouseClick(c, true); }

bool Input::pickItem(ComboBox& c, int index) {
  if (index < 0 || index >= int(c.items().size())) return false;
  return withFocus(c, [&] { c.userSelect(index); });
}

bool Input::pickItem(ComboBox& c, const std::string& item) { return pickItem(c, c.indexOf(item)); }

bool Input::pickItem(RadioGroup& g, int index) {
  if (index < 0 || index >= int(g.items().size())) return false;
  return withFocus(g, [&] { g.userSelect(index); });
}

bool Input::pickItem(CheckListBox& l, int index) {
  if (index < 0 || index >= l.count()) return false;
  return withFocus(l, [&] {
    l.setItemIndex(index);
    l.click();
  });
}

bool Input::toggleCheck(CheckListBox& l, int index) {
  if (index < 0 || index >= l.count()) return false;
  return withFocus(l, [&] { l.userToggle(index); });
}

bool Input::selectTab(PageControl& p, TabSheet& sheet) {
  if (sheet.pageControl() != &p || !usable(p)) return false;
  if (!sheet.tabVisible() || !sheet.enabled()) return false;
  bool changedPage = false;
  const bool ok = run(p.form(), [&] {
    if (p.canFocus() && !focusForClick(p)) return;
    changedPage = p.userSelect(sheet);
  });
  return ok && changedPage;
}

bool Input::selectTab(PageControl& p, int visibleTabIndex) {
  const auto tabs = p.visibleTabs();
  if (visibleTabIndex < 0 || visibleTabIndex >= int(tabs.size())) return false;
  return selectTab(p, *tabs[std::size_t(visibleTabIndex)]);
}

bool Input::clickMenu(MenuItem& item) {
  if (!item.usable() || item.isSeparator()) return false;
  Form* f = formOfMenu(item);
  if (f) {
    Application* app = f->application();
    if (app && !app->acceptsInput(f)) return false;
  }
  return run(f, [&] { item.click(); });
}

bool Input::closeForm(Form& f) {
  Application* app = f.application();
  if (!f.visible() || (app && !app->acceptsInput(&f))) return false;
  bool closed = false;
  const bool ok = run(&f, [&] { closed = f.close(); });
  return ok && closed;
}

void Input::answerNext(ModalResult r) { scripted().messages().answers.push_back(r); }

void Input::answerNextColor(Color c, bool accept) { scripted().colors().answers.push_back({accept, c}); }

void Input::answerNextDirectory(const std::string& directory, bool accept) {
  scripted().directories().answers.push_back({accept, directory});
}

}  // namespace pp
