// Google Benchmark's main with every component type registered, as the game has them.
#include <benchmark/benchmark.h>

#include "app/AllComponents.h"

int main(int argc, char** argv) {
  ail::RegisterAllComponents();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
