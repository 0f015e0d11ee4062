// The focus manager and the key pipeline of a form.
#include <algorithm>
#include <stdexcept>

#include "core/errors.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/mask.h"
#include "forms/menu.h"

namespace pp {
namespace {

// Marks a control as running its OnExit for the length of the handler, so
// that a move started inside it does not run it again.
class ExitMark {
 public:
  ExitMark(std::vector<const Control*>& marks, const Control* c) : marks_(marks) { marks_.push_back(c); }
  ~ExitMark() { marks_.pop_back(); }
  ExitMark(const ExitMark&) = delete;
  ExitMark& operator=(const ExitMark&) = delete;

 private:
  std::vector<const Control*>& marks_;
};

// Counts the focus moves in progress; the outermost one forgets what the
// moves entered once it ends.
class MoveDepth {
 public:
  MoveDepth(int& depth, std::vector<WinControl*>& entered) : depth_(depth), entered_(entered) { ++depth_; }
  ~MoveDepth() {
    if (--depth_ == 0) entered_.clear();
  }
  MoveDepth(const MoveDepth&) = delete;
  MoveDepth& operator=(const MoveDepth&) = delete;

 private:
  int& depth_;
  std::vector<WinControl*>& entered_;
};

void eraseControl(std::vector<WinControl*>& list, const WinControl* c) {
  list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

}  // namespace

void Form::setActiveControl(WinControl* target) {
  if (!target) {
    pendingActive_ = nullptr;
    refocusFrom_ = nullptr;
    forgetFocus(active_);
    return;
  }
  if (target->form() != this) throw std::logic_error("setActiveControl: control of another form");
  if (!visible()) {
    pendingActive_ = target;
    return;
  }
  if (!target->canFocus()) throw Error("Não é possível mover o foco para um controle desabilitado ou invisível.");
  pendingActive_ = nullptr;  // a choice of OnShow or OnActivate wins over the resource's
  moveFocus(target);
}

void Form::forgetFocus(const Control* c) {
  if (!c) return;
  if (pendingActive_ && pendingActive_->isWithin(c)) pendingActive_ = nullptr;
  if (refocusFrom_ && refocusFrom_->isWithin(c)) refocusFrom_ = nullptr;
  std::erase_if(enteredByMoves_, [c](const WinControl* e) { return e->isWithin(c); });
  if (!active_ || !active_->isWithin(c)) return;
  WinControl* old = active_;
  active_ = nullptr;
  chainPos_ = nullptr;
  ++focusSerial_;  // a running move must not finish onto a freed control
  old->changed(prop::focus);
  changed(prop::focus);
}

void Form::moveFocusOff(const Control* c) {
  if (pendingActive_ && pendingActive_->isWithin(c)) pendingActive_ = nullptr;
  if (!active_ || !active_->isWithin(c)) return;
  WinControl* const old = active_;
  Application* app = application();
  // During a user action the focus only leaves now; it comes back once the
  // action is over, so that a handler disabling a run of controls does not
  // walk the focus through each of them, and one that focuses a control
  // itself has the last word.
  const bool later = app && app->inAction();
  try {
    moveFocus(later ? nullptr : findNextControl(old, true, true, false));
  } catch (...) {
    // The focus cannot stay: it is cleared, and the error shown.
    forgetFocus(c);
    Application::showCurrentException();
  }
  if (later && !active_) {
    refocusFrom_ = old;
    app->refocusAfterAction(this);
  }
}

void Form::refocus() {
  WinControl* from = refocusFrom_;
  refocusFrom_ = nullptr;
  if (!from || active_ || !visible()) return;
  WinControl* next = from->canFocus() ? from : findNextControl(from, true, true, false);
  if (next) moveFocus(next);
}

void Form::moveFocus(WinControl* target) {
  const unsigned before = focusSerial_;
  const unsigned serial = ++focusSerial_;
  WinControl* const old = active_;
  WinControl* x = chainPos_ ? chainPos_ : active_;
  const std::size_t enteredMark = enteredByMoves_.size();
  MoveDepth depth(moveDepth_, enteredByMoves_);
  // While the events run, the target already counts as focused (handlers
  // ask "does the branch code have the focus?"); a failure gives it back.
  active_ = target;
  auto isExiting = [this](const Control* c) {
    return std::find(exiting_.begin(), exiting_.end(), c) != exiting_.end();
  };
  try {
    // Exits: the control that had the focus, then each container it
    // leaves, innermost first, up to the one that also holds the target.
    while (x && x != this && !(target && x->containsControl(target))) {
      WinControl* up = x->parent();
      if (!isExiting(x)) {
        chainPos_ = x;
        {
          ExitMark mark(exiting_, x);
          x->doExit();
        }
        eraseControl(enteredByMoves_, x);
        if (focusSerial_ != serial) return;  // a handler moved the focus
      }
      chainPos_ = up;
      x = up;
    }
    // Enters: each container the target lies in, outermost first, then
    // the target itself. A control whose OnEnter raises counts as never
    // entered.
    std::vector<WinControl*> path;
    for (WinControl* y = target; y && y != x && y != this; y = y->parent()) path.push_back(y);
    std::reverse(path.begin(), path.end());
    for (WinControl* y : path) {
      chainPos_ = y;
      enteredByMoves_.push_back(y);
      try {
        y->doEnter();
      } catch (...) {
        eraseControl(enteredByMoves_, y);
        throw;
      }
      if (focusSerial_ != serial) return;
    }
  } catch (...) {
    // The focus stays where it was, unless a handler moved it before
    // raising. A move that failed inside a handler of another move counts
    // as no move at all, so the outer move fails as a whole and its
    // focus goes back to where the user started.
    if (focusSerial_ == serial) {
      exitEnteredSince(enteredMark);
      active_ = old;
      chainPos_ = old;
      focusSerial_ = before;
    }
    throw;
  }
  chainPos_ = target;
  if (old && old != target) old->changed(prop::focus);
  if (target) target->changed(prop::focus);
  changed(prop::focus);
}

void Form::exitEnteredSince(std::size_t from) {
  while (enteredByMoves_.size() > from) {
    WinControl* c = enteredByMoves_.back();
    enteredByMoves_.pop_back();
    try {
      ExitMark mark(exiting_, c);
      c->doExit();
    } catch (...) {
      // The error that failed the move is the one the user sees.
    }
  }
}

bool Form::dispatchDialogKey(Key key, ShiftState shift) {
  WinControl* target = active_;
  if (target && target->wantsKey(key, shift)) return false;
  if (key == keys::tab && !shift.ctrl && !shift.alt) {
    selectNext(target, !shift.shift, true);
    return true;
  }
  if (key == keys::enter && shift.none()) {
    if (dynamic_cast<Button*>(target)) {  // Enter on a button clicks it
      target->click();
      return true;
    }
    if (defaultButton_ && defaultButton_->showing() && defaultButton_->effectiveEnabled()) {
      defaultButton_->click();
      return true;
    }
  }
  if (key == keys::escape && shift.none() && cancelButton_ && cancelButton_->showing() &&
      cancelButton_->effectiveEnabled()) {
    cancelButton_->click();
    return true;
  }
  return false;
}

bool Form::keyDown(Key key, ShiftState shift) {
  WinControl* target = active_;
  if ((keyPreview_ || !target) && onKeyDown) {
    onKeyDown(*this, key, shift);
    if (key == 0) return false;
  }
  // Menu shortcuts come before the focused control, as on the desktop.
  if (MenuItem* item = findShortCutItem(menu_, *this, {key, shift})) {
    item->click();
    return false;
  }
  if (target && target->onKeyDown) {
    target->onKeyDown(*target, key, shift);
    if (key == 0) return false;
  }
  if (dispatchDialogKey(key, shift)) return false;
  if (target && target == active_) {
    target->applyKey(key, shift);
    if (key == 0) return false;
  }
  return true;
}

bool Form::keyPress(char32_t ch) {
  WinControl* target = active_;
  if ((keyPreview_ || !target) && onKeyPress) {
    onKeyPress(*this, ch);
    if (ch == 0) return false;
  }
  if (target && target->onKeyPress) {
    target->onKeyPress(*target, ch);
    if (ch == 0) return false;
  }
  if (!target || target != active_) return true;
  const unsigned refused = refusedKeys_;
  target->applyChar(ch);
  return refusedKeys_ == refused;
}

bool Form::pressKey(Key key, ShiftState shift) {
  const char32_t ch = charForKey(key, shift);
  // A key without a character (Delete) is refused like a typed one when the
  // control refused it (a read-only field).
  const unsigned refused = refusedKeys_;
  if (!keyDown(key, shift) || ch == 0) return refusedKeys_ == refused;
  return keyPress(ch);
}

bool Form::typeText(const std::string& utf8) {
  bool applied = true;
  for (char32_t c : toU32(utf8)) {
    if (c == U'\n') c = U'\r';
    Key key = keyForChar(c);
    ShiftState shift;
    shift.shift = c != toLower(c);
    if (keyDown(key, shift) && !keyPress(c)) applied = false;
  }
  return applied;
}

}  // namespace pp
