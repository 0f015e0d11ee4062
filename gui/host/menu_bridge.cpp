/*
 * Mirrors a form's menu tree into Qt menus and keeps the two in step through observers. showMenuOf
 * takes down the previous mirror and builds the next one. While it stands, property changes travel
 * from items to actions through syncAction, and clicks travel back through Input::clickMenu. Items
 * and form are held as raw pointers, so there are two ways down: clear() while the form is alive,
 * dropMenus() alone once it is being destroyed.
 */
#include "menu_bridge.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

#include "forms/form.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "view/adapter.h"

namespace pp::gui {

MenuBridge::MenuBridge(QMenuBar& bar, QAction* before) : bar_(bar), before_(before) {}

MenuBridge::~MenuBridge() { clear(); }

void MenuBridge::clear() {
  // The observers hold raw pointers to the menus and actions, so they are detached before
  // dropMenus deletes those.
  for (Watch& w : watches_) w.item->removeObserver(w.observer);
  if (form_ && formObserver_) form_->removeObserver(formObserver_);
  dropMenus();
}

void MenuBridge::dropMenus() {
  watches_.clear();
  formObserver_ = 0;
  for (QMenu* m : menus_) {
    bar_.removeAction(m->menuAction());
    // Deferred, because this can run while an action of the menu is still emitting triggered. The
    // actions are children of their menu and go with it.
    m->deleteLater();
  }
  menus_.clear();
  form_ = nullptr;
  menu_ = nullptr;
}

void MenuBridge::showMenuOf(Form* form) {
  MainMenu* menu = form ? form->menu() : nullptr;
  if (form == form_ && menu == menu_) return;
  clear();
  form_ = form;
  menu_ = menu;
  // A form without a menu is still observed below, so that form_ does not outlive it.
  if (!form) return;
  // A freed form takes its menu with it.
  formObserver_ = form->addObserver([this](Component&, std::string_view property) {
    if (property == prop::destroying) dropMenus();  // the items go with the form
  });
  if (!menu) return;
  for (MenuItem* top : menu->items()) {
    auto* qmenu = new QMenu(displayCaption(top->caption()));
    bar_.insertMenu(before_, qmenu);
    menus_.push_back(qmenu);
    addItems(*qmenu, *top);
    auto refresh = [qmenu, top] {
      qmenu->menuAction()->setText(displayCaption(top->caption()));
      qmenu->menuAction()->setVisible(top->visible());
      qmenu->setEnabled(top->enabled());
    };
    refresh();
    watches_.push_back({top, top->addObserver([refresh](Component&, std::string_view p) {
                          if (p != prop::destroying) refresh();
                        })});
  }
}

void MenuBridge::addItems(QMenu& menu, MenuItem& parent) {
  for (MenuItem* item : parent.items()) {
    if (item->isSeparator()) {
      menu.addSeparator();
      continue;
    }
    if (!item->items().empty()) {
      QMenu* sub = menu.addMenu(displayCaption(item->caption()));
      addItems(*sub, *item);
      continue;
    }
    menu.addAction(makeAction(*item, &menu));
  }
}

QAction* MenuBridge::makeAction(MenuItem& item, QMenu* owner) {
  auto* action = new QAction(owner);
  // Qt shows a check mark only on a checkable action, and any item may become checked later.
  action->setCheckable(true);
  if (!item.shortCut().empty()) {
    const QKeySequence seq = QKeySequence::fromString(QString::fromStdString(item.shortCut()));
    action->setShortcut(seq);
    action->setShortcutContext(Qt::WindowShortcut);
    action->installEventFilter(this);
  }
  syncAction(*action, item);
  connect(action, &QAction::triggered, this, [this, action, &item] {
    Input::clickMenu(item);
    // Qt has already toggled the checkable action before triggered arrives, so the item's own
    // state is put back. A null menu_ means the click destroyed the form and its items, and the
    // item must not be read.
    if (menu_) syncAction(*action, item);
    if (onActionDone) onActionDone();
  });
  watches_.push_back({&item, item.addObserver([this, action, &item](Component&, std::string_view p) {
                        if (p != prop::destroying) syncAction(*action, item);
                      })});
  return action;
}

void MenuBridge::syncAction(QAction& action, MenuItem& item) {
  action.setText(displayCaption(item.caption()));
  action.setChecked(item.checked());
  action.setEnabled(item.enabled());
  action.setVisible(item.visible());
}

bool MenuBridge::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Shortcut || !qobject_cast<QAction*>(watched)) return false;
  // Not a click of the item: the stroke goes through the form's keys.
  const QKeySequence stroke = static_cast<QShortcutEvent*>(event)->key();
  // Returning true keeps the event from the action, which would otherwise emit triggered and click
  // the item directly.
  if (stroke.isEmpty() || !form_) return true;
  const QKeyCombination key = stroke[0];
  // The stroke is rebuilt as a key press: Ctrl+S becomes Key_S with the control modifier.
  const QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
  if (onShortcutKey) onShortcutKey(press);
  return true;
}

}  // namespace pp::gui
