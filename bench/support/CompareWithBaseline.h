#pragma once

// Every benchmark here answers "how much does our code cost next to the plainest code doing the same
// work": both run in the same iteration, so machine noise hits them alike, and the ratio is reported.
#include <chrono>
#include <utility>

#include <benchmark/benchmark.h>

namespace bench {

// Runs `baseline` then `measured` once per iteration, then `untimed` (what the measured work leaves to
// undo, outside both times); the measured one is the iteration's time. Register the benchmark with
// ->UseManualTime().
template <class Measured, class Baseline, class Untimed>
void CompareWithBaseline(benchmark::State& state, Measured&& measured, Baseline&& baseline,
                         Untimed&& untimed) {
    using Clock = std::chrono::steady_clock;
    double measuredSeconds = 0.0;
    double baselineSeconds = 0.0;
    for (auto _ : state) {
        const auto baselineStart = Clock::now();
        baseline();
        const auto measuredStart = Clock::now();
        measured();
        const auto measuredEnd = Clock::now();
        const double elapsed = std::chrono::duration<double>(measuredEnd - measuredStart).count();
        baselineSeconds += std::chrono::duration<double>(measuredStart - baselineStart).count();
        measuredSeconds += elapsed;
        state.SetIterationTime(elapsed);
        untimed();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["baseline_ns"] = baselineSeconds / iterations * 1e9;
    state.counters["measured_ns"] = measuredSeconds / iterations * 1e9;
    state.counters["ratio"] = baselineSeconds > 0.0 ? measuredSeconds / baselineSeconds : 0.0;
}

template <class Measured, class Baseline>
void CompareWithBaseline(benchmark::State& state, Measured&& measured, Baseline&& baseline) {
    CompareWithBaseline(state, std::forward<Measured>(measured), std::forward<Baseline>(baseline), [] {});
}

}  // namespace bench
