#pragma once
// A form: the top of a control tree, with the one focused control, the key
// pipeline and the show/close/modal life cycle.
//
// Focus moves from A to B fire, in this order: A's OnExit (data-aware
// controls write back first), the OnExit of each container A leaves,
// innermost first, the OnEnter of each container B enters, outermost first,
// and B's OnEnter. An exception from any of them aborts the move (the focus
// stays on A) and propagates; a handler that moves the focus itself ends
// the interrupted chain. While the events run, B already counts as the
// focused control (activeControl(), focused()).
//
// Keys: with KeyPreview the form's OnKeyDown runs first, then the focused
// control's OnKeyDown, then the control applies the key (applyKey). A key
// that produces a character continues with OnKeyPress (form first with
// KeyPreview) and applyChar. Setting the key to 0, or raising Abort, drops
// it. Tab moves the focus (Shift+Tab backwards) unless the control wants it.
// A key stroke that is the shortcut of a usable menu item of the form (its
// menu, or any item it owns) clicks the item right after the form's
// OnKeyDown and goes no further.
//
// A shown form focuses the control set as ActiveControl before, else its
// first control in tab order. Hiding or disabling the focused control (or
// a container of it) moves the focus on to the next control in tab order.
#include <functional>
#include <string>
#include <vector>

#include "forms/control.h"

namespace pp {

class Application;
class MainMenu;
class Button;

enum class FormStyle { Normal, MDIChild, MDIForm };
enum class WindowState { Normal, Minimized, Maximized };
enum class CloseAction { None, Hide, Free, Minimize };
enum class BorderStyle { Sizeable, Dialog, Single, None, ToolWindow };
enum class FormPosition { Designed, ScreenCenter, MainFormCenter, OwnerFormCenter, DefaultPos };

// The answer of a modal form or a message dialog.
enum class ModalResult { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No, All, NoToAll, YesToAll, Close };
const char* modalResultName(ModalResult r);  // "Ok", "Cancel", "Yes" ...

class Form : public WinControl {
 public:
  using FormHandler = std::function<void(Form& sender)>;

  // The owner is usually the application; a form without an application
  // owner still finds Application::current().
  explicit Form(Component* owner = nullptr);
  ~Form() override;
  std::string_view className() const override { return "TForm"; }
  using Component::asForm;
  Form* asForm() override { return this; }

  Application* application() const;

  // --- properties
  FormStyle formStyle() const { return formStyle_; }
  void setFormStyle(FormStyle s);
  WindowState windowState() const { return windowState_; }
  void setWindowState(WindowState s);
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle s);
  FormPosition position() const { return position_; }
  void setPosition(FormPosition p);
  void setKeyPreview(bool on) { keyPreview_ = on; }
  int clientWidth() const { return width(); }
  int clientHeight() const { return height(); }
  void setClientWidth(int w) { setWidth(w); }
  void setClientHeight(int h) { setHeight(h); }
  int helpContext() const { return helpContext_; }
  void setHelpContext(int c) { helpContext_ = c; }
  MainMenu* menu() const { return menu_; }
  void setMenu(MainMenu* m);
  // Buttons that Enter and Escape click when the focused control does not
  // use those keys itself.
  Button* defaultButton() const { return defaultButton_; }
  void setDefaultButton(Button* b) { defaultButton_ = b; }
  Button* cancelButton() const { return cancelButton_; }
  void setCancelButton(Button* b) { cancelButton_ = b; }

  bool canFocus() const override { return false; }

  // --- focus
  WinControl* activeControl() const { return active_; }
  // Moves the focus (see above). Raises Error when the target cannot take
  // the focus; null clears the focus without events. On a form not shown
  // yet (a form resource naming its ActiveControl) the control is kept and
  // gets the focus, with its events, when the form is shown.
  void setActiveControl(WinControl* target);
  // Focus leaves `c` (freed, or taken off the form): cleared without events.
  void forgetFocus(const Control* c);
  // `c` was hidden or disabled: a focus inside it moves to the next control
  // in tab order that can take it, as a focus move with its events, or to
  // the form itself (no focused control) when there is none. During a user
  // action only the exits run now; when the action is over and nothing
  // else took the focus, it goes back to the control if it can take it
  // again, else to the next one. An error from those events goes to the
  // error display; the focus is then cleared.
  void moveFocusOff(const Control* c);

