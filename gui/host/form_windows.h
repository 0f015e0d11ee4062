#pragma once
// Puts the model's forms on screen: MDI children in the host's MDI area,
// other forms as top-level windows, modal forms as modal dialogs run by a
// local event loop (the application's modal loop). Windows follow their
// form: shown, hidden, activated, closed and freed as the model says.
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QMdiArea;

namespace pp {
class Application;
class Form;
}  // namespace pp

namespace pp::gui {

class FormView;

class FormWindows : public QObject {
  Q_OBJECT
 public:
  FormWindows(Application& app, QMdiArea& mdi, QWidget& mainWindow);
  ~FormWindows() override;

  // Creates windows for forms that are shown and have none, hides or drops
  // the windows of forms hidden or freed.
  void sync();
  // The application's modal loop: shows `form` as a modal dialog and
  // returns when its modal session ended.
  void runModal(Form& form);

  FormView* viewOf(const Form* form) const;
  QWidget* windowOf(const Form* form) const;

  // Called once a form's window first appears (the screenshot mode uses it
  // to capture modal dialogs before they end).
  std::function<void(Form&, FormView&)> onWindowShown;
  // Called after every user action of any form (menus follow the active form).
  std::function<void()> onActionDone;
  // Runs a modal session once its dialog is shown; by default a local event
  // loop until the user ends it (a scenario run plays its steps instead).
  std::function<void(Form&)> modalDriver;

 private:
  struct Entry {
    QPointer<QWidget> window;  // the sub-window, top-level window or dialog
    QPointer<FormView> view;
    bool modal = false;
  };
  FormView* makeView(Form& form, QWidget* parent);
  void showMdi(Form& form);
  void showTopLevel(Form& form);
  void drop(const Form* form);
  bool exists(const Form* form) const;

  Application& app_;
  QMdiArea& mdi_;
  QWidget& main_;
  std::map<const Form*, Entry> windows_;
  int appObserver_ = 0;
  bool syncing_ = false;
};

}  // namespace pp::gui
