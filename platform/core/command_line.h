#pragma once
// The command line of the product's programs, from one table of options:
// its help (every option with its default and the environment variable that
// stands for it), --help and --version, the environment, an optional file of
// settings, and the mistakes, each naming its option and pointing to --help.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"

namespace pp {

// A mistake in the options: the program says it and ends with status 2.
class UsageError : public Error {
 public:
  using Error::Error;
};

struct CommandOption {
  std::string name;   // without the leading "--"
  std::string value;  // what it takes ("ARQUIVO"); empty: a switch
  std::string help;
  std::string fallback;  // the default the help shows; empty: none
  std::string env;       // the environment variable that stands for it; empty: none
  // Takes the value (empty for a switch); throws UsageError when it is not valid.
  std::function<void(const std::string&)> apply;
};

struct CommandLineText {
  std::string program;   // "plaparam-server"
  std::string synopsis;  // "--db ARQUIVO|CONEXAO [opções]"
  std::string about;     // one or more lines that follow the synopsis in the help
};

class CommandLine {
 public:
  CommandLine(CommandLineText text, std::vector<CommandOption> options);

  // Words that are not options (a script's file) go to `positional`; without
  // it they are mistakes.
  void acceptPositional(std::function<void(const std::string&)> positional) { positional_ = std::move(positional); }
  // The option that names a file of settings ("name = value" lines, the names
  // of the options), read after the environment and before the command line,
  // so that the command line wins.
  void acceptSettingsFile(std::string optionName) { settingsFile_ = std::move(optionName); }

  // Applies the environment, the settings file and `args` (without the
  // program's name), in that order. Answers the status to end with when the
  // program should not go on: 0 after --help or --version (printed to
  // standard output), 2 after a mistake (printed to standard error).
  std::optional<int> read(const std::vector<std::string>& args) const;
  // The same without --help and --version, for a caller that reports
  // mistakes itself: throws UsageError.
  void apply(const std::vector<std::string>& args) const;
  // Whether `args` hold --help (or -h), or --version.
  static bool asksForHelp(const std::vector<std::string>& args);
  static bool asksForVersion(const std::vector<std::string>& args);

  std::string version() const;  // "plaparam-server 0.1\n"

  std::string help() const;
  // "plaparam-server: TEXT\n(veja plaparam-server --help)\n"
  std::string mistake(const std::string& text) const;

 private:
  struct Given {
    const CommandOption* option;
    std::string value;
  };
  const CommandOption* find(const std::string& name) const;
  std::vector<Given> fromArgs(const std::vector<std::string>& args) const;
  std::vector<Given> fromFile(const std::string& path) const;

  CommandLineText text_;
  std::vector<CommandOption> options_;
  std::function<void(const std::string&)> positional_;
  std::string settingsFile_;
};

// The whole of argv after the program's name.
std::vector<std::string> argsOf(int argc, char** argv);

}  // namespace pp