  // --- keys, delivered to the focused control (or the form itself).
  // keyDown returns false when the key was dropped or used up (Tab moving
  // the focus, Enter clicking the default button): no character follows.
  bool keyDown(Key key, ShiftState shift);
  // False when the character was not typed: the focused control refused
  // it, or an OnKeyPress handler dropped it (both are what a user sees as
  // a refused key).
  bool keyPress(char32_t ch);
  // One key stroke: keyDown, and keyPress with its character when it has
  // one. False when the control refused the character.
  bool pressKey(Key key, ShiftState shift = {});
  // Types text, one key stroke per character. False when the control
  // refused any of them.
  bool typeText(const std::string& utf8);
  // Called by the focused control that refuses the character it is given
  // (where a desktop control beeps: a masked edit refusing a letter).
  void refuseKey() { ++refusedKeys_; }

  // --- life cycle
  void setVisible(bool on) override;
  // Makes the form visible and active (OnShow the first time, OnActivate);
  // on a visible form it only activates it. Same as show().
  void showForm() { setVisible(true); }
  bool isActive() const;
  // Asks OnCloseQuery, runs OnClose with the default action (Hide; Minimize
  // for an MDI child) and carries out the action. A modal form only records
  // ModalResult::Cancel (and returns true); its session ends after the
  // current action. Returns true when the form closed; false when a
  // handler kept it open.
  bool close();
  // Runs the application's modal loop until the form's modal session ends
  // and returns its result.
  ModalResult showModal();
  bool isModal() const { return modal_; }
  // True once the modal session was told to end (the front end's modal
  // loop returns then).
  bool modalEnded() const { return modalEnded_; }
  ModalResult modalResult() const { return modalResult_; }
  // A value other than None ends a modal session after the current action.
  void setModalResult(ModalResult r) { modalResult_ = r; }
  // Frees the form after the current user action.
  void release();

  // --- events
  FormHandler onShow;
  FormHandler onHide;
  FormHandler onActivate;
  FormHandler onDeactivate;
  std::function<void(Form& sender, CloseAction& action)> onClose;
  std::function<void(Form& sender, bool& canClose)> onCloseQuery;

 private:
  friend class Application;
  // Null moves the focus to the form itself: only the exits run.
  void moveFocus(WinControl* target);
  // Exits, innermost first, what the failing move entered from `from` on.
  void exitEnteredSince(std::size_t from);
  // Gives the focus to the control named before the form was shown, else,
  // when nothing has the focus, to its first control in tab order.
  void focusOnShow();
  // The focus that left a hidden or disabled control during an action
  // comes back (run by the application once the action is over).
  void refocus();
  // Ends the modal session when a result is pending; false when OnClose
  // refused.
  bool finishModalIfRequested();
  bool dispatchDialogKey(Key key, ShiftState shift);
  void applyCloseAction(CloseAction action);

  FormStyle formStyle_ = FormStyle::Normal;
  WindowState windowState_ = WindowState::Normal;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  FormPosition position_ = FormPosition::Designed;
  bool keyPreview_ = false;
  int helpContext_ = 0;
  MainMenu* menu_ = nullptr;
  Button* defaultButton_ = nullptr;
  Button* cancelButton_ = nullptr;

  WinControl* active_ = nullptr;         // the focused control
  WinControl* pendingActive_ = nullptr;  // focused once the form shows
  WinControl* refocusFrom_ = nullptr;    // lost the focus by being hidden or disabled
  WinControl* chainPos_ = nullptr;       // how far a running focus move got
  std::vector<const Control*> exiting_;  // controls whose OnExit runs
  // Controls the running moves entered and have not exited yet: a move that
  // fails exits again what it entered, so enters and exits stay paired.
  std::vector<WinControl*> enteredByMoves_;
  int moveDepth_ = 0;
  unsigned focusSerial_ = 0;
  unsigned refusedKeys_ = 0;  // counts refuseKey() calls

  bool modal_ = false;
  bool modalEnded_ = false;
  ModalResult modalResult_ = ModalResult::None;
  CloseAction modalCloseAction_ = CloseAction::Hide;
  bool released_ = false;
};

}  // namespace pp
