#pragma once
// The active screen's main menu in the host's menu bar: one Qt menu per
// top item, one action per item, following the items' caption, check mark,
// enabled and visible state; choosing an action clicks the item through the
// input API. Item shortcuts are shown on the actions; a shortcut Qt fires
// (the focus outside the screen's view) is handed to the screen's key
// pipeline, as the view hands its keys, so the form's key handler runs
// first either way.
#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QKeyEvent;

namespace pp {
class Form;
class MainMenu;
class MenuItem;
}  // namespace pp

namespace pp::gui {

class MenuBridge : public QObject {
  Q_OBJECT
 public:
  // The screen's menus go before `before` (the host's own menus after it).
  MenuBridge(QMenuBar& bar, QAction* before);
  ~MenuBridge() override;

  // Shows the menu of `form` (null: none).
  void showMenuOf(Form* form);
  Form* form() const { return form_; }

  std::function<void()> onActionDone;
  // Takes a shortcut key stroke to the key pipeline of the shown form.
  std::function<void(const QKeyEvent&)> onShortcutKey;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void clear();
  // Forgets the menus without touching the form or its items (freed ones).
  void dropMenus();
  void addItems(QMenu& menu, MenuItem& parent);
  QAction* makeAction(MenuItem& item, QMenu* owner);
  void syncAction(QAction& action, MenuItem& item);

  QMenuBar& bar_;
  QAction* before_;
  Form* form_ = nullptr;
  MainMenu* menu_ = nullptr;
  std::vector<QMenu*> menus_;
  struct Watch {
    MenuItem* item;
    int observer;
  };
  std::vector<Watch> watches_;
  int formObserver_ = 0;
};

}  // namespace pp::gui
