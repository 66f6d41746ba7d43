// Price queries over a store of 1,000 products, each slot with three price modifiers of its own (an hour
// window, a week-day window, and a year window with a variable condition), against a plain loop over the
// same numbers in plain structures. The date moves on by a second per iteration, as the game clock does.
//
// Both sides do the same work for each query: find the slot's product and its three modifiers, test each
// modifier's window against the date and, where the window holds, read the condition's variable by GUID
// (the store from the variable store, the plain loop from a plain hash map of GUID to value) and compare
// it, then price the product by the last modifier that holds. The plain loop takes the hour, week day and
// year of the date once per pass; the store keeps each window's answer until the date leaves the span it
// holds for.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchEngine.h"
#include "bench/support/CompareWithBaseline.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/Files.h"
#include "platform/sys/Guid.h"
#include "platform/sys/TimeSpan.h"
#include "state/catalogue/TradingManager.h"
#include "state/save/SaveManager.h"
#include "state/stores/NStoreObject.h"

namespace {

using Quillmoss::Inventory::NStoreObject;
using Quillmoss::VoveVuzuruzad::SaveManager;
using Quillmoss::VoveVuzuruzad::TradingManager;

constexpr int kProducts = 1000;
constexpr std::string_view kLevel = "5b0e6a51-0d8c-4a43-9d1e-2a7c3f4b9e10";
constexpr int kLevelValue = 5;

// The numbers of one product's three modifiers, shared by the authored store and the plain copy.
struct ModifierNumbers {
    int kind;  // 0 hour, 1 week day, 3 year
    int from;
    int to;
    bool additive;
    float amount;
    int minimumLevel;  // -1: no variable condition
};

std::array<ModifierNumbers, 3> NumbersOf(int product) {
    return {{{0, product % 24, (product + 5) % 24, false, 0.9F, -1},
             {1, product % 7, (product + 2) % 7, true, -5.0F, -1},
             {3, 2020, 2030, false, 0.5F, product % 10}}};
}

int CostOf(int product) {
    return 100 + product % 400;
}

nlohmann::json AuthoredModifier(const ModifierNumbers& numbers) {
    nlohmann::json variables = nlohmann::json::array();
    if (numbers.minimumLevel >= 0) {
        variables.push_back(
            {{"variable", kLevel}, {"operation", 3}, {"value", std::to_string(numbers.minimumLevel)}});
    }
    return {
        {"costAdditive", numbers.additive},
        {"costPriceMultiplier", numbers.additive ? 1.0F : numbers.amount},
        {"costAdditiveAmount", numbers.additive ? numbers.amount : 0.0F},
        {"timeLapse",
         {{"lapses", {{{"fromLapse", numbers.from}, {"toLapse", numbers.to}, {"lapseType", numbers.kind}}}}}},
        {"variable", {{"variables", variables}}}};
}

// The store, its catalogue and the Level variable in a scratch content folder, read by an engine of its own.
class BenchContent {
public:
    BenchContent() : root_(std::filesystem::temp_directory_path() / "railwick-bench-prices") {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "SaveManager");
        std::filesystem::create_directories(root_ / "Stores");
        const nlohmann::json catalogue = {
            {"collections",
             {{{"name", "Bench"},
               {"variables", {{{"id", kLevel}, {"name", "Level"}, {"type", "Int"}, {"default", "0"}}}}}}}};
        sys::Files::WriteAllText(root_ / "SaveManager" / "CollectionsNew.json", catalogue.dump());

