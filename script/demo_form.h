#pragma once
// A small form built from the headless layer, shown when the screen module
// is not available: it exercises the front end (edits with a mask, check
// box, combo, page control, memo, a message dialog) without the server.
namespace pp {
class Application;
class Form;
}  // namespace pp

namespace pp::script {

// Creates the demonstration form once and shows it.
Form& showDemoForm(Application& app);

}  // namespace pp::script
