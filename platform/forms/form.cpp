/*
 * Runs a form's life: creation hidden, showing and hiding, closing, the modal session, release and
 * destruction. A close outside a modal session asks the handlers at once and carries out the
 * action they settle on; inside one it only stores a result, which finishModalIfRequested later
 * puts to the same handlers. showModal ties these together: it registers the form with the
 * application, shows it, waits in the application's loop, then applies the chosen action and
 * returns the result.
 */
#include "forms/form.h"

#include <stdexcept>

#include "forms/application.h"
#include "forms/menu.h"

namespace pp {

const char* modalResultName(ModalResult r) {
  switch (r) {
    case ModalResult::None:
      return "None";
    case ModalResult::Ok:
      return "Ok";
    case ModalResult::Cancel:
      return "Cancel";
    case ModalResult::Abort:
      return "Abort";
    case ModalResult::Retry:
      return "Retry";
    case ModalResult::Ignore:
      return "Ignore";
    case ModalResult::Yes:
      return "Yes";
    case ModalResult::No:
      return "No";
    case ModalResult::All:
      return "All";
    case ModalResult::NoToAll:
      return "NoToAll";
    case ModalResult::YesToAll:
      return "YesToAll";
    case ModalResult::Close:
      return "Close";
  }
  return "?";
}

Form::Form(Component* owner) : WinControl(owner) {
  // The base version is called by name, so a new form starts hidden without running OnHide or
  // telling the application.
  Control::setVisible(false);
  setTabStop(false);
  setColor(colors::btnFace);
}

Form::~Form() {
  notifyDestroying();
  // The four focus pointers are cleared before the controls are freed, so none of them is left
  // naming a dead control while the others are destroyed.
  active_ = nullptr;
  chainPos_ = nullptr;
  pendingActive_ = nullptr;
  refocusFrom_ = nullptr;
  ++focusSerial_;
  // Free the controls while the form is still whole.
  destroyComponents();
  if (Application* app = application()) app->formDestroyed(this);
}

Application* Form::application() const {
  if (auto* app = dynamic_cast<Application*>(owner())) return app;
  return Application::current();
}

void Form::setFormStyle(FormStyle s) { update(formStyle_, s, prop::state); }

void Form::setWindowState(WindowState s) { update(windowState_, s, prop::state); }

void Form::setBorderStyle(BorderStyle s) { update(borderStyle_, s, prop::state); }

void Form::setPosition(FormPosition p) { update(position_, p, prop::state); }

void Form::setMenu(MainMenu* m) { update(menu_, m, prop::children); }

bool Form::isActive() const {
  Application* app = application();
  return app && app->activeForm() == this;
}

void Form::setVisible(bool on) {
  Application* app = application();
  if (on) {
    const bool wasVisible = visible();
    // The form counts as visible before OnShow runs, so a setActiveControl in that handler moves
    // the focus at once instead of waiting in pendingActive_.
    if (!wasVisible) Control::setVisible(true);
    if (!wasVisible && onShow) onShow(*this);
    if (app) app->formShown(this);
    focusOnShow();
    return;
  }
  if (!visible()) return;
  Control::setVisible(false);
  if (onHide) onHide(*this);
  if (app) app->formHidden(this);
}

void Form::focusOnShow() {
  WinControl* target = pendingActive_;
  pendingActive_ = nullptr;
  if (!target || !target->canFocus()) {
    if (active_) return;  // kept from before, or chosen by OnShow/OnActivate
    target = findNextControl(nullptr, true, true, false);
  }
  if (target) moveFocus(target);
}

void Form::applyCloseAction(CloseAction action) {
  switch (action) {
    case CloseAction::None:
      break;
    case CloseAction::Hide:
      setVisible(false);
      break;
    case CloseAction::Minimize:
      setWindowState(WindowState::Minimized);
      break;
    case CloseAction::Free:
      setVisible(false);
      release();
      break;
  }
}

bool Form::close() {
  if (modal_) {
    // A session already ended keeps its result; otherwise the answer becomes Cancel, replacing one
    // set earlier but not yet accepted.
    if (!modalEnded_) modalResult_ = ModalResult::Cancel;
    return true;
  }
  bool canClose = true;
  if (onCloseQuery) onCloseQuery(*this, canClose);
  if (!canClose) return false;
  CloseAction action = formStyle_ == FormStyle::MDIChild ? CloseAction::Minimize : CloseAction::Hide;
  if (onClose) onClose(*this, action);
  if (action == CloseAction::None) return false;
  applyCloseAction(action);
  return true;
}

bool Form::finishModalIfRequested() {
  // True covers both an accepted end and nothing to do. A refusal resets the result to None, so
  // the session goes on and the handlers are asked again only after a new result is set.
  if (!modal_ || modalEnded_ || modalResult_ == ModalResult::None) return true;
  bool canClose = true;
  if (onCloseQuery) onCloseQuery(*this, canClose);
  if (!canClose) {
    modalResult_ = ModalResult::None;
    return false;
  }
  CloseAction action = CloseAction::Hide;
  if (onClose) onClose(*this, action);
  if (action == CloseAction::None) {
    modalResult_ = ModalResult::None;
    return false;
  }
  modalCloseAction_ = action;
  modalEnded_ = true;
  changed(prop::state);
  return true;
}

ModalResult Form::showModal() {
  if (modal_) throw std::logic_error("showModal: the form is already modal");
  Application* app = application();
  if (!app) throw std::logic_error("showModal: no application");
  modal_ = true;
  modalEnded_ = false;
  modalResult_ = ModalResult::None;
  modalCloseAction_ = CloseAction::Hide;
  app->pushModal(this);
  changed(prop::state);
  try {
    setVisible(true);
    app->runModalLoop(*this);
  } catch (...) {
    // The form leaves the modal stack before it is hidden, and no close handler is asked on this
    // path.
    modal_ = false;
    app->popModal(this);
    setVisible(false);
    throw;
  }
  if (!modalEnded_) {
    // The input source ran dry: the session ends as cancelled, even when a
    // close handler would keep it open (nothing could ever close it).
    modalResult_ = ModalResult::Cancel;
    try {
      finishModalIfRequested();
    } catch (...) {
      Application::showCurrentException();
    }
    if (!modalEnded_) {
      modalResult_ = ModalResult::Cancel;
      modalEnded_ = true;
    }
  }
  // Both are copied first, because OnHide runs inside applyCloseAction and may set another result.
  const ModalResult result = modalResult_;
  const CloseAction action = modalCloseAction_;
  modal_ = false;
  app->popModal(this);
  // A minimized form would still count as visible after its session, so Minimize is carried out as
  // Hide.
  applyCloseAction(action == CloseAction::Minimize ? CloseAction::Hide : action);
  changed(prop::state);
  return result;
}

void Form::release() {
  // Repeated calls, say from OnClose and then through CloseAction::Free, reach the application
  // once.
  if (released_) return;
  released_ = true;
  if (Application* app = application()) app->releaseForm(this);
}

}  // namespace pp
