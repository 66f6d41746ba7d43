// The variable store's two hot paths against the plainest code doing the same work: writing the save of
// 5,000 written variables to the preference store, and reading a variable by GUID.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchEngine.h"
#include "bench/support/CompareWithBaseline.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/sys/Files.h"
#include "platform/sys/Guid.h"
#include "state/save/SaveManager.h"

namespace {

using Quillmoss::VoveVuzuruzad::SaveManager;

// Both benchmarks start from a store filled through SaveManager, and each takes its plain data
// from that store before measuring, so the two sides work on the same values. The first compares a
// whole save with building and dumping a JSON list by hand; the second compares keyed reads with
// lookups in a hash map.
constexpr std::size_t kVariables = 5000;
constexpr std::size_t kReadsPerIteration = 1000;

// A catalogue of kVariables integers in a scratch content folder, and a store that has written each of them.
class WrittenStore {
public:
    // The members are built before this body runs, so the engine already exists here. The
    // catalogue has to be on disk before the first SaveManager call below.
    WrittenStore() : root_(std::filesystem::temp_directory_path() / "railwick-bench-save") {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "SaveManager");
        nlohmann::json variables = nlohmann::json::array();
        for (std::size_t i = 0; i < kVariables; ++i) {
            ids_.push_back(sys::Guid::NewGuid());
            variables.push_back({{"id", ids_.back().ToString()},
                                 {"name", "Variable" + std::to_string(i)},
                                 {"type", "Int"},
                                 {"default", "0"}});
        }
        // The extra pair of braces makes "collections" an array holding one object; without it the
        // value would be the object itself.
        const nlohmann::json catalogue = {{"collections", {{{"name", "Bench"}, {"variables", variables}}}}};
        sys::Files::WriteAllText(root_ / "SaveManager" / "CollectionsNew.json", catalogue.dump());

        for (std::size_t i = 0; i < kVariables; ++i) {
            // Spreads the values over 0 to 99999: variable 1 gets 7919 and variable 13 gets 102947
            // % 100000 = 2947. Only variable 0 gets the default, 0.
            SaveManager::SetPersistentVariable<int>(ids_[i], static_cast<int>(i * 7919 % 100000));
        }
    }
    ~WrittenStore() { std::filesystem::remove_all(root_); }
    // A copy would delete the same folder a second time, perhaps while the other object still uses
    // it.
    WrittenStore(const WrittenStore&) = delete;
    WrittenStore& operator=(const WrittenStore&) = delete;

    [[nodiscard]] const std::vector<sys::Guid>& Ids() const noexcept { return ids_; }
    [[nodiscard]] engine::PreferenceStore& Store() const noexcept { return *store_; }

private:
    std::filesystem::path root_;
    std::shared_ptr<engine::PreferenceStore> store_ = std::make_shared<engine::MemoryPreferenceStore>();
    // Initialised from the two members above, so it must stay declared after them.
    engine::Engine engine_{RunOn(store_, root_)};
    std::vector<sys::Guid> ids_;
};

void BM_SaveOfWrittenVariables(benchmark::State& state) {
    const WrittenStore written;
    std::vector<std::pair<std::string, std::string>> pairs;
    // The texts are copied out here, so the baseline's time leaves out collecting them. Each entry
    // listed must have a value, as it is dereferenced unchecked.
    for (const auto& entry : SaveManager::SaveScritableFile().UserValuesCollection()) {
        pairs.emplace_back(*entry.value, entry.StringIdVariable());
    }

    bench::CompareWithBaseline(
        state, [] { SaveManager::Serialize(); },
        [&] {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& [value, id] : pairs) {
                list.push_back({{"value", value}, {"IdVariable", id}});
            }
            written.Store().SetString("PlainCollection", list.dump());
        });
    state.counters["save_bytes"] = static_cast<double>(SaveManager::CollectionPlayerPref().size());
}
BENCHMARK(BM_SaveOfWrittenVariables)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReadByGuid(benchmark::State& state) {
    const WrittenStore written;
    std::unordered_map<sys::Guid, int> plain;
    for (const sys::Guid& id : written.Ids()) {
        // Filled from the store itself, so both sides add up the same numbers.
        plain.emplace(id, SaveManager::GetPersistentVariable<int>(id, 0));
    }
    // A spread of GUIDs, so neither side reads one hot entry.
    std::vector<sys::Guid> order;
    for (std::size_t i = 0; i < kReadsPerIteration; ++i) {
        // 37 shares no factor with 5000, so the 1000 picks are all different: pick 135 is entry
        // 4995 and pick 136 wraps to 32.
        order.push_back(written.Ids()[i * 37 % kVariables]);
    }

    bench::CompareWithBaseline(
        state,
        [&] {
            long sum = 0;
            for (const sys::Guid& id : order) {
                sum += SaveManager::GetPersistentVariable<int>(id, 0);
            }
            benchmark::DoNotOptimize(sum);
        },
        [&] {
            long sum = 0;
            for (const sys::Guid& id : order) {
                // The lookup needs no check for a miss, since every GUID in the order comes from
                // the list that filled the map.
                sum += plain.find(id)->second;
            }
            benchmark::DoNotOptimize(sum);
        });
}
BENCHMARK(BM_ReadByGuid)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
