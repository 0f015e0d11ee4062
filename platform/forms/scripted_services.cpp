/*
 * Plays the user's part without a screen: each scripted dialog takes the front answer of its queue
 * and records what it was asked, while the recording services only keep a log. ScriptedServices
 * puts one of each into the global services() and keeps a chain of installed sets for current().
 * ModalScript stands in for the modal loop and feeds queued steps to whichever form is modal.
 */
#include "forms/scripted_services.h"

#include <stdexcept>

#include "forms/application.h"
#include "forms/form.h"

namespace pp {

ModalResult ScriptedMessageDialog::show(const std::string& text, DialogType type, DialogButtons buttons,
                                        int /*helpContext*/) {
  ModalResult answer;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  } else if (strict) {
    throw std::logic_error("no scripted answer for the message \"" + text + "\"");
  } else {
    answer = buttons.defaultResult();
  }
  // Recorded last because the entry includes the answer; a strict failure above therefore leaves
  // no entry for this message.
  asked.push_back({text, type, buttons, answer});
  return answer;
}

bool ScriptedColorPicker::pick(Color initial, Color& chosen) {
  // Recorded before the queue is checked, so the request is kept even when strict throws. The
  // directory, file and text dialogs do the same.
  asked.push_back(initial);
  if (answers.empty()) {
    if (strict) throw std::logic_error("no scripted answer for the colour dialog");
    return false;
  }
  Answer a = answers.front();
  answers.pop_front();
  // A declined answer still uses up its queue entry but leaves the caller's colour untouched.
  if (a.accept) chosen = a.color;
  return a.accept;
}

bool ScriptedDirectoryPicker::select(const std::string& /*caption*/, std::string& directory, bool /*allowNew*/) {
  // Copied before the answer overwrites directory, which is both input and output.
  asked.push_back(directory);
  if (answers.empty()) {
    if (strict) throw std::logic_error("no scripted answer for the directory dialog");
    return false;
  }
  Answer a = answers.front();
  answers.pop_front();
  if (a.accept) directory = a.directory;
  return a.accept;
}

bool ScriptedFileSaver::save(const std::string& /*caption*/, const std::string& /*filter*/, std::string& fileName) {
  asked.push_back(fileName);
  if (answers.empty()) {
    if (strict) throw std::logic_error("no scripted answer for the save dialog");
    return false;
  }
  Answer a = answers.front();
  answers.pop_front();
  if (a.accept) fileName = a.fileName;
  return a.accept;
}

bool ScriptedTextInput::ask(const std::string& title, const std::string& prompt, std::string& value) {
  asked.push_back({title, prompt, value});
  if (answers.empty()) {
    if (strict) throw std::logic_error("no scripted answer for the text dialog \"" + prompt + "\"");
    return false;
  }
  Answer a = answers.front();
  answers.pop_front();
  if (a.accept) value = a.text;
  return a.accept;
}

// visible is a flag, not a count: after two shows a single hide clears it.
void RecordingBusyIndicator::show(int kind, const std::string& text) {
  visible = true;
  log.push_back("show:" + std::to_string(kind) + (text.empty() ? "" : ":" + text));
}

void RecordingBusyIndicator::hide() {
  visible = false;
  log.push_back("hide");
}

namespace {
ScriptedServices* g_scripted = nullptr;
}

// previous_ is a raw pointer to the set that was current, so nested sets must end in reverse order
// of creation.
ScriptedServices::ScriptedServices()
    : messages_(std::make_shared<ScriptedMessageDialog>()),
      colors_(std::make_shared<ScriptedColorPicker>()),
      directories_(std::make_shared<ScriptedDirectoryPicker>()),
      texts_(std::make_shared<ScriptedTextInput>()),
      files_(std::make_shared<ScriptedFileSaver>()),
      cursor_(std::make_shared<RecordingCursorDisplay>()),
      busy_(std::make_shared<RecordingBusyIndicator>()),
      errors_(std::make_shared<RecordingErrorDisplay>()),
      previous_(g_scripted) {
  Services& s = services();
  s.setMessageDialog(messages_);
  s.setColorPicker(colors_);
  s.setDirectoryPicker(directories_);
  s.setTextInput(texts_);
  s.setFileSaver(files_);
  s.setCursorDisplay(cursor_);
  s.setBusyIndicator(busy_);
  s.setErrorDisplay(errors_);
  // Set last, once every slot holds this set's services.
  g_scripted = this;
}

ScriptedServices::~ScriptedServices() {
  Services& s = services();
  // Null makes each slot build a new default service with an empty queue and log.
  s.setMessageDialog(nullptr);
  s.setColorPicker(nullptr);
  s.setDirectoryPicker(nullptr);
  s.setTextInput(nullptr);
  s.setFileSaver(nullptr);
  s.setCursorDisplay(nullptr);
  s.setBusyIndicator(nullptr);
  s.setErrorDisplay(nullptr);
  if (g_scripted == this) g_scripted = previous_;
}

ScriptedServices* ScriptedServices::current() { return g_scripted; }

void ModalScript::operator()(Form& form) {
  Application* app = form.application();
  // Stops when the form's session ends or the steps run out, whichever is first. Steps left over
  // stay queued for the next modal form.
  while (!form.modalEnded() && !steps_.empty()) {
    Step step = std::move(steps_.front());
    // The step is taken off the queue before it runs, so a step that pushes more steps or
    // re-enters this loop does not meet itself again.
    steps_.pop_front();
    app->runAction([&] { step(form); });
  }
}

void ModalScript::install(Application& app) {
  // The lambda keeps a pointer to this script, which must outlive the application's use of the
  // loop.
  app.setModalLoop([this](Form& f) { (*this)(f); });
}

}  // namespace pp
