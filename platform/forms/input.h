#pragma once
// The one input API: every user action of the Qt front end, the scenario
// runner and the tests enters here, so all see the same behaviour.
//
// Each action runs through Application::runAction: an Error raised by a
// handler goes to the host's error display, an Abort shows nothing. An
// action returns true when it was carried out without an exception; false
// when it raised or was refused (a disabled or invisible control, a form
// behind a modal one, an item out of range, a key not typed: one the
// control refused such as a letter in a masked edit's digit or in a
// numeric field, one that did not fit its maximum length, or one its
// OnKeyPress dropped), refusals showing nothing. lastRefusal() says why the
// last action answered false.
//
// A focus move that a handler carried on (the control's OnEnter passing the
// focus to another control) is carried out; one the focused control kept
// (its OnExit putting the focus back) is refused.
#include <functional>
#include <string>

#include "forms/color.h"
#include "forms/form.h"
#include "forms/keys.h"

namespace pp {

class Control;
class ComboBox;
class RadioGroup;
class CheckListBox;
class PageControl;
class TabSheet;
class MenuItem;
class DBGrid;

// Why an action answered false.
enum class Refusal {
  None,         // carried out
  Error,        // a handler raised an error, shown by the host
  Unreachable,  // its form is behind a modal form
  Hidden,       // the control is not showing
  Disabled,     // the control is disabled
  NoFocus,      // the control does not take the focus
  FocusKept,    // the focused control kept the focus
  FocusMoved,   // a handler sent the focus to another control
  OutOfRange,   // no such item, cell or column
  KeyDropped,   // the control dropped a key
  ReadOnly,     // the cell may not be edited
  Vetoed,       // OnChanging or OnCloseQuery said no
  Aborted,      // a handler stopped silently (Abort)
};

class Input {
 public:
  // Why the last action answered false (None when it was carried out).
  static Refusal lastRefusal();
  // The reason as the user reads it ("controle desabilitado").
  static std::string refusalText(Refusal why);

  // Gives `c` the focus, as a click on it does.
  static bool focus(Control& c);
  // Focuses `c` (unless focused) and types `text` at the caret, one key
  // stroke per character ('\n' is Enter, '\t' Tab, '\b' Backspace);
  // false when the control refused any of them (the others are typed).
  static bool type(Control& c, const std::string& text);
  // Focuses `c`, selects all its text and types `text` over it.
  static bool replaceText(Control& c, const std::string& text);
  // Focuses `c` (unless focused) and presses one key.
  static bool key(Control& c, Key key, ShiftState shift = {});
  // Presses one key on the focused control of the form taking input (the
  // innermost modal form, else the active form).
  static bool press(Key key, ShiftState shift = {});
  // Types into the focused control of the form taking input.
  static bool typeText(const std::string& text);

  // A mouse click (focuses controls that take the focus on a click first;
  // toggles check boxes, clicks buttons, menu items ...).
  static bool click(Control& c);
  static bool doubleClick(Control& c);
  // Picks an item from the list of a combo box (OnClick, OnChange).
  static bool pickItem(ComboBox& c, int index);
  static bool pickItem(ComboBox& c, const std::string& item);
  // Clicks an item of a radio group.
  static bool pickItem(RadioGroup& g, int index);
  // Clicks the text of an item of a check list box: it becomes current
  // (OnClick).
  static bool pickItem(CheckListBox& l, int index);
  // Clicks the check mark of an item of a check list box (OnClickCheck).
  static bool toggleCheck(CheckListBox& l, int index);
  // Clicks a tab: the page control takes the focus, OnChanging may refuse,
  // then the page changes and OnChange runs. Hidden and disabled sheets
  // refuse the click.
  static bool selectTab(PageControl& p, TabSheet& sheet);
  static bool selectTab(PageControl& p, int visibleTabIndex);
  static bool clickMenu(MenuItem& item);
  // The close button of a form's title bar.
  static bool closeForm(Form& f);

  // Dialog answers, queued in the installed scripted services
  // (std::logic_error when none are installed).
  static void answerNext(ModalResult r);
  static void answerNextColor(Color c, bool accept = true);
  static void answerNextDirectory(const std::string& directory, bool accept = true);
  static void answerNextText(const std::string& text, bool accept = true);
  static void answerNextFile(const std::string& fileName, bool accept = true);

  // --- grid actions (defined with the grid).
  // Clicks the cell at grid row `row` (0-based: the records in their
  // order, a row being inserted shown at its place, the later records one
  // row down) and column `column` (0-based index in the grid's columns).
  static bool moveToCell(DBGrid& grid, int row, int column);
  static bool moveToCell(DBGrid& grid, int row, const std::string& fieldName);
  // Clicks the title of a column (false when the grid could not take the
  // focus).
  static bool clickTitle(DBGrid& grid, int column);
  // Clicks the ellipsis button of the current cell.
  static bool clickEditButton(DBGrid& grid);
  // Types `text` over the current cell (opening its editor); false when the
  // cell cannot be edited (a read-only column or field) or a key was not
  // typed.
  static bool editCell(DBGrid& grid, const std::string& text);

  // The form that takes keyboard input now, or null.
  static Form* inputForm();
  // Whether `c` may receive user input now (its form is not behind a
  // modal form).
  static bool reachable(const Control& c);

  // --- for the actions defined with their controls.
  // Why `c` takes no user action now (None: it does).
  static Refusal unusable(const Control& c);
  // Answers false for `why`.
  static bool refuse(Refusal why);
  // Runs `action` as a user action of form `f` (null: of no form): true
  // when it answered None and raised nothing.
  static bool perform(const Form* f, const std::function<Refusal()>& action);
  // Gives `c` the focus as a click does: None when it has it; FocusKept
  // when the focused control kept it, FocusMoved when a handler passed it
  // on.
  static Refusal clickFocus(WinControl& c);
};

}  // namespace pp
