#pragma once
// The active screen's main menu in the host's menu bar: one Qt menu per
// top item, one action per item, following the items' caption, check mark,
// enabled and visible state; choosing an action clicks the item through the
// input API. Item shortcuts become the actions' shortcuts.
#include <QKeySequence>
#include <QList>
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
  // Whether a key press is the shortcut of one of the shown items.
  bool isShortcut(const QKeyEvent& event) const;

  std::function<void()> onActionDone;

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
  QList<QKeySequence> shortcuts_;
  int formObserver_ = 0;
};

}  // namespace pp::gui
