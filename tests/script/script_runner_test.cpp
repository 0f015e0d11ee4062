// The scenario runner reports each failed expectation with its line and
// passes only when all hold.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/errors.h"
#include "script_parser.h"
#include "script_runner.h"

namespace {

std::vector<pp::script::Failure> runFile(const std::string& name) {
  const std::string path = std::string(PLAPARAM_SCRIPT_DIR) + "/" + name;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  pp::script::ScriptRunner runner({});
  return runner.run(pp::script::parseScript(text.str(), path), path);
}

TEST(ScriptRunner, PassingScriptHasNoFailures) {
  const auto failures = runFile("passing.pps");
  for (const auto& f : failures) ADD_FAILURE() << "line " << f.line << ": " << f.text;
  EXPECT_TRUE(failures.empty());
}

TEST(ScriptRunner, FailingScriptReportsEachFailedLine) {
  const auto failures = runFile("failing.pps");
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].line, 6);
  EXPECT_NE(failures[0].text.find("9999"), std::string::npos);
  EXPECT_EQ(failures[1].line, 8);
  EXPECT_NE(failures[1].text.find("nenhum erro mostrado"), std::string::npos);
}

// The program prints each failed expectation with its file and line and
// exits with 1.
TEST(ScriptRunner, ProgramPrintsEachFailedLineAndFails) {
  const std::string path = std::string(PLAPARAM_SCRIPT_DIR) + "/failing.pps";
  FILE* out = popen((std::string(PLAPARAM_SCRIPT_EXE) + " " + path).c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string printed;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, out)) printed += buffer;
  const int status = pclose(out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_NE(printed.find(path + ":6: medCdFilial.Text: esperado \"9999\", obtido \"0001\"\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find(path + ":8: esperado o erro"), std::string::npos) << printed;
  EXPECT_EQ(printed.find(":7:"), std::string::npos) << printed;
}

// The examples the language's documentation presents as passing (its
// ```pps blocks) pass, run by the program as a reader would run them (it
// loads the screen module the way the host does).
TEST(ScriptRunner, DocumentedExamplesPass) {
  std::ifstream in(std::string(PLAPARAM_DOCS_DIR) + "/scenarios.md");
  std::stringstream doc;
  doc << in.rdbuf();
  const std::string text = doc.str();
  const auto file = std::filesystem::temp_directory_path() / ("scenarios-example-" + std::to_string(getpid()) + ".pps");
  int examples = 0;
  for (std::size_t at = text.find("```pps\n"); at != std::string::npos; at = text.find("```pps\n", at)) {
    at += 7;
    const std::size_t end = text.find("```", at);
    ASSERT_NE(end, std::string::npos);
    std::ofstream(file) << text.substr(at, end - at);
    ++examples;
    const std::string command = std::string(PLAPARAM_SCRIPT_EXE) + " " + file.string() + " >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << "example " << examples << " of docs/scenarios.md fails";
    at = end + 3;
  }
  std::filesystem::remove(file);
  EXPECT_GE(examples, 2);
}

TEST(ScriptParser, MalformedLinesNameTheirLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"open demo\nfly away\n", "t.pps:2:"},
      {"type edt \"sem fim\n", "t.pps:1:"},
      {"# ok\n\nclick\n", "t.pps:3:"},
      {"open demo\nrefused expect no error\n", "t.pps:2:"},
  };
  for (const auto& [text, where] : cases) {
    try {
      pp::script::parseScript(text, "t.pps");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const pp::Error& e) {
      EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << e.what();
    }
  }
}

TEST(ScriptParser, QuotedTextsKeepBlanksAndEscapes) {
  const auto steps = pp::script::parseScript("type memObs \"linha 1\\nlinha \\\"2\\\"\"  # comentário\n", "t");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].args[1], "linha 1\nlinha \"2\"");
  EXPECT_TRUE(steps[0].quoted[1]);
}

}  // namespace
