/*
 * Tracks which form is active, which are modal and which wait to be freed or refocused. User
 * actions enter through runAction, which counts nesting in actionDepth_, sends exceptions to the
 * error display, ends a requested modal session, serves refocus requests and frees released forms
 * once the depth is back to zero. The lists hold plain pointers, so formDestroyed has to take a
 * dying form out of them.
 */
#include "forms/application.h"

#include <algorithm>
#include <exception>

#include "core/errors.h"
#include "forms/form.h"
#include "forms/services.h"

namespace pp {
namespace {
Application* g_current = nullptr;
}

Application::Application() : previous_(g_current) { g_current = this; }

Application::~Application() {
  // Done in the body, while the form lists still exist for formDestroyed to edit.
  destroyComponents();
  if (g_current == this) g_current = previous_;
}

Application* Application::current() { return g_current; }

std::vector<Form*> Application::forms() const {
  std::vector<Form*> out;
  for (Component* c : components())
    if (Form* f = c->asForm()) out.push_back(f);
  return out;
}

std::vector<Form*> Application::mdiChildren() const {
  std::vector<Form*> out;
  for (Form* f : forms())
    if (f->formStyle() == FormStyle::MDIChild) out.push_back(f);
  return out;
}

void Application::activate(Form* f) {
  if (f == activeForm_) return;
  Form* old = activeForm_;
  activeForm_ = f;
  if (old && old->onDeactivate) old->onDeactivate(*old);
  // OnDeactivate may have activated yet another form; the overtaken OnActivate is then skipped.
  if (f && activeForm_ == f && f->onActivate) f->onActivate(*f);
  changed(prop::state);
}

bool Application::acceptsInput(const Form* f) const {
  if (!f) return false;
  return modalStack_.empty() || modalStack_.back() == f;
}

void Application::formShown(Form* f) { activate(f); }

void Application::formHidden(Form* f) {
  if (activeForm_ != f) return;
  // The innermost modal form takes over, otherwise the last created form still visible, otherwise
  // none.
  Form* next = modalForm();
  if (!next || next == f) {
    next = nullptr;
    for (Form* g : forms())
      if (g != f && g->visible()) next = g;
  }
  activate(next);
}

void Application::formDestroyed(Form* f) {
  if (activeForm_ == f) activeForm_ = nullptr;
  if (mainForm_ == f) mainForm_ = nullptr;
  popModal(f);
  released_.erase(std::remove(released_.begin(), released_.end(), f), released_.end());
  refocus_.erase(std::remove(refocus_.begin(), refocus_.end(), f), refocus_.end());
}

void Application::popModal(Form* f) {
  modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), f), modalStack_.end());
}

void Application::releaseForm(Form* f) {
  if (std::find(released_.begin(), released_.end(), f) == released_.end()) released_.push_back(f);
}

void Application::refocusAfterAction(Form* f) {
  if (std::find(refocus_.begin(), refocus_.end(), f) == refocus_.end()) refocus_.push_back(f);
}

void Application::processReleases() {
  while (!released_.empty()) {
    Form* f = released_.front();
    if (f->isModal()) return;  // freed once its session is over
    // Off the list before the delete, so the loop never meets the freed pointer again.
    released_.erase(released_.begin());
    delete f;
  }
}

void Application::runModalLoop(Form& f) {
  if (modalLoop_) {
    // The loop runs user actions; keep release from freeing forms under it.
    ++actionDepth_;
    try {
      modalLoop_(f);
    } catch (...) {
      --actionDepth_;
      throw;
    }
    --actionDepth_;
  }
}

void Application::showCurrentException() {
  try {
    // Rethrows the exception being handled to sort it by type; with none in flight this would
    // terminate the program.
    throw;
  } catch (const Abort&) {
  } catch (const std::exception& e) {
    services().errorDisplay().showError(e.what());
  } catch (...) {
    services().errorDisplay().showError("Erro inesperado.");
  }
}

bool Application::runAction(const std::function<void()>& action) {
  ++actionDepth_;
  bool ok = true;
  try {
    action();
  } catch (...) {
    ok = false;
    showCurrentException();
  }
  // A modal result set during the action ends the session now.
  if (Form* modal = modalForm()) {
    try {
      modal->finishModalIfRequested();
    } catch (...) {
      ok = false;
      showCurrentException();
    }
  }
  while (!refocus_.empty()) {
    Form* f = refocus_.front();
    // Removed before the call, so a refocus that throws is not repeated, and requests added
    // meanwhile are served by this loop.
    refocus_.erase(refocus_.begin());
    try {
      f->refocus();
    } catch (...) {
      ok = false;
      showCurrentException();
    }
  }
  --actionDepth_;
  // An action that opens a modal form has depth 1, its loop 2 and an action inside it 3; the inner
  // one returns to 2 and frees nothing.
  if (actionDepth_ == 0) processReleases();
  return ok;
}

}  // namespace pp
