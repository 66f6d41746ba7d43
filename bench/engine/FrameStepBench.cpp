// One engine frame with 1,000 components that each do a trivial Update and 100 routines waiting on a
// timer, against a plain loop making the same 1,000 virtual calls. The aim is within 2x of the loop.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/CompareWithBaseline.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/Waits.h"

namespace {

constexpr int kComponents = 1000;
constexpr int kRoutines = 100;
constexpr double kFrame = 1.0 / 60.0;

class Counter final : public engine::Behaviour {
public:
    long ticks = 0;

protected:
    void Update() override { ++ticks; }
};

class Waiter final : public engine::Behaviour {
protected:
    void Start() override { StartRoutine(WaitLong()); }

private:
    static engine::Routine WaitLong() { co_await engine::WaitForSeconds{1e9}; }
};

// The same work without the engine: a virtual call per object.
class PlainUpdatable {
public:
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;
};

class PlainCounter : public PlainUpdatable {
public:
    long ticks = 0;
    // Kept out of line: the compiler would otherwise guess the one override, inline it and measure
    // no call at all, where the engine makes a real one.
    [[gnu::noinline]] void Update() override { ++ticks; }
};

void BM_FrameStep(benchmark::State& state) {
    engine::EngineOptions options;
    options.preferences = std::make_shared<engine::MemoryPreferenceStore>();
    engine::Engine engine(std::move(options));
    for (int i = 0; i < kComponents; ++i) {
        engine::GameObject::Create("Counter").AddComponent<Counter>();
    }
    for (int i = 0; i < kRoutines; ++i) {
        engine::GameObject::Create("Waiter").AddComponent<Waiter>();
    }
    engine.Step(kFrame);  // the Starts, so every frame measured is a steady one

    std::vector<std::unique_ptr<PlainUpdatable>> plain;
    for (int i = 0; i < kComponents; ++i) {
        plain.push_back(std::make_unique<PlainCounter>());
    }

    bench::CompareWithBaseline(
        state, [&] { engine.Step(kFrame); },
        [&] {
            for (const auto& updatable : plain) {
                // Hidden from the optimiser, so the call stays a real virtual call as the engine's is.
                PlainUpdatable* target = updatable.get();
                benchmark::DoNotOptimize(target);
                target->Update();
            }
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_FrameStep)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
