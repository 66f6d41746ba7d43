#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "state/stores/NStoreObject.h"
#include "state/stores/restock/NStoreController.h"
#include "tests/state/stores/RecordingPurchaseReports.h"
#include "tests/state/stores/StoreContentRun.h"

// The fixture's goods: five lamps sold for coins, product ids 201 to 205 in slots 0 to 4 of `store`.
namespace TestGoods {
struct Good {
    std::int32_t product;
    std::string_view counter;  // GUID of the item's count
};
// 3 coins, limit 1.
inline constexpr Good Amber{201, "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a01"};
// 1 coin, limit 1.
inline constexpr Good Brass{202, "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a02"};
// 5 coins, limit 3, renewable.
inline constexpr Good Cobalt{203, "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a03"};
// 2 coins, limit 1.
inline constexpr Good Dusk{204, "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a04"};
// 4 coins, limit 2, not renewable.
inline constexpr Good Ember{205, "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0a05"};
inline constexpr std::string_view Coins = "6c8a7c1e-5b0f-4c61-9a7a-1f0e6f1d0aff";
}  // namespace TestGoods

// A fresh engine per test whose content is the goods' catalogue, with the device clock stopped at
// 2026-12-18 13:05 and purchase reports recorded. `store` has idStore 2 and shows 3 offers, 1 of them from
// the cheapest, restocking after 5 s. `Screen` makes the keyed restocking screen on it, disabled, so a test
// sets it up by enabling it.
class RestockFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An NStoreController with that key on `store`, on an inactive object of its own.
    Quillmoss::Inventory::NStoreController& Screen(std::int32_t key = 7);
    static void Enable(Quillmoss::Inventory::NStoreController& screen);
    static void Disable(Quillmoss::Inventory::NStoreController& screen);
    // Moves the game clock to `seconds` after the fixture's start.
    static void ClockAt(double seconds);

    // The product ids of the shown offers, 0 for an empty place.
    [[nodiscard]] static std::vector<std::int32_t> Shown(
        const Quillmoss::Inventory::NStoreController& screen);

    [[nodiscard]] EngineHarness& Harness() const { return run_->Harness(); }

    [[nodiscard]] static int Count(std::string_view counter);
    static void SetCount(std::string_view counter, int value);

    std::unique_ptr<Quillmoss::Inventory::NStoreObject> store;
    RecordingPurchaseReports* reports = nullptr;

private:
    std::unique_ptr<StoreContentRun> run_;
};
