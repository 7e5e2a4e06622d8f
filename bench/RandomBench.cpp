/*
 * Times single Random::Range draws with bounds 0 and 4950 after fixed seeding.
 */
#include <benchmark/benchmark.h>

#include "engine/Random.h"

static void RandomIntegerRange(benchmark::State& state) {
    Random::Seed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Random::Range(0, 4950));
}
BENCHMARK(RandomIntegerRange);
