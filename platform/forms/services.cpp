/*
 * Holds the process-wide set of screen services and the shorthands that forward to it. Each setter
 * replaces null with a scripted or recording default, so the getters can dereference their slot
 * without a check. The button table drives the answers, default choice and names of DialogButtons.
 * The screen cursor is kept here too, and the installed display is told only when it changes.
 */
#include "forms/services.h"

#include "forms/scripted_services.h"

namespace pp {

const char* dialogTypeName(DialogType t) {
  switch (t) {
    case DialogType::Warning:
      return "Warning";
    case DialogType::Error:
      return "Error";
    case DialogType::Information:
      return "Information";
    case DialogType::Confirmation:
      return "Confirmation";
    case DialogType::Custom:
      return "Custom";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

namespace {

// One row ties a button to its log name and its answer. Row order matters, as defaultResult and
// names both walk the table from the top.
struct ButtonName {
  DialogButton button;
  const char* name;
  ModalResult result;
};

// In the order the desktop lays them out; the first present is the default.
constexpr ButtonName kButtons[] = {
    {DialogButton::Yes, "Yes", ModalResult::Yes},
    {DialogButton::No, "No", ModalResult::No},
    {DialogButton::Ok, "Ok", ModalResult::Ok},
    {DialogButton::Cancel, "Cancel", ModalResult::Cancel},
    {DialogButton::Abort, "Abort", ModalResult::Abort},
    {DialogButton::Retry, "Retry", ModalResult::Retry},
    {DialogButton::Ignore, "Ignore", ModalResult::Ignore},
    {DialogButton::All, "All", ModalResult::All},
    {DialogButton::NoToAll, "NoToAll", ModalResult::NoToAll},
    {DialogButton::YesToAll, "YesToAll", ModalResult::YesToAll},
    {DialogButton::Help, "Help", ModalResult::None},
};

}  // namespace

// Expects a single button; a value matching no row gives None.
ModalResult DialogButtons::resultOf(DialogButton b) {
  for (const auto& n : kButtons)
    if (n.button == b) return n.result;
  return ModalResult::None;
}

ModalResult DialogButtons::defaultResult() const {
  // Help is passed over because its result is None. No with Cancel gives No; an empty set or Help
  // alone falls through to Ok.
  for (const auto& n : kButtons)
    if (has(n.button) && n.result != ModalResult::None) return n.result;
  return ModalResult::Ok;
}

// Names come out in table order, whatever order the set was built in: Cancel | Ok gives
// "Ok,Cancel".
std::string DialogButtons::names() const {
  std::string out;
  for (const auto& n : kButtons) {
    if (!has(n.button)) continue;
    if (!out.empty()) out += ',';
    out += n.name;
  }
  return out;
}

// Null sends every slot through its setter's default, so no slot is empty once construction ends.
Services::Services() {
  setMessageDialog(nullptr);
  setColorPicker(nullptr);
  setDirectoryPicker(nullptr);
  setTextInput(nullptr);
  setFileSaver(nullptr);
  setCursorDisplay(nullptr);
  setBusyIndicator(nullptr);
  setErrorDisplay(nullptr);
}

Services& services() {
  // Built on the first call and shared by all later ones.
  static Services s;
  return s;
}

// Replacing a service drops this slot's ownership of the old one, so a reference obtained earlier
// from messageDialog() may dangle unless someone else holds the object. The other setters work the
// same way.
void Services::setMessageDialog(std::shared_ptr<MessageDialog> s) {
  messageDialog_ = s ? std::move(s) : std::make_shared<ScriptedMessageDialog>();
}
void Services::setColorPicker(std::shared_ptr<ColorPicker> s) {
  colorPicker_ = s ? std::move(s) : std::make_shared<ScriptedColorPicker>();
}
void Services::setFileSaver(std::shared_ptr<FileSaver> s) {
  fileSaver_ = s ? std::move(s) : std::make_shared<ScriptedFileSaver>();
}

void Services::setDirectoryPicker(std::shared_ptr<DirectoryPicker> s) {
  directoryPicker_ = s ? std::move(s) : std::make_shared<ScriptedDirectoryPicker>();
}
void Services::setTextInput(std::shared_ptr<TextInput> s) {
  textInput_ = s ? std::move(s) : std::make_shared<ScriptedTextInput>();
}
void Services::setCursorDisplay(std::shared_ptr<CursorDisplay> s) {
  cursorDisplay_ = s ? std::move(s) : std::make_shared<RecordingCursorDisplay>();
}
void Services::setBusyIndicator(std::shared_ptr<BusyIndicator> s) {
  busyIndicator_ = s ? std::move(s) : std::make_shared<RecordingBusyIndicator>();
}
void Services::setErrorDisplay(std::shared_ptr<ErrorDisplay> s) {
  errorDisplay_ = s ? std::move(s) : std::make_shared<RecordingErrorDisplay>();
}

// The service is looked up on each call, so a newly installed dialog takes effect at once.
ModalResult messageDlg(const std::string& text, DialogType type, DialogButtons buttons, int helpContext) {
  return services().messageDialog().show(text, type, buttons, helpContext);
}

void showError(const std::string& text) { services().errorDisplay().showError(text); }

bool inputQuery(const std::string& title, const std::string& prompt, std::string& value) {
  return services().textInput().ask(title, prompt, value);
}

namespace {
Cursor g_screenCursor = Cursor::Default;
}

Cursor Screen::cursor() { return g_screenCursor; }

void Screen::setCursor(Cursor c) {
  // Setting the same cursor again is not passed on, so a CursorGuard nested in another with the
  // same cursor causes no calls to the display.
  if (c == g_screenCursor) return;
  g_screenCursor = c;
  services().cursorDisplay().setCursor(c);
}

}  // namespace pp
