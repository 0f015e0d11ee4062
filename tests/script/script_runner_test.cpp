// The scenario runner reports each failed expectation with its line and
// passes only when all hold.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/errors.h"
#include "core/version.h"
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
  EXPECT_NE(printed.find(path + ":6: medCdFilial.Text: esperado \"9999\", obtido \"0001\"\n"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find(path + ":8: esperado o erro"), std::string::npos) << printed;
  EXPECT_EQ(printed.find(":7:"), std::string::npos) << printed;
}

// --help and --version answer on standard output with status 0; a mistake
// names itself on standard error, points to --help and answers 2.
TEST(ScriptRunner, ProgramExplainsItself) {
  const struct {
    std::string args;
    int status;
    std::string printed;
  } cases[] = {
      {"--help", 0, "--fixture BANCO.sqlite"},
      {"--version", 0, std::string("plaparam-script ") + pp::productVersion() + "\n"},
      {"--desconhecida 2>&1", 2,
       "plaparam-script: opção desconhecida: --desconhecida\n(veja plaparam-script --help)\n"},
      {"a.pps b.pps 2>&1", 2, "argumento inesperado: b.pps"},
      {"2>&1", 2, "informe o roteiro"},
  };
  for (const auto& c : cases) {
    FILE* out = popen((std::string(PLAPARAM_SCRIPT_EXE) + " " + c.args).c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string printed;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) printed += buffer;
    const int status = pclose(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << c.args << ": " << status;
    EXPECT_NE(printed.find(c.printed), std::string::npos) << c.args << ": " << printed;
  }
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

// The failure lines plaparam-script prints for a script, without the file
// name (the screen module loads into the program as into the host).
std::vector<std::string> programFailures(const std::string& text) {
  const auto file = std::filesystem::temp_directory_path() / ("erros-" + std::to_string(getpid()) + ".pps");
  std::ofstream(file) << text;
  FILE* out = popen((std::string(PLAPARAM_SCRIPT_EXE) + " " + file.string()).c_str(), "r");
  std::vector<std::string> lines;
  char buffer[512];
  while (out && std::fgets(buffer, sizeof buffer, out)) {
    std::string line = buffer;
    const std::size_t at = file.string().size() + 1;
    if (line.rfind(file.string() + ":", 0) != 0 || !std::isdigit(static_cast<unsigned char>(line[at]))) continue;
    lines.push_back(line.substr(at, line.size() - at - 1));
  }
  if (out) pclose(out);
  std::filesystem::remove(file);
  return lines;
}

// The examples the documentation presents as failing (```pps-fails) report
// exactly the failure lines of the ```failures block that follows each.
TEST(ScriptRunner, DocumentedFailingExamplesReportTheirFailures) {
  std::ifstream in(std::string(PLAPARAM_DOCS_DIR) + "/scenarios.md");
  std::stringstream doc;
  doc << in.rdbuf();
  const std::string text = doc.str();
  auto block = [&text](const std::string& fence, std::size_t from, std::size_t& end) {
    const std::size_t at = text.find("```" + fence + "\n", from);
    if (at == std::string::npos) return std::string();
    const std::size_t start = at + fence.size() + 4;
    end = text.find("```", start);
    return text.substr(start, end - start);
  };
  int examples = 0;
  std::size_t end = 0;
  for (std::string script = block("pps-fails", 0, end); !script.empty(); script = block("pps-fails", end, end)) {
    std::stringstream listed(block("failures", end, end));
    std::vector<std::string> expected;
    for (std::string line; std::getline(listed, line);) expected.push_back(line);
    ++examples;
    EXPECT_FALSE(expected.empty()) << "example " << examples << " lists no failures";
    EXPECT_EQ(programFailures(script), expected) << script;
  }
  EXPECT_GE(examples, 1);
}

// Every error the screen shows must be the one a step provoked: one left
// unchecked fails the line that showed it, also at the end of the script,
// and "expect error" checks the last one with any before it reported.
TEST(ScriptRunner, AnErrorNoStepCheckedFailsItsLine) {
  const std::string opening =
      "context branch=0004 module=43\nopen PLA01900\ntab pgcPadrao tshFilial\nreplace medCdFilial \"9999\"\n";
  const std::string unknown = "\"Filial 9999 não cadastrada.\"";
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"focus dbeCdNutriente1\nexpect medCdFilial.Focused = True\nexpect error " + unknown + "\n", {}},
      {"focus dbeCdNutriente1\nexpect medCdFilial.Focused = True\nfocus dbeCdNutriente1\nexpect error " + unknown +
           "\n",
       {"5: erro não esperado: " + unknown}},
      {"focus dbeCdNutriente1\nfocus dbeCdNutriente1\nexpect error " + unknown + "\n",
       {"5: erro não esperado: " + unknown}},
      {"focus dbeCdNutriente1\nexpect medCdFilial.Focused = True\n", {"5: erro não esperado: " + unknown}},
  };
  for (const auto& [steps, failures] : cases) EXPECT_EQ(programFailures(opening + steps), failures) << steps;
}

// A focus move a handler of the screen carries on is carried out: focusing
// the page control of page "Filial" sends the focus to the tab's message,
// and a tab clicked while the branch code has the focus loads the branch
// as the code is left, then changes the tab.
TEST(ScriptRunner, AFocusMoveTheScreenCarriesOnIsCarriedOut) {
  const std::string opening = "context branch=0004 module=43\nopen PLA01900\ntab pgcPadrao tshFilial\n";
  const std::vector<std::string> cases = {
      "focus dbeCdNutriente1\nmenu mnuMsgDiario\nfocus medCdFilial\nfocus pgcPlanejFili\n"
      "expect dbmCardaDia.Focused = True\n",
      "menu mnuElaboraCard\nreplace medCdFilial \"0006\"\ntab pgcPlanejFili tshDia\n"
      "expect cdsParamPlaneja.CDFILIAL = \"0006\"\nexpect pgcPlanejFili.ActivePage = tshDia\n",
  };
  for (const std::string& steps : cases)
    EXPECT_EQ(programFailures(opening + steps), std::vector<std::string>{}) << steps;
}

// Keys without a character on the grids answer the same in every run: a
// Delete the screen stops over a stored row's locked column is refused
// (Abort), the others are carried out.
TEST(ScriptRunner, KeysWithoutACharacterOnGridsAnswerAlikeInEveryRun) {
  std::string steps = "context branch=0004 module=43\nopen PLA01900\n";
  for (const char* tab : {"mnuCalNDPCAL dbgFatCalc", "mnuSafra dbgSinalizadores", "mnuAvaliacaoVet dbgAvaliacaoVet"}) {
    const std::string menu(tab, std::strchr(tab, ' ')), grid(std::strchr(tab, ' ') + 1);
    steps += "menu " + menu + "\ncell " + grid + " 0 1\n";
    for (const char* k : {"Delete", "Delete ctrl", "F2", "Delete", "Delete ctrl", "Escape"})
      steps += "key " + grid + " " + k + "\n";
  }
  steps += "menu mnuAvisos\ncell dbgMsgAviso 0 0\nrefused key dbgMsgAviso Delete\nkey dbgMsgAviso Escape\n";
  for (int run = 0; run < 3; ++run) EXPECT_EQ(programFailures(steps), std::vector<std::string>{}) << run;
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
