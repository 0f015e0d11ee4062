#pragma once
// The command line of plaparam-host: the session the host application runs
// (server, operator, branch, host module, language, database) and the
// offscreen screenshot mode.
#include <optional>
#include <string>
#include <vector>

#include "host/context.h"

namespace pp::gui {

struct HostOptions {
  std::string serverHost = "127.0.0.1";
  int serverPort = 8211;
  std::string token;
  std::string operador = "ADMIN";
  std::string branch = "0004";  // empty: no branch is being processed
  int module = 43;
  bool branchLocked = false;
  std::string language = "PT";
  std::string database;  // the suite database for the host's queries; empty: the demo database, if any
  std::string library;   // the module's shared library; empty: the usual places

  // Scenario mode: run this scenario's steps on the screen and quit.
  std::string script;

  // Screenshot mode: render offscreen into this PNG and quit.
  std::string screenshot;
  std::string form = "PLA01900";  // PLA01900 or PLA01901
  std::string page;               // caption or component name of a page
  std::string tab;                // caption or component name of a tab
};

struct ParsedOptions {
  HostOptions options;
  bool help = false;
  bool version = false;
};

// Parses argv (without the program name). Throws pp::UsageError with a text
// that names the bad option.
ParsedOptions parseHostOptions(const std::vector<std::string>& args);

std::string hostUsage();
std::string hostVersion();
// The text of a mistake in the options, pointing to --help.
std::string hostMistake(const std::string& text);

// The session of the options (without the database, which the host opens):
// the token from PLAPARAM_TOKEN when the command line gives none, which
// keeps it out of the process list.
host::HostContext sessionContext(const HostOptions& o);

}  // namespace pp::gui
