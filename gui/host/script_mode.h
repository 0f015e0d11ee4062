#pragma once
// plaparam-host --script: runs a scenario's steps on the screen as the host
// shows it (Qt view, real server over HTTP), with scripted dialogs and search
// windows, and prints each failure as FILE:LINE: expected, found.
namespace pp::gui {

class MainWindow;
class ModuleLoader;
struct HostOptions;

// Exit status: 0 when every expectation held, 1 when one failed, 2 when the
// script could not be read or parsed.
int runScript(MainWindow& window, ModuleLoader& module, const HostOptions& options);

}  // namespace pp::gui
