/*
 * Carries out user actions on controls from code. What can be known beforehand, such as an index
 * out of range or a hidden control, is refused before anything runs. The rest is handed as a
 * lambda to perform(), which runs it under the application's error handling and turns its Refusal
 * into a bool. withFocus() and mouseClick() add the focus step for the actions that need it. The
 * reason for the latest answer is kept in one global, so read lastRefusal() before starting
 * another action.
 */
#include "forms/input.h"

#include <stdexcept>

#include "core/errors.h"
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

// Written by refuse() alone, for successes too, which store None. It is shared by all forms and
// has no locking.
Refusal g_lastRefusal = Refusal::None;

// A form decides its own application, which may be null; only an action without a form falls back
// to the current one.
Application* appOf(const Form* f) { return f ? f->application() : Application::current(); }

// Focuses `c` like a click and then runs `action`, refused when the click
// left the focus elsewhere.
bool withFocus(Control& c, const std::function<Refusal()>& action) {
  if (Refusal why = Input::unusable(c); why != Refusal::None) return Input::refuse(why);
  // A control that already has the focus is not asked whether it could take it.
  if (!c.focused() && !c.canFocus()) return Input::refuse(Refusal::NoFocus);
  return Input::perform(c.form(), [&] {
    // The cast throws std::bad_cast for a control that is not a WinControl, so whatever answers
    // true to canFocus() has to be one.
    const Refusal focus = Input::clickFocus(dynamic_cast<WinControl&>(c));
    return focus == Refusal::None ? action() : focus;
  });
}

// Keys typed (true) or dropped.
Refusal typed(bool applied) { return applied ? Refusal::None : Refusal::KeyDropped; }

// Gives the dialog answer queues; throws when no scripted services are installed, so install them
// before queueing.
ScriptedServices& scripted() {
  ScriptedServices* s = ScriptedServices::current();
  if (!s) throw std::logic_error("no scripted services installed");
  return *s;
}

// Menu items are not controls, so their form is found by walking up the owners. The result is null
// when no owner is a form.
Form* formOfMenu(const MenuItem& item) {
  for (Component* c = item.owner(); c; c = c->owner())
    if (Form* f = c->asForm()) return f;
  return nullptr;
}

// A click focuses what takes the focus on a click, then the control reacts;
// a double click also runs its double-click reaction.
bool mouseClick(Control& c, bool twice) {
  if (Refusal why = Input::unusable(c); why != Refusal::None) return Input::refuse(why);
  return Input::perform(c.form(), [&] {
    // A control that does not take the focus on a click skips this step and still reacts, leaving
    // the focus where it was.
    if (c.focusOnClick())
      if (Refusal focus = Input::clickFocus(dynamic_cast<WinControl&>(c)); focus != Refusal::None) return focus;
    c.userClick();
    // The click reaction runs first, so a double click triggers userClick() once and then
    // doubleClick().
    if (twice) c.doubleClick();
    return Refusal::None;
  });
}

}  // namespace

Refusal Input::lastRefusal() { return g_lastRefusal; }

// The switch has no default, which lets compilers warn about an enumerator without a text; the
// return after it serves values outside the enum.
std::string Input::refusalText(Refusal why) {
  switch (why) {
    case Refusal::None:
      return "realizada";
    case Refusal::Error:
      return "um erro foi mostrado";
    case Refusal::Unreachable:
      return "o formulário está atrás de um formulário modal";
    case Refusal::Hidden:
      return "controle oculto";
    case Refusal::Disabled:
      return "controle desabilitado";
    case Refusal::NoFocus:
      return "o controle não recebe o foco";
    case Refusal::FocusKept:
      return "o foco ficou no controle anterior";
    case Refusal::FocusMoved:
      return "o foco foi para outro controle";
    case Refusal::OutOfRange:
      return "item inexistente";
    case Refusal::KeyDropped:
      return "tecla recusada";
    case Refusal::ReadOnly:
      return "somente leitura";
    case Refusal::Vetoed:
      return "vetada pela tela";
    case Refusal::Aborted:
      return "interrompida pela tela (Abort)";
  }
  return "recusada";
}

// Despite its name it also records success: None is stored and answers true.
bool Input::refuse(Refusal why) {
  g_lastRefusal = why;
  return why == Refusal::None;
}

