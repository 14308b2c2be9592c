// A whole street run on the street map with its traffic: the player's car (finger held down, on the street
// layer) from the start to the finish through the scheduled traffic cars, headless at 45 frames a
// second and the race step of 0.018 s: simulated seconds per wall second, traffic spawned and hits taken,
// peak memory and allocations per frame.
#include <benchmark/benchmark.h>

#include "bench/support/StreetRun.h"

BENCHMARK(race_bench::BM_StreetRunWithTraffic)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
