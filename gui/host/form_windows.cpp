/*
 * Keeps the windows of the application's forms in step with the model. User actions and close
 * requests go to the model first; sync then compares its forms with the windows_ map and drops,
 * updates or creates windows. Changes of the application's state reach sync through an observer,
 * queued on the event loop. Modal forms take another path: runModal holds their dialog on its own
 * stack and marks the map entry modal, so sync leaves it alone.
 */
#include "form_windows.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QMdiArea>
#include <QTimer>
#include <QVBoxLayout>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/input.h"
#include "view/form_view.h"

namespace pp::gui {
namespace {

// Closing a form's window asks the model; the window goes away only when
// the model closes, hides or frees the form.
class CloseToModel : public QObject {
 public:
  CloseToModel(FormWindows& windows, Form& form, QObject* parent) : QObject(parent), windows_(windows), form_(&form) {}
  void forget() { form_ = nullptr; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    event->ignore();
    if (!form_) return true;
    Input::closeForm(*form_);
    // The window goes (later) only if the model closed the form.
    QTimer::singleShot(0, &windows_, [w = &windows_] {
      // This runs after the close event is finished, because sync may drop the very window that
      // received it. With windows_ as the timer's context, the call is cancelled if that object is
      // destroyed first.
      w->sync();
      if (w->onActionDone) w->onActionDone();
    });
    return true;
  }

