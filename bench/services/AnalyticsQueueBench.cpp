// The analytics queue: 10,000 events sent before the analytics start, against building the same parameter
// texts into a plain vector; and the start's flush of those 10,000 to the kit, against a plain loop of the
// same kit calls.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchEngine.h"
#include "bench/support/CompareWithBaseline.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/kits/analytics/Analytics.h"
#include "platform/kits/analytics/AnalyticsKit.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/NumberFormat.h"
#include "services/analytics/AnalyticsEventQueue.h"
#include "services/analytics/FirebaseManager.h"

namespace {

using kits::AnalyticsParameter;

constexpr std::size_t kEvents = AnalyticsEventQueue::kMaxEvents;

// A kit that only counts, so the measure is ours, not a service's; its check is never answered, so the
// analytics stay unstarted until the benchmark starts them.
class CountingKit final : public kits::AnalyticsKit {
public:
    void CheckDependencies(std::function<void(kits::DependencyStatus)> /*answer*/) override {}
    void SetAnalyticsCollectionEnabled(bool /*enabled*/) override {}
    void SetSessionTimeoutDuration(sys::TimeSpan /*timeout*/) override {}
    void LogEvent(std::string_view /*name*/, std::span<const AnalyticsParameter> parameters) override {
        benchmark::DoNotOptimize(parameters.size());
        ++events;
    }
    void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) override {}
    void SetUserId(std::string_view /*userId*/) override {}

    std::size_t events = 0;
};

// A run of the app with the counting kit and the analytics manager, not yet started.
struct Run {
    Run() { kits::Analytics::UseKit(kit); }

    std::shared_ptr<CountingKit> kit = std::make_shared<CountingKit>();
    engine::Engine engine{RunOn(std::make_shared<engine::MemoryPreferenceStore>(), {})};
    FirebaseManager& manager = engine::GameObject::Create("FirebaseManager").AddComponent<FirebaseManager>();
};

const std::vector<AnalyticsParameter> kParameters{{"Price", "10"}};

void SendAll() {
    for (std::size_t i = 0; i < kEvents; ++i) {
        FirebaseManager::SendEvents("ItemBrought", kParameters);
    }
}

void BM_QueueBeforeTheStart(benchmark::State& state) {
    auto run = std::make_unique<Run>();
    std::vector<std::pair<std::string, std::vector<AnalyticsParameter>>> plain;
    plain.reserve(kEvents);
    bench::CompareWithBaseline(
        state, [] { SendAll(); },
        [&] {
            for (std::size_t i = 0; i < kEvents; ++i) {
                std::vector<AnalyticsParameter> parameters{{"timeStamp", sys::DateTime::Now().ToString("G")},
                                                           {"Level", sys::ToString(0)},
                                                           {"userID", std::string{}}};
                parameters.insert(parameters.end(), kParameters.begin(), kParameters.end());
                plain.emplace_back("ItemBrought", std::move(parameters));
            }
            benchmark::DoNotOptimize(plain.data());
        },
        [&] {
            plain.clear();
            run.reset();
            run = std::make_unique<Run>();
        });
}
BENCHMARK(BM_QueueBeforeTheStart)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FlushAtTheStart(benchmark::State& state) {
    Run run;
    SendAll();
    run.manager.InitializeAnalitics();
    std::vector<std::pair<std::string, std::vector<AnalyticsParameter>>> plain;
    for (std::size_t i = 0; i < kEvents; ++i) {
        plain.emplace_back("ItemBrought", kParameters);
    }
    bench::CompareWithBaseline(
        state, [] { FirebaseManager::sendPendingEvents(); },
        [&] {
            for (const auto& [name, parameters] : plain) {
                run.kit->LogEvent(name, parameters);
            }
        });
}
BENCHMARK(BM_FlushAtTheStart)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
