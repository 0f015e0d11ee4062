// The main of the server rules' benchmarks: the rules are installed, as the
// server program installs them, before any benchmark makes a server.
#include <benchmark/benchmark.h>

#include "server/rules/rules.h"

int main(int argc, char** argv) {
  pp::server::rules::install();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
