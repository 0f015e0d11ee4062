// plaparam-script: runs a scenario against the headless screen and the
// in-process server, with no display. Exit status 0 only when every
// expectation held.
#include <cstdio>

#include "core/errors.h"
#include "script_parser.h"
#include "script_runner.h"

namespace {

const char* usage =
    "Uso: plaparam-script ROTEIRO [--fixture BANCO.sqlite] [--module BIBLIOTECA.so]\n"
    "Executa o roteiro sobre uma cópia nova do banco (sem --fixture: dados de demonstração).\n";

}  // namespace

int main(int argc, char** argv) {
  std::string scriptPath;
  pp::script::RunnerOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--fixture" || arg == "--module") && i + 1 < argc) {
      (arg == "--fixture" ? options.fixture : options.module) = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(usage, stdout);
      return 0;
    } else if (scriptPath.empty() && arg.rfind("--", 0) != 0) {
      scriptPath = arg;
    } else {
      std::fprintf(stderr, "plaparam-script: argumento inválido: %s\n%s", arg.c_str(), usage);
      return 2;
    }
  }
  if (scriptPath.empty()) {
    std::fputs(usage, stderr);
    return 2;
  }
  std::vector<pp::script::Step> steps;
  try {
    steps = pp::script::readScript(scriptPath);
  } catch (const pp::Error& e) {
    std::fprintf(stderr, "plaparam-script: %s\n", e.what());
    return 2;
  }
  std::vector<pp::script::Failure> failures;
  {
    pp::script::ScriptRunner runner(options);
    runner.log = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    failures = runner.run(steps, scriptPath);
  }
  for (const auto& f : failures)
    if (f.line == 0) std::printf("%s: %s\n", scriptPath.c_str(), f.text.c_str());
  return pp::script::reportRun(scriptPath, steps.size(), failures);
}