        nlohmann::json products = nlohmann::json::array();
        nlohmann::json ids = nlohmann::json::array();
        nlohmann::json slots = nlohmann::json::array();
        for (int product = 0; product < kProducts; ++product) {
            products.push_back(
                {{"costAmmount", CostOf(product)}, {"inventory", 1}, {"inventoryId", product}});
            ids.push_back(product);
            nlohmann::json modifiers = nlohmann::json::array();
            for (const ModifierNumbers& numbers : NumbersOf(product)) {
                modifiers.push_back(AuthoredModifier(numbers));
            }
            slots.push_back({{"modifiers", modifiers}});
        }
        const nlohmann::json trading = {
            {"$type", "TradingObject"}, {"Products", products}, {"indexProducts", ids}};
        sys::Files::WriteAllText(root_ / "Stores" / "Trading.json", trading.dump());
        const nlohmann::json store = {
            {"storeName", "Bench"}, {"itemIds", ids}, {"modifiers", {{"arrayModifiers", slots}}}};
        sys::Files::WriteAllText(root_ / "Stores" / "Bench.json", store.dump());

        SaveManager::SetPersistentVariable<int>(kLevel, kLevelValue);
    }
    ~BenchContent() { std::filesystem::remove_all(root_); }
    BenchContent(const BenchContent&) = delete;
    BenchContent& operator=(const BenchContent&) = delete;

private:
    std::filesystem::path root_;
    std::shared_ptr<engine::PreferenceStore> preferences_ = std::make_shared<engine::MemoryPreferenceStore>();
    engine::Engine engine_{RunOn(preferences_, root_)};
};

// The plain side: the same numbers in flat structures and the same rules written out once.
struct PlainProduct {
    int cost;
    std::array<ModifierNumbers, 3> modifiers;
};

bool InCircle(int first, int last, int elements, int value) {
    if (value < first) {
        value += elements;
    }
    if (last < first) {
        last += elements;
    }
    return first <= value && value <= last;
}

using PlainVariables = std::unordered_map<sys::Guid, int>;

struct PlainDate {
    int hour;
    int weekDay;
    int year;
};

bool Holds(const ModifierNumbers& numbers, const PlainDate& date, const sys::Guid& level,
           const PlainVariables& variables) {
    const bool inWindow = numbers.kind == 0   ? InCircle(numbers.from, numbers.to, 24, date.hour)
                          : numbers.kind == 1 ? InCircle(numbers.from, numbers.to, 7, date.weekDay)
                                              : numbers.from <= date.year && date.year <= numbers.to;
    return inWindow && (numbers.minimumLevel < 0 || variables.find(level)->second >= numbers.minimumLevel);
}

int PlainPrice(const PlainProduct& product, const PlainDate& date, const sys::Guid& level,
               const PlainVariables& variables) {
    const ModifierNumbers* last = nullptr;
    for (const ModifierNumbers& numbers : product.modifiers) {
        if (Holds(numbers, date, level, variables)) {
            last = &numbers;
        }
    }
    if (last == nullptr) {
        return product.cost;
    }
    const float cost = static_cast<float>(product.cost);
    return static_cast<int>(last->additive ? cost + last->amount : cost * last->amount);
}

void BM_StorePriceQueries(benchmark::State& state) {
    const BenchContent content;
    NStoreObject* store = TradingManager::GetStore("Bench");
    if (store == nullptr) {
        state.SkipWithError("the bench store did not load");
        return;
    }
    std::vector<PlainProduct> plain;
    for (int product = 0; product < kProducts; ++product) {
        plain.push_back({CostOf(product), NumbersOf(product)});
    }
    const sys::Guid level = sys::Guid::Parse(kLevel);
    const PlainVariables variables{{level, kLevelValue}};

    sys::DateTime date(2026, 12, 18, 9, 0, 0);
    bench::CompareWithBaseline(
        state,
        [&] {
            std::int64_t total = 0;
            for (int slot = 0; slot < kProducts; ++slot) {
                total += store->getPrice(slot, date, true);
            }
            benchmark::DoNotOptimize(total);
            date = date.AddSeconds(1);
        },
        [&] {
            const PlainDate plainDate{date.Hour(), static_cast<int>(date.DayOfWeek()), date.Year()};
            std::int64_t total = 0;
            for (const PlainProduct& product : plain) {
                total += PlainPrice(product, plainDate, level, variables);
            }
            benchmark::DoNotOptimize(total);
        });
}
BENCHMARK(BM_StorePriceQueries)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
