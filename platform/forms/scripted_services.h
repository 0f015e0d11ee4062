#pragma once
// Scripted services for tests and the scenario runner: dialogs answer from
// queues and everything asked is recorded. When a queue is empty a dialog
// gives its default (message: the default button; colour, directory, text
// and save-file: cancelled), unless strict, which raises std::logic_error
// instead.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "forms/services.h"

namespace pp {

class ScriptedMessageDialog : public MessageDialog {
 public:
  struct Asked {
    std::string text;
    DialogType type;
    DialogButtons buttons;
    ModalResult answer;
  };
  ModalResult show(const std::string& text, DialogType type, DialogButtons buttons, int helpContext) override;
  std::deque<ModalResult> answers;
  std::vector<Asked> asked;
  bool strict = false;
};

class ScriptedColorPicker : public ColorPicker {
 public:
  struct Answer {
    bool accept;
    Color color;
  };
  bool pick(Color initial, Color& chosen) override;
  std::deque<Answer> answers;
  std::vector<Color> asked;  // the initial colours offered
  bool strict = false;
};

class ScriptedDirectoryPicker : public DirectoryPicker {
 public:
  struct Answer {
    bool accept;
    std::string directory;
  };
  bool select(const std::string& caption, std::string& directory, bool allowNew) override;
  std::deque<Answer> answers;
  std::vector<std::string> asked;  // the start directories
  bool strict = false;
};

class ScriptedFileSaver : public FileSaver {
 public:
  struct Answer {
    bool accept;
    std::string fileName;
  };
  bool save(const std::string& caption, const std::string& filter, std::string& fileName) override;
  std::deque<Answer> answers;
  std::vector<std::string> asked;  // the file names offered
  bool strict = false;
};

class ScriptedTextInput : public TextInput {
 public:
  struct Answer {
    bool accept;
    std::string text;
  };
  struct Asked {
    std::string title;
    std::string prompt;
    std::string value;  // the text the box started with
  };
  bool ask(const std::string& title, const std::string& prompt, std::string& value) override;
  std::deque<Answer> answers;
  std::vector<Asked> asked;
  bool strict = false;
};

class RecordingCursorDisplay : public CursorDisplay {
 public:
  void setCursor(Cursor c) override { log.push_back(c); }
  std::vector<Cursor> log;
};

class RecordingBusyIndicator : public BusyIndicator {
 public:
  void show(int kind, const std::string& text) override;
  void hide() override;
  bool visible = false;
  std::vector<std::string> log;  // "show:6", "show:1:Copiando ...", "hide"
};

class RecordingErrorDisplay : public ErrorDisplay {
 public:
  void showError(const std::string& text) override { errors.push_back(text); }
  std::vector<std::string> errors;
};

// Installs a fresh set of scripted services for its lifetime and restores
// the defaults afterwards.
class ScriptedServices {
 public:
  ScriptedServices();
  ~ScriptedServices();
  ScriptedServices(const ScriptedServices&) = delete;
  ScriptedServices& operator=(const ScriptedServices&) = delete;

  // The set installed last that still exists, or null.
  static ScriptedServices* current();

  ScriptedMessageDialog& messages() { return *messages_; }
  ScriptedColorPicker& colors() { return *colors_; }
  ScriptedDirectoryPicker& directories() { return *directories_; }
  ScriptedTextInput& texts() { return *texts_; }
  ScriptedFileSaver& files() { return *files_; }
  RecordingCursorDisplay& cursor() { return *cursor_; }
  RecordingBusyIndicator& busy() { return *busy_; }
  RecordingErrorDisplay& errors() { return *errors_; }

 private:
  std::shared_ptr<ScriptedMessageDialog> messages_;
  std::shared_ptr<ScriptedColorPicker> colors_;
  std::shared_ptr<ScriptedDirectoryPicker> directories_;
  std::shared_ptr<ScriptedTextInput> texts_;
  std::shared_ptr<ScriptedFileSaver> files_;
  std::shared_ptr<RecordingCursorDisplay> cursor_;
  std::shared_ptr<RecordingBusyIndicator> busy_;
  std::shared_ptr<RecordingErrorDisplay> errors_;
  ScriptedServices* previous_ = nullptr;
};

// A modal loop that plays queued actions (each usually an Input call on
// the modal form) until the session ends. Install with
// app.setModalLoop(std::ref(script)) or script.install(app).
class ModalScript {
 public:
  using Step = std::function<void(Form& modal)>;
  void push(Step step) { steps_.push_back(std::move(step)); }
  void operator()(Form& form);
  void install(class Application& app);
  bool empty() const { return steps_.empty(); }

 private:
  std::deque<Step> steps_;
};

}  // namespace pp
