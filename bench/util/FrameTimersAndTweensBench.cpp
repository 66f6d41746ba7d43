// The per-frame cost of the kit's frame timers and tweens against plain loops doing the same arithmetic.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/CompareWithBaseline.h"
#include "util/easing/Easings.h"
#include "util/timers/Timer.h"
#include "util/timers/TimerRegistry.h"
#include "util/tweens/Tween.h"
#include "util/tweens/TweenRegistry.h"

namespace {

// A reported time covers one pass over 1000 objects, so 5000 ns means about 5 ns for one timer or
// tween.
constexpr std::size_t kLiveCount = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Gives both sides the same small work when a timer fires, so the ratio reflects how the call is
// reached and not what it does.
struct CallCounter {
    long calls = 0;
    void Tick() { ++calls; }
};

// The timer's own arithmetic, with none of its bookkeeping.
struct PlainTimer {
    float interval = 0.5f;
    // Counts the intervals already completed; `elapsed` is never reset, so this count is what
    // turns the total time into the position within the current interval.
    unsigned calls = 0;
    float elapsed = 0.0f;
    float cycle = 0.0f;
};

void BM_FrameTimers(benchmark::State& state) {
    const auto owner = std::make_shared<int>(0);
    // Sized once and never grown: the timers bind the addresses of these elements, and a
    // reallocation would leave them pointing at freed memory.
    std::vector<CallCounter> counters(kLiveCount);
    Railwick::TimerRegistry registry;
    for (CallCounter& counter : counters) {
        registry.Add(owner, Railwick::Timer{0.5f, Railwick::Timer::INFINITE,
                                            engine::Action<>::Bind(&counter, &CallCounter::Tick)});
    }
    std::vector<PlainTimer> plain(kLiveCount);
    std::vector<CallCounter> plainCounters(kLiveCount);

    bench::CompareWithBaseline(
        state, [&] { registry.Step(kFrame); },
        [&] {
            for (std::size_t i = 0; i < plain.size(); ++i) {
                PlainTimer& timer = plain[i];
                timer.elapsed += kFrame;
                // With an interval of 0.5, elapsed 0.75 and one call made, the cycle is 0.75 - 0.5
                // * 1 = 0.25, so nothing fires yet.
                timer.cycle = timer.elapsed - timer.interval * static_cast<float>(timer.calls);
                // The comparison is strict and made once a frame: a cycle of exactly 0.5 waits for
                // the next frame, and one frame fires a timer at most once.
                if (timer.cycle > timer.interval) {
                    timer.cycle -= timer.interval;
                    ++timer.calls;
                    plainCounters[i].Tick();
                }
            }
            // Makes the results count as used; otherwise the compiler could drop the loop and the
            // baseline would cost nothing.
            benchmark::DoNotOptimize(plain.data());
        });
    benchmark::DoNotOptimize(counters.data());
}
// Manual time is required because the helper reports the measured part through SetIterationTime;
// without it the baseline's time would be counted too.
BENCHMARK(BM_FrameTimers)->UseManualTime();

struct ValueSink {
    double sum = 0.0;
    void Take(Tessel_Framework::Tween& tween) { sum += tween.Value(); }
};

// The tween's own arithmetic: clamp the time, ease the progress, report the value.
struct PlainTween {
    float start = 0.0f;
    float end = 1.0f;
    // One million seconds at 1/60 of a second a pass is about 60 million passes, which keeps the
    // tweens far from their end.
    float duration = 1e6f;
    float time = 0.0f;
    float progress = 0.0f;
    float value = 0.0f;
};

void BM_RunningTweens(benchmark::State& state) {
    using Tessel_Framework::Easings;
    using Tessel_Framework::Tween;
    // The tweens and the plain loop use the same easing function, so its own cost falls on both
    // sides.
    const auto linear = Easings::Functions().at(Easings::All::Linear);
    ValueSink sink;
    Tessel_Framework::TweenRegistry registry;
    for (std::size_t i = 0; i < kLiveCount; ++i) {
        registry.Add(std::make_shared<Tween>(Tween::Config{"tween" + std::to_string(i), 0.0f, 1.0f, 1e6f},
                                             linear, Tween::Callback::Bind(&sink, &ValueSink::Take),
                                             nullptr));
    }
    std::vector<PlainTween> plain(kLiveCount);
    double plainSum = 0.0;

    bench::CompareWithBaseline(
        state, [&] { registry.Pass(kFrame, kFrame); },
        [&] {
            for (PlainTween& tween : plain) {
                tween.time = std::min(std::max(tween.time + kFrame, 0.0f), tween.duration);
                tween.progress = tween.time / tween.duration;
                // For example, a quarter of the duration gives progress 0.25, and linear easing
                // from 0 to 1 then gives the value 0.25.
                tween.value = tween.start + (tween.end - tween.start) * linear(tween.progress);
                plainSum += tween.value;
            }
            benchmark::DoNotOptimize(plainSum);
        });
    benchmark::DoNotOptimize(sink.sum);
}
BENCHMARK(BM_RunningTweens)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
