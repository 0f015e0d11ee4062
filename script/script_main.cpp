// plaparam-script: runs a scenario against the headless screen and the
// in-process server, with no display. Exit status 0 only when every
// expectation held.
#include <cstdio>

#include "core/command_line.h"
#include "core/errors.h"
#include "script_parser.h"
#include "script_runner.h"

// Status 2 means the script never ran: no path was given, or it could not be read or parsed. A
// status the command-line reader hands back ends the program at once; after a run the status comes
// from reportRun.
int main(int argc, char** argv) {
  std::string scriptPath;
  pp::script::RunnerOptions options;
  pp::CommandLine line({"plaparam-script", "ROTEIRO [opções]",
                        "Executa o roteiro sobre a tela sem janela e o servidor no mesmo processo, numa cópia nova do\n"
                        "banco; termina com 0 só quando tudo o que o roteiro espera conferiu.\n"},
                       {
                           {"fixture", "BANCO.sqlite", "banco copiado para a execução", "dados de demonstração", "",
                            [&](const std::string& v) { options.fixture = v; }},
                           {"module", "BIBLIOTECA.so", "biblioteca do módulo de telas", "a do build", "",
                            [&](const std::string& v) { options.module = v; }},
                       });
  line.acceptPositional([&](const std::string& v) {
    // A path already stored means this is a second positional word, which is refused instead of
    // replacing the first.
    if (!scriptPath.empty()) throw pp::UsageError("argumento inesperado: " + v);
    scriptPath = v;
  });
  if (const auto status = line.read(pp::argsOf(argc, argv))) return *status;
  if (scriptPath.empty()) {
    std::fputs(line.mistake("informe o roteiro").c_str(), stderr);
    return 2;
  }
  std::vector<pp::script::Step> steps;
  try {
    steps = pp::script::readScript(scriptPath);
  } catch (const pp::Error& e) {
    std::fprintf(stderr, "plaparam-script: %s\n", e.what());
    return 2;
  }
  // Declared outside the block so that the runner is destroyed, with its screen, server and
  // temporary folder, before the result is reported.
  std::vector<pp::script::Failure> failures;
  {
    pp::script::ScriptRunner runner(options);
    runner.log = [](const std::string& text) { std::printf("%s\n", text.c_str()); };
    failures = runner.run(steps, scriptPath);
  }
  for (const auto& f : failures)
    if (f.line == 0) std::printf("%s: %s\n", scriptPath.c_str(), f.text.c_str());
  return pp::script::reportRun(scriptPath, steps.size(), failures);
}