// The order decides which reason is given: a control both hidden and disabled reports Hidden.
Refusal Input::unusable(const Control& c) {
  if (!reachable(c)) return Refusal::Unreachable;
  if (!c.showing()) return Refusal::Hidden;
  if (!c.effectiveEnabled()) return Refusal::Disabled;
  return Refusal::None;
}

// runAction() answers only true or false, so the wrapper notes in `aborted` whether an Abort
// passed through. An Abort thereby ends as Aborted and any other exception as Error; without an
// exception the action's own Refusal is the answer.
bool Input::perform(const Form* f, const std::function<Refusal()>& action) {
  Refusal answer = Refusal::None;
  bool aborted = false;
  auto guarded = [&] {
    try {
      answer = action();
    } catch (const Abort&) {
      aborted = true;
      // Rethrown so that the application still handles the Abort itself; the flag only records it.
      throw;
    }
  };
  bool ok = true;
  if (Application* app = appOf(f)) {
    ok = app->runAction(guarded);
  } else {
    // Without an application nothing else would catch the exception, so it is shown here and does
    // not reach the caller.
    try {
      guarded();
    } catch (...) {
      Application::showCurrentException();
      ok = false;
    }
  }
  // Set last: the action may have run other actions (a modal session).
  if (!ok) return refuse(aborted ? Refusal::Aborted : Refusal::Error);
  return refuse(answer);
}

// Needs a control that is on a form, which unusable() has established for the callers here.
Refusal Input::clickFocus(WinControl& c) {
  // The caret is left alone in this case, so text typed next goes in where it already stands.
  if (c.focused()) return Refusal::None;
  Form* form = c.form();
  // Remembered because handlers may redirect the focus. With A active and B clicked, ending on A
  // again gives FocusKept, and ending on a third control C gives FocusMoved.
  WinControl* before = form->activeControl();
  form->setActiveControl(&c);
  if (!c.focused()) return form->activeControl() == before ? Refusal::FocusKept : Refusal::FocusMoved;
  // A click puts the caret where the mouse is: past the text, here.
  if (auto* e = dynamic_cast<Edit*>(&c)) e->setSelStart(e->textEnd());
  return Refusal::None;
}

Form* Input::inputForm() {
  Application* app = Application::current();
  if (!app) return nullptr;
  // A modal form takes precedence over the active one.
  if (Form* m = app->modalForm()) return m;
  return app->activeForm();
}

// A control without a form is unreachable, while a form without an application accepts input.
bool Input::reachable(const Control& c) {
  Form* f = c.form();
  if (!f) return false;
  Application* app = f->application();
  return !app || app->acceptsInput(f);
}

bool Input::focus(Control& c) {
  if (Refusal why = unusable(c); why != Refusal::None) return refuse(why);
  if (!c.canFocus()) return refuse(Refusal::NoFocus);
  return perform(c.form(), [&] {
    // The focus carried on by a handler of the control is the click's too.
    const Refusal focus = clickFocus(dynamic_cast<WinControl&>(c));
    return focus == Refusal::FocusMoved ? Refusal::None : focus;
  });
}

bool Input::type(Control& c, const std::string& text) {
  return withFocus(c, [&] { return typed(c.form()->typeText(text)); });
}

bool Input::replaceText(Control& c, const std::string& text) {
  return withFocus(c, [&] {
    // Only edits and combo boxes get their text selected; in other controls the text goes to the
    // caret.
    if (auto* e = dynamic_cast<Edit*>(&c)) e->selectAll();
    if (auto* cb = dynamic_cast<ComboBox*>(&c)) cb->selectAll();
    // Typing an empty text would send no key and leave the old content, so a key press removes it.
    if (text.empty()) return typed(c.form()->pressKey(keys::backspace));  // erases the selection
    return typed(c.form()->typeText(text));
  });
}

bool Input::key(Control& c, Key k, ShiftState shift) {
  return withFocus(c, [&] { return typed(c.form()->pressKey(k, shift)); });
}

// Acts on the form taking input instead of a given control, so there is no focus step and no check
// of a control's state.
bool Input::press(Key k, ShiftState shift) {
  Form* f = inputForm();
  if (!f) return refuse(Refusal::Unreachable);
  return perform(f, [&] { return typed(f->pressKey(k, shift)); });
}

bool Input::typeText(const std::string& text) {
  Form* f = inputForm();
  if (!f) return refuse(Refusal::Unreachable);
  return perform(f, [&] { return typed(f->typeText(text)); });
}