 private:
  FormWindows& windows_;
  Form* form_;
};

// The form's border on its top-level window or dialog (before it is shown):
// only a sizeable border lets the user resize the window; a dialog border
// has no minimise and maximise buttons, a tool window the small title of a
// tool window, no border no frame.
void applyBorder(QWidget& window, QLayout& layout, const Form& form) {
  switch (form.borderStyle()) {
    case BorderStyle::Sizeable:
      return;
    case BorderStyle::Dialog:
      window.setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
      break;
    case BorderStyle::ToolWindow:
      window.setWindowFlag(Qt::Tool);
      break;
    case BorderStyle::None:
      window.setWindowFlag(Qt::FramelessWindowHint);
      break;
    case BorderStyle::Single:
      break;
  }
  // Ties the window to its layout's size hint, so the user cannot resize it; the sizeable case has
  // returned before this.
  layout.setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace

FormWindows::FormWindows(Application& app, QMdiArea& mdi, QWidget& mainWindow)
    : app_(app), mdi_(mdi), main_(mainWindow) {
  // Changes announced while sync is running are ignored, or sync would queue itself again; others
  // wait for the event loop instead of running inside the model's notification.
  appObserver_ = app.addObserver([this](Component&, std::string_view property) {
    if (property == prop::state && !syncing_) QTimer::singleShot(0, this, &FormWindows::sync);
  });
  app.setModalLoop([this](Form& form) { runModal(form); });
  connect(&mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    Form* chosen = nullptr;
    // The map can hold a freed form until the next sync, so exists is asked before the pointer is
    // used. The comparison with the active form stops an echo when sync itself activated the
    // sub-window.
    for (auto& [form, entry] : windows_)
      if (entry.window == sub && exists(form) && app_.activeForm() != form && app_.acceptsInput(form))
        chosen = const_cast<Form*>(form);
    // The screens' OnActivate and OnDeactivate run here: their errors go
    // to the error display like those of any other action.
    if (chosen) app_.runAction([&] { app_.activate(chosen); });
    if (onActionDone) onActionDone();
  });
}

FormWindows::~FormWindows() {
  app_.removeObserver(appObserver_);
  app_.setModalLoop(nullptr);
}

// Only compares addresses and does not read through the pointer, so it can be asked about a form
// that is already freed.
bool FormWindows::exists(const Form* form) const {
  for (Form* f : app_.forms())
    if (f == form) return true;
  return false;
}

FormView* FormWindows::viewOf(const Form* form) const {
  auto it = windows_.find(form);
  return it == windows_.end() ? nullptr : it->second.view.data();
}

QWidget* FormWindows::windowOf(const Form* form) const {
  auto it = windows_.find(form);
  return it == windows_.end() ? nullptr : it->second.window.data();
}

FormView* FormWindows::makeView(Form& form, QWidget* parent) {
  auto* view = new FormView(form, parent);
  // runModal replaces this callback with one that watches for the end of the session.
  view->onActionDone = [this] {
    sync();
    if (onActionDone) onActionDone();
  };
  return view;
}

void FormWindows::showMdi(Form& form) {
  FormView* view = makeView(form, nullptr);
  QMdiSubWindow* sub = mdi_.addSubWindow(view);
  // A close must not delete the sub-window: the model decides, and drop does the deleting.
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->setWindowTitle(QString::fromStdString(form.caption()));
  sub->installEventFilter(new CloseToModel(*this, form, sub));
  // The entry is stored before show, so the activation handler can find the new sub-window in the
  // map.
  windows_[&form] = {sub, view, false};
  sub->show();
  sub->adjustSize();
  mdi_.setActiveSubWindow(sub);
  if (onWindowShown) onWindowShown(form, *view);
}

void FormWindows::showTopLevel(Form& form) {
  auto* window = new QWidget(&main_, Qt::Window);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  FormView* view = makeView(form, window);
  layout->addWidget(view);
  applyBorder(*window, *layout, form);
  window->setWindowTitle(QString::fromStdString(form.caption()));
  window->installEventFilter(new CloseToModel(*this, form, window));
  windows_[&form] = {window, view, false};
  window->show();
  if (onWindowShown) onWindowShown(form, *view);
}

void FormWindows::drop(const Form* form) {
  auto it = windows_.find(form);
  if (it == windows_.end()) return;
  // Works on a copy and erases the entry first, so nothing triggered by hiding the window finds it
  // in the map. The form may already be freed, hence forget on the close filter; deleteLater
  // allows for a window that is still handling an event.
  Entry entry = it->second;
  windows_.erase(it);
  if (entry.window) {
    for (auto* filter : entry.window->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly))
      if (auto* c = dynamic_cast<CloseToModel*>(filter)) c->forget();
    entry.window->hide();
    entry.window->deleteLater();
  }
}

void FormWindows::sync() {
  if (syncing_) return;
  syncing_ = true;
  // Windows of freed or hidden forms go.
  std::vector<const Form*> gone;
  // The forms are collected first because drop erases from the map this loop walks. An entry whose
  // form still exists and is merely hidden stays, and its window is hidden in the next loop.
  for (auto& [form, entry] : windows_) {
    if (entry.modal) continue;
    if (!exists(form) || !entry.view || !entry.view->form()) gone.push_back(form);
  }
  for (const Form* f : gone) drop(f);
  for (auto& [form, entry] : windows_) {
    if (entry.modal || !entry.window) continue;
    const bool shown = form->visible();
    if (shown != entry.window->isVisible()) entry.window->setVisible(shown);
    if (shown) {
      entry.window->setWindowTitle(QString::fromStdString(form->caption()));
      if (auto* sub = qobject_cast<QMdiSubWindow*>(entry.window.data())) {
        if (form->windowState() == WindowState::Minimized)
          sub->showMinimized();
        else if (form->windowState() == WindowState::Maximized)
          sub->showMaximized();
        else if (sub->isMinimized() || sub->isMaximized())
          sub->showNormal();
        if (app_.activeForm() == form && mdi_.activeSubWindow() != sub) mdi_.setActiveSubWindow(sub);
      }
    }
  }
  // New windows for shown forms (a modal form gets its own in runModal).
  for (Form* f : app_.forms()) {
    if (windows_.count(f) || !f->visible() || f->isModal()) continue;
    if (f->formStyle() == FormStyle::MDIChild)
      showMdi(*f);
    else
      showTopLevel(*f);
  }
  syncing_ = false;
}

void FormWindows::runModal(Form& form) {
  QDialog dialog(&main_);
  dialog.setWindowTitle(QString::fromStdString(form.caption()));
  dialog.setModal(true);
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  FormView* view = makeView(form, &dialog);
  layout->addWidget(view);
  applyBorder(dialog, *layout, form);
  dialog.installEventFilter(new CloseToModel(*this, form, &dialog));
  windows_[&form] = {&dialog, view, true};
  QEventLoop loop;
  // The order of the tests matters: if the view or its form is gone, the reference to the form is
  // not read. The QPointer turns null when the view is deleted.
  auto ended = [&form, view = QPointer<FormView>(view)] { return !view || !view->form() || form.modalEnded(); };
  view->onActionDone = [this, &loop, ended] {
    if (ended()) loop.quit();
    if (onActionDone) onActionDone();
  };
  // A session can also end from a timer or a nested dialog.
  QTimer poll;
  connect(&poll, &QTimer::timeout, &loop, [&loop, ended] {
    if (ended()) loop.quit();
  });
  poll.start(100);
  dialog.show();
  dialog.adjustSize();
  if (onWindowShown) onWindowShown(form, *view);
  // A driver takes the place of the event loop. Otherwise the end is tested once before exec,
  // since onWindowShown may already have finished the session.
  if (modalDriver)
    modalDriver(form);
  else if (!ended())
    loop.exec();
  // The dialog dies with this call, so its entry has to leave the map first; only the form's
  // address is used here.
  windows_.erase(&form);
  for (auto* filter : dialog.findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly))
    if (auto* c = dynamic_cast<CloseToModel*>(filter)) c->forget();
  dialog.hide();
}

}  // namespace pp::gui
