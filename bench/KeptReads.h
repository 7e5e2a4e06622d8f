#pragma once

#include <benchmark/benchmark.h>

// Times reads whose result the game keeps: dropping what was read is left out of the time.
template <typename Read>
void TimeKeptReads(benchmark::State& state, Read read) {
    for (auto _ : state) {
        auto result = read();
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        result.reset();
        state.ResumeTiming();
    }
}