bool Input::click(Control& c) { return mouseClick(c, false); }

bool Input::doubleClick(Control& c) { return mouseClick(c, true); }

bool Input::pickItem(ComboBox& c, int index) {
  // The range is tested before the control's state, so a bad index on a hidden combo box reports
  // OutOfRange.
  if (index < 0 || index >= int(c.items().size())) return refuse(Refusal::OutOfRange);
  return withFocus(c, [&] {
    c.userSelect(index);
    return Refusal::None;
  });
}

bool Input::pickItem(ComboBox& c, const std::string& item) { return pickItem(c, c.indexOf(item)); }

bool Input::pickItem(RadioGroup& g, int index) {
  if (index < 0 || index >= int(g.items().size())) return refuse(Refusal::OutOfRange);
  return withFocus(g, [&] {
    g.userSelect(index);
    return Refusal::None;
  });
}

bool Input::pickItem(CheckListBox& l, int index) {
  if (index < 0 || index >= l.count()) return refuse(Refusal::OutOfRange);
  return withFocus(l, [&] {
    // The item becomes current before the click, so a click handler that reads the index sees the
    // new one.
    l.setItemIndex(index);
    l.click();
    return Refusal::None;
  });
}

bool Input::toggleCheck(CheckListBox& l, int index) {
  if (index < 0 || index >= l.count()) return refuse(Refusal::OutOfRange);
  return withFocus(l, [&] {
    l.userToggle(index);
    return Refusal::None;
  });
}

bool Input::selectTab(PageControl& p, TabSheet& sheet) {
  // A sheet of another page control counts as an item that does not exist here.
  if (sheet.pageControl() != &p) return refuse(Refusal::OutOfRange);
  if (Refusal why = unusable(p); why != Refusal::None) return refuse(why);
  if (!sheet.tabVisible()) return refuse(Refusal::Hidden);
  if (!sheet.enabled()) return refuse(Refusal::Disabled);
  return perform(p.form(), [&] {
    // The tab changes also when a handler of the focus move sent the focus
    // on (the branch code loading its branch as it is left).
    if (p.canFocus())
      if (Refusal focus = clickFocus(p); focus == Refusal::FocusKept) return focus;
    return p.userSelect(sheet) ? Refusal::None : Refusal::Vetoed;
  });
}

// The index counts visible tabs only: with sheets A, B (hidden) and C, index 1 selects C.
bool Input::selectTab(PageControl& p, int visibleTabIndex) {
  const auto tabs = p.visibleTabs();
  if (visibleTabIndex < 0 || visibleTabIndex >= int(tabs.size())) return refuse(Refusal::OutOfRange);
  return selectTab(p, *tabs[std::size_t(visibleTabIndex)]);
}

bool Input::clickMenu(MenuItem& item) {
  if (item.isSeparator()) return refuse(Refusal::OutOfRange);
  // An unusable item that is itself visible reports Disabled, whatever made it unusable.
  if (!item.usable()) return refuse(item.visible() ? Refusal::Disabled : Refusal::Hidden);
  Form* f = formOfMenu(item);
  // An item without a form skips the modal check and runs under the current application.
  if (f) {
    Application* app = f->application();
    if (app && !app->acceptsInput(f)) return refuse(Refusal::Unreachable);
  }
  return perform(f, [&] {
    item.click();
    return Refusal::None;
  });
}

bool Input::closeForm(Form& f) {
  Application* app = f.application();
  if (!f.visible()) return refuse(Refusal::Hidden);
  if (app && !app->acceptsInput(&f)) return refuse(Refusal::Unreachable);
  return perform(&f, [&] { return f.close() ? Refusal::None : Refusal::Vetoed; });
}

// Answers are appended, so several keep the order of the calls. Queue them before the action that
// opens the dialog, as that action runs to its end before returning.
void Input::answerNext(ModalResult r) { scripted().messages().answers.push_back(r); }

void Input::answerNextColor(Color c, bool accept) { scripted().colors().answers.push_back({accept, c}); }

void Input::answerNextDirectory(const std::string& directory, bool accept) {
  scripted().directories().answers.push_back({accept, directory});
}

void Input::answerNextText(const std::string& text, bool accept) {
  scripted().texts().answers.push_back({accept, text});
}

void Input::answerNextFile(const std::string& fileName, bool accept) {
  scripted().files().answers.push_back({accept, fileName});
}

}  // namespace pp
