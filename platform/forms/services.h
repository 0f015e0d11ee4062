#pragma once
// Screen services the host provides: message dialog, colour, directory,
// text-input and save-file dialogs, screen cursor, busy indicator and the
// error display. Code asks services() for them; the Qt front end installs
// real dialogs, tests and the scenario runner install the scripted ones
// (scripted_services.h).
#include <memory>
#include <string>

#include "forms/color.h"
#include "forms/control.h"
#include "forms/form.h"

namespace pp {

enum class DialogType { Warning, Error, Information, Confirmation, Custom };
const char* dialogTypeName(DialogType t);  // "Warning", "Confirmation" ...

enum class DialogButton : unsigned {
  Yes = 1,
  No = 2,
  Ok = 4,
  Cancel = 8,
  Abort = 16,
  Retry = 32,
  Ignore = 64,
  All = 128,
  NoToAll = 256,
  YesToAll = 512,
  Help = 1024,
};

// A set of dialog buttons: DialogButton::Yes | DialogButton::No.
class DialogButtons {
 public:
  constexpr DialogButtons() = default;
  constexpr DialogButtons(DialogButton b) : bits_(unsigned(b)) {}
  constexpr bool has(DialogButton b) const { return (bits_ & unsigned(b)) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr unsigned bits() const { return bits_; }
  constexpr DialogButtons operator|(DialogButtons o) const { return fromBits(bits_ | o.bits_); }
  friend constexpr bool operator==(DialogButtons, DialogButtons) = default;
  static constexpr DialogButtons fromBits(unsigned b) {
    DialogButtons d;
    d.bits_ = b;
    return d;
  }
  // The answer a button gives (Yes -> ModalResult::Yes ...).
  static ModalResult resultOf(DialogButton b);
  // The button a plain Enter picks: the first of Yes, Ok, ... present.
  ModalResult defaultResult() const;
  // "Yes,No" and the like, for logs.
  std::string names() const;

 private:
  unsigned bits_ = 0;
};
constexpr DialogButtons operator|(DialogButton a, DialogButton b) { return DialogButtons(a) | DialogButtons(b); }

class MessageDialog {
 public:
  virtual ~MessageDialog() = default;
  // Shows `text` and returns the button the user chose.
  virtual ModalResult show(const std::string& text, DialogType type, DialogButtons buttons, int helpContext) = 0;
};

class ColorPicker {
 public:
  virtual ~ColorPicker() = default;
  // Offers `color` as the start; true and the chosen colour when accepted.
  virtual bool pick(Color initial, Color& chosen) = 0;
};

class DirectoryPicker {
 public:
  virtual ~DirectoryPicker() = default;
  // Starts at `directory`; true with the chosen directory when accepted.
  // allowNew lets the user type a directory that does not exist (it is not
  // created).
  virtual bool select(const std::string& caption, std::string& directory, bool allowNew) = 0;
};

class TextInput {
 public:
  virtual ~TextInput() = default;
  // Asks for a text in a dialog titled `title`, `prompt` above a box that
  // starts with `value`: true with the text typed when answered OK, false
  // (`value` unchanged) when cancelled.
  virtual bool ask(const std::string& title, const std::string& prompt, std::string& value) = 0;
};

class FileSaver {
 public:
  virtual ~FileSaver() = default;
  // Offers `fileName` as the start; true with the chosen path when
  // accepted. `filter` names the kind of file ("Arquivos CSV (*.csv)").
  virtual bool save(const std::string& caption, const std::string& filter, std::string& fileName) = 0;
};

class CursorDisplay {
 public:
  virtual ~CursorDisplay() = default;
  virtual void setCursor(Cursor c) = 0;
};

class BusyIndicator {
 public:
  virtual ~BusyIndicator() = default;
  // `kind` and `text` are the caller's; a second show replaces the first.
  virtual void show(int kind, const std::string& text) = 0;
  virtual void hide() = 0;
};

class ErrorDisplay {
 public:
  virtual ~ErrorDisplay() = default;
  // Shows the text of an error that ended a user action.
  virtual void showError(const std::string& text) = 0;
};

// The installed services. Every slot always holds one (defaults: the
// scripted ones, answering with the default button and recording).
class Services {
 public:
  MessageDialog& messageDialog() const { return *messageDialog_; }
  ColorPicker& colorPicker() const { return *colorPicker_; }
  DirectoryPicker& directoryPicker() const { return *directoryPicker_; }
  TextInput& textInput() const { return *textInput_; }
  FileSaver& fileSaver() const { return *fileSaver_; }
  CursorDisplay& cursorDisplay() const { return *cursorDisplay_; }
  BusyIndicator& busyIndicator() const { return *busyIndicator_; }
  ErrorDisplay& errorDisplay() const { return *errorDisplay_; }

  // Null restores the default.
  void setMessageDialog(std::shared_ptr<MessageDialog> s);
  void setColorPicker(std::shared_ptr<ColorPicker> s);
  void setDirectoryPicker(std::shared_ptr<DirectoryPicker> s);
  void setTextInput(std::shared_ptr<TextInput> s);
  void setFileSaver(std::shared_ptr<FileSaver> s);
  void setCursorDisplay(std::shared_ptr<CursorDisplay> s);
  void setBusyIndicator(std::shared_ptr<BusyIndicator> s);
  void setErrorDisplay(std::shared_ptr<ErrorDisplay> s);

 private:
  friend Services& services();
  Services();
  std::shared_ptr<MessageDialog> messageDialog_;
  std::shared_ptr<ColorPicker> colorPicker_;
  std::shared_ptr<DirectoryPicker> directoryPicker_;
  std::shared_ptr<TextInput> textInput_;
  std::shared_ptr<FileSaver> fileSaver_;
  std::shared_ptr<CursorDisplay> cursorDisplay_;
  std::shared_ptr<BusyIndicator> busyIndicator_;
  std::shared_ptr<ErrorDisplay> errorDisplay_;
};

Services& services();

// Shorthands.
ModalResult messageDlg(const std::string& text, DialogType type, DialogButtons buttons, int helpContext = 0);
void showError(const std::string& text);
// The text-input dialog: true with the typed text in `value` when answered
// OK; `value` unchanged when cancelled.
bool inputQuery(const std::string& title, const std::string& prompt, std::string& value);

// The screen cursor (hourglass around long work). Setting it tells the
// installed cursor display.
class Screen {
 public:
  static Cursor cursor();
  static void setCursor(Cursor c);
};

// Sets the screen cursor and restores the previous one when it goes out of
// scope, also on an exception.
class CursorGuard {
 public:
  explicit CursorGuard(Cursor c) : previous_(Screen::cursor()) { Screen::setCursor(c); }
  ~CursorGuard() { Screen::setCursor(previous_); }
  CursorGuard(const CursorGuard&) = delete;
  CursorGuard& operator=(const CursorGuard&) = delete;

 private:
  Cursor previous_;
};

// Shows the busy indicator and hides it when it goes out of scope, also on
// an exception.
class BusyGuard {
 public:
  explicit BusyGuard(int kind, const std::string& text = {}) { services().busyIndicator().show(kind, text); }
  ~BusyGuard() { services().busyIndicator().hide(); }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;
};

}  // namespace pp
