// One frame of the loaded main scene, as the app builds it, against the frame budget at 60 frames a second:
// the figure that tracks the game's frame as the game grows.
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/app/GameRun.h"
#include "bench/support/ScratchFolder.h"

namespace {

// The splash brings up the main scene within this; then frames run before the frame is measured, so that
// every Start has run and the scene has settled.
constexpr double kMainSceneWithinSeconds = 10.0;
constexpr int kSettlingFrames = 10;

// The counters scripts/bench reads: the frame's share of the budget, as a ratio and in percent.
void BM_MainSceneFrame(benchmark::State& state) {
    const bench::ScratchFolder data("railwick-bench-main-scene-frame");
    bench::GameRun run(data.Path());
    if (!run.StepUntilMainScene(kMainSceneWithinSeconds)) {
        state.SkipWithError("the main scene did not come up");
        return;
    }
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        run.Step();
    }
    using Clock = std::chrono::steady_clock;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        run.Step();
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    const double frameSeconds = seconds / static_cast<double>(state.iterations());
    state.counters["frame_ns"] = frameSeconds * 1e9;
    state.counters["ratio"] = frameSeconds / bench::kFrameSeconds;
    state.counters["budget_percent"] = frameSeconds / bench::kFrameSeconds * 100.0;
}
BENCHMARK(BM_MainSceneFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
