/*
 * Reads a program's options from the environment, a settings file and the command line, and writes
 * its help, version and usage errors. read is the whole path: it answers help and version first,
 * then lets apply collect the words and call each option's apply function. fromArgs and fromFile
 * only turn their source into a list of Given, so a source is checked to its end before its values
 * are applied. A Given points into options_, so it must not outlive the CommandLine.
 */
#include "command_line.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/version.h"

namespace pp {
namespace {

std::string trimmed(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool asksFor(const std::vector<std::string>& args, const char* longName, const char* shortName) {
  for (const std::string& a : args) {
    // Words after a bare "--" are not looked at.
    if (a == "--") return false;
    if (a == longName || (shortName && a == shortName)) return true;
  }
  return false;
}

}  // namespace

// Leaves out the program name; min keeps the range valid when argc is 0.
std::vector<std::string> argsOf(int argc, char** argv) { return {argv + std::min(argc, 1), argv + argc}; }

CommandLine::CommandLine(CommandLineText text, std::vector<CommandOption> options)
    : text_(std::move(text)), options_(std::move(options)) {}

const CommandOption* CommandLine::find(const std::string& name) const {
  for (const CommandOption& o : options_)
    if (o.name == name) return &o;
  return nullptr;
}

std::string CommandLine::help() const {
  std::ostringstream out;
  out << "uso: " << text_.program << " " << text_.synopsis << "\n" << text_.about << "\nopções:\n";
  auto line = [&](const std::string& left, const std::string& help) {
    out << "  " << left;
    // The help text starts in the same column either way. "--help" has 6 characters and gets 28
    // spaces; a left part of 34 or more pushes the help to a line of its own.
    if (left.size() < 34)
      out << std::string(34 - left.size(), ' ');
    else
      out << "\n  " << std::string(34, ' ');
    out << help << "\n";
  };
  for (const CommandOption& o : options_) {
    std::string more;
    if (!o.fallback.empty()) more += " (padrão: " + o.fallback + ")";
    if (!o.env.empty()) more += " [ambiente: " + o.env + "]";
    line("--" + o.name + (o.value.empty() ? "" : " " + o.value), o.help + more);
  }
  line("--help", "mostra esta ajuda e sai");
  line("--version", "mostra a versão e sai");
  if (!settingsFile_.empty())
    out << "\nO arquivo de --" << settingsFile_
        << " tem uma configuração por linha, \"nome = valor\", com os nomes das opções sem \"--\"\n"
           "(linhas vazias e as que começam com # são ignoradas). A linha de comando vale sobre o\n"
           "arquivo, e o arquivo sobre o ambiente.\n";
  return out.str();
}

std::string CommandLine::mistake(const std::string& text) const {
  return text_.program + ": " + text + "\n(veja " + text_.program + " --help)\n";
}

std::vector<CommandLine::Given> CommandLine::fromArgs(const std::vector<std::string>& args) const {
  std::vector<Given> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string word = args[i];
    if (word.rfind("--", 0) != 0 || word == "--") {
      // A bare "--" is refused even when positional arguments are accepted. A word with a single
      // dash counts as positional.
      if (!positional_ || word == "--") throw UsageError("argumento inesperado: " + word);
      given.push_back({nullptr, word});
      continue;
    }
    std::optional<std::string> inlineValue;
    // Only the first "=" separates, so --nome=a=b gives the value "a=b", and --nome= gives an
    // empty value, which is not the same as none.
    if (const std::size_t eq = word.find('='); eq != std::string::npos) {
      inlineValue = word.substr(eq + 1);
      word.erase(eq);
    }
    const CommandOption* o = find(word.substr(2));
    if (!o) throw UsageError("opção desconhecida: " + word);
    if (o->value.empty()) {
      if (inlineValue) throw UsageError(word + " não leva valor");
      given.push_back({o, {}});
    } else if (inlineValue) {
      given.push_back({o, *inlineValue});
    } else {
      if (i + 1 >= args.size()) throw UsageError(word + " precisa de um valor");
      // The next word is taken as the value whatever it looks like, even when it begins with "--",
      // and the increment keeps the loop from reading it again.
      given.push_back({o, args[++i]});
    }
  }
  return given;
}

std::vector<CommandLine::Given> CommandLine::fromFile(const std::string& path) const {
  std::ifstream in(path);
  if (!in) throw UsageError("não foi possível ler " + path);
  std::vector<Given> given;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = trimmed(line);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t eq = line.find('=');
    const std::string where = path + ":" + std::to_string(number);
    // Without a "=" eq is npos, and substr then takes the whole line as the name.
    const std::string name = trimmed(line.substr(0, eq));
    const CommandOption* o = find(name);
    // The option that names the settings file is refused inside it, so files cannot include one
    // another.
    if (!o || name == settingsFile_) throw UsageError(where + ": configuração desconhecida: " + name);
    if (o->value.empty()) {
      // A switch is on with "nome" or "nome = sim|true|1".
      const std::string v = eq == std::string::npos ? "sim" : trimmed(line.substr(eq + 1));
      if (v != "sim" && v != "true" && v != "1" && v != "não" && v != "false" && v != "0")
        throw UsageError(where + ": " + name + " espera sim ou não");
      if (v == "sim" || v == "true" || v == "1") given.push_back({o, {}});
      continue;
    }
    if (eq == std::string::npos) throw UsageError(where + ": " + name + " precisa de um valor (nome = valor)");
    given.push_back({o, trimmed(line.substr(eq + 1))});
  }
  return given;
}

bool CommandLine::asksForHelp(const std::vector<std::string>& args) { return asksFor(args, "--help", "-h"); }
bool CommandLine::asksForVersion(const std::vector<std::string>& args) { return asksFor(args, "--version", nullptr); }

std::string CommandLine::version() const { return text_.program + " " + productVersion() + "\n"; }

// Precedence comes from the order of the calls: an option set in all three places is applied three
// times, from the environment, then the file, then the command line, and the last call counts. The
// words are parsed before anything is applied, so a mistake in them leaves every option untouched.
void CommandLine::apply(const std::vector<std::string>& args) const {
  const std::vector<Given> words = fromArgs(args);
  for (const CommandOption& o : options_)
    if (!o.env.empty())
      if (const char* v = std::getenv(o.env.c_str())) o.apply(v);
  // The settings file needs a pass of its own: its values must be in place before the other words
  // are applied, wherever its option stands among them.
  for (const Given& g : words)
    if (g.option && g.option->name == settingsFile_)
      for (const Given& s : fromFile(g.value)) s.option->apply(s.value);
  for (const Given& g : words) {
    if (!g.option)
      positional_(g.value);
    else if (g.option->name != settingsFile_)
      g.option->apply(g.value);
  }
}

// Returns the exit code when the program should end, 0 after help or version and 2 after a usage
// error, or nothing when the options are applied and it should go on. Help and version are looked
// for before parsing, so they work even beside mistaken words. Exceptions other than UsageError
// pass through to the caller.
std::optional<int> CommandLine::read(const std::vector<std::string>& args) const {
  if (asksForHelp(args)) {
    std::cout << help();
    return 0;
  }
  if (asksForVersion(args)) {
    std::cout << version();
    return 0;
  }
  try {
    apply(args);
  } catch (const UsageError& e) {
    std::cerr << mistake(e.what());
    return 2;
  }
  return std::nullopt;
}

}  // namespace pp
