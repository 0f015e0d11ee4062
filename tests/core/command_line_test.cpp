// The programs' command lines: what the help lists, which source of a
// setting wins (command line over file over environment), and how mistakes
// are told.
#include "core/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/version.h"

namespace pp {
namespace {

// The port starts at the default that lineFor announces in the help, so a case without any source
// would still see 8211.
struct Settings {
  std::string port = "8211", name;
  bool quiet = false;
  std::vector<std::string> files;
};

// The setters hold a reference to `s`, so it must outlive the returned CommandLine. An option with
// an empty value name, such as quiet, is a switch and takes no value. The setter of config does
// nothing because acceptSettingsFile makes that option name the file to read.
CommandLine lineFor(Settings& s) {
  CommandLine line({"prog", "[opções] ARQUIVO", "Um programa.\n"},
                   {
                       {"port", "N", "porta", "8211", "PROG_PORT", [&s](const std::string& v) { s.port = v; }},
                       {"name", "TEXTO", "nome", "", "", [&s](const std::string& v) { s.name = v; }},
                       {"quiet", "", "sem mensagens", "", "", [&s](const std::string&) { s.quiet = true; }},
                       {"config", "ARQUIVO", "configuração", "", "", [](const std::string&) {}},
                   });
  line.acceptSettingsFile("config");
  line.acceptPositional([&s](const std::string& v) { s.files.push_back(v); });
  return line;
}

TEST(CommandLine, HelpListsEveryOptionWithItsDefaultAndEnvironment) {
  Settings s;
  const std::string help = lineFor(s).help();
  EXPECT_NE(help.find("uso: prog [opções] ARQUIVO"), std::string::npos) << help;
  EXPECT_NE(help.find("--port N"), std::string::npos) << help;
  EXPECT_NE(help.find("(padrão: 8211) [ambiente: PROG_PORT]"), std::string::npos) << help;
  // help and version are not declared in lineFor; CommandLine adds them itself.
  for (const char* o : {"--name TEXTO", "--quiet ", "--config ARQUIVO", "--help", "--version"})
    EXPECT_NE(help.find(o), std::string::npos) << o;
  EXPECT_EQ(lineFor(s).version(), std::string("prog ") + productVersion() + "\n");
}

TEST(CommandLine, TheCommandLineWinsOverTheFileAndTheFileOverTheEnvironment) {
  // The process id keeps test runs in parallel from sharing a file.
  const std::string file =
      (std::filesystem::temp_directory_path() / ("cl-" + std::to_string(getpid()) + ".conf")).string();
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // read. It covers a comment, a blank line, spaces around the equals sign, a value with a space
  // inside, and a switch turned on by a word.
  std::ofstream(file) << "# comentário\n\n  port = 9000 \nname=do arquivo\nquiet = sim\n";
  // Stays set for all the cases, so the file and the command line have something to win over.
  setenv("PROG_PORT", "7000", 1);
  const struct {
    std::vector<std::string> args;
    std::string port, name;
    bool quiet;
  } cases[] = {
      {{}, "7000", "", false},
      {{"--config", file}, "9000", "do arquivo", true},
      {{"--port=9100", "--config", file}, "9100", "do arquivo", true},
      {{"a.txt", "--config", file, "--name", "da linha", "b.txt"}, "9000", "da linha", true},
  };
  // The source decides, not the order: in the third case --port=9100 stands before --config, and
  // the file's 9000 still does not replace it.
  for (const auto& c : cases) {
    Settings s;
    // No value means the program should go on; otherwise read returns an exit code, as the test of
    // mistakes shows.
    EXPECT_EQ(lineFor(s).read(c.args), std::nullopt);
    EXPECT_EQ(s.port, c.port);
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.quiet, c.quiet);
  }
  Settings s;
  // quiet takes no value, so the y after it is a positional argument.
  lineFor(s).apply({"x", "--quiet", "y"});
  EXPECT_EQ(s.files, (std::vector<std::string>{"x", "y"}));
  unsetenv("PROG_PORT");
  std::filesystem::remove(file);
}

TEST(CommandLine, AMistakeNamesItselfAndPointsToHelp) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("cl-bad-" + std::to_string(getpid()) + ".conf")).string();
  std::ofstream(file) << "port = 1\nporta = 2\n";
  const struct {
    std::vector<std::string> args;
    std::string text;
  } cases[] = {
      {{"--porta", "1"}, "opção desconhecida: --porta"},
      {{"--name"}, "--name precisa de um valor"},
      {{"--quiet=sim"}, "--quiet não leva valor"},
      {{"--config", file}, file + ":2: configuração desconhecida: porta"},
      {{"--config", "/nao/existe.conf"}, "não foi possível ler /nao/existe.conf"},
  };
  for (const auto& c : cases) {
    Settings s;
    // Kept in a variable because the catch needs the same object to word the mistake.
    const CommandLine line = lineFor(s);
    try {
      line.apply(c.args);
      ADD_FAILURE() << c.text;
    } catch (const UsageError& e) {
      EXPECT_EQ(line.mistake(e.what()), "prog: " + c.text + "\n(veja prog --help)\n");
    }
  }
  Settings s;
  testing::internal::CaptureStderr();
  // read catches the mistake itself, prints it to standard error and returns 2.
  EXPECT_EQ(lineFor(s).read({"--porta"}), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("--porta"), std::string::npos);
  testing::internal::CaptureStdout();
  // A request for help wins even after an unknown option: the result is 0 and the text goes to
  // standard output.
  EXPECT_EQ(lineFor(s).read({"--porta", "--help"}), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("uso: prog"), std::string::npos);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace pp
