#pragma once
// The offscreen screenshot mode of plaparam-host: opens a screen, selects
// the named page and tab and writes the form's picture as a PNG.
#include <string>

namespace pp {
class Form;
}

namespace pp::gui {

class MainWindow;
class FormView;
struct HostOptions;

// Activates the sheet whose caption or name is `page`, then, within it, the
// sheet called `tab`, as a user's tab clicks would. A change the screen
// refuses is forced, with a warning, so the picture shows what was asked.
// Returns false with a message when no such sheet exists.
bool selectPageAndTab(Form& form, const std::string& page, const std::string& tab, std::string& message);

// Renders `view` at the form's size into `file`.
bool savePicture(FormView& view, const std::string& file, std::string& message);

// Runs the whole mode; the process exit status.
int runScreenshot(MainWindow& window, const HostOptions& options);

}  // namespace pp::gui
