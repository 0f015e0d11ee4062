#pragma once
// The screen services of the model on real Qt dialogs: message boxes with
// the right icon and buttons, the colour dialog, a directory chooser that
// accepts a new folder name, the text-input dialog, the wait cursor and the
// error dialog.
#include <QPointer>
#include <QWidget>

#include "forms/services.h"

namespace pp::gui {

// The window dialogs are centred on (the host's main window).
void setDialogParent(QWidget* parent);
QWidget* dialogParent();

class QtMessageDialog : public MessageDialog {
 public:
  ModalResult show(const std::string& text, DialogType type, DialogButtons buttons, int helpContext) override;
};

class QtColorPicker : public ColorPicker {
 public:
  bool pick(Color initial, Color& chosen) override;
};

class QtFileSaver : public FileSaver {
 public:
  bool save(const std::string& caption, const std::string& filter, std::string& fileName) override;
};

class QtDirectoryPicker : public DirectoryPicker {
 public:
  bool select(const std::string& caption, std::string& directory, bool allowNew) override;
};

class QtTextInput : public TextInput {
 public:
  bool ask(const std::string& title, const std::string& prompt, std::string& value) override;
};

class QtCursorDisplay : public CursorDisplay {
 public:
  void setCursor(Cursor c) override;

 private:
  bool overridden_ = false;
};

class QtErrorDisplay : public ErrorDisplay {
 public:
  void showError(const std::string& text) override;
};

// The caption of a dialog button in Portuguese ("Sim", "Não", "Cancelar").
const char* buttonCaption(DialogButton b);

// Installs the Qt dialogs, cursor, busy indicator, error display and search
// windows in the model's service registry.
void installQtServices(QWidget* parent);

}  // namespace pp::gui
