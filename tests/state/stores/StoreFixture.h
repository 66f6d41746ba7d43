#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/sys/DateTime.h"
#include "state/catalogue/NEconomyModifier.h"
#include "state/stores/NStoreObject.h"
#include "tests/state/stores/RecordingPurchaseReports.h"
#include "tests/state/stores/StoreContentRun.h"

// The fixture's catalogue: train skins sold for coins (Gold for hearts), and two services.
namespace TestTrading {
inline constexpr std::int32_t Red = 101;    // skin 1, 10 coins
inline constexpr std::int32_t Blue = 102;   // skin 2, 20 coins
inline constexpr std::int32_t Gold = 103;   // skin 3, 30 hearts
inline constexpr std::int32_t Ghost = 104;  // skin 4, 5 coins; its counter is not declared
inline constexpr std::int32_t Missing = 999;

inline constexpr std::string_view Coins = "f7647485-15c0-4f74-a591-32bfb3a5fd29";
inline constexpr std::string_view Hearts = "0b77f90f-db01-4087-afbe-f58eb2500d4e";
inline constexpr std::string_view RedCount = "49844ba7-03e4-4433-a770-48d5ff09bc5e";
inline constexpr std::string_view BlueCount = "7178795d-644b-4247-839e-ddd692885237";
inline constexpr std::string_view GoldCount = "15ec4acc-ab23-4a70-8111-dc6242caf00c";
inline constexpr std::string_view Level = "e86c20b0-d96c-4db8-b702-862dc3e4969a";
}  // namespace TestTrading

// A fresh engine and store per test whose content is the fixture's catalogue of variables, its train skins
// record and its trading catalogue; purchase reports are recorded. The device clock stands at 2026-12-18
// 13:05 (a Friday). `store` lists Red, Blue, Gold and Ghost in that order (slots 0 to 3) and the services
// Skip (25 coins, slot 0) and Reroll (free, slot 1), with no modifiers of its own.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A time on the clock's day.
    [[nodiscard]] static sys::DateTime At(int hour, int minute = 0);

    // Modifiers that hold at any date, changing the cost as named.
    [[nodiscard]] static Quillmoss::Inventory::NEconomyModifier Plus(float amount);
    [[nodiscard]] static Quillmoss::Inventory::NEconomyModifier Times(float factor);
    [[nodiscard]] static Quillmoss::Inventory::NEconomyModifier OffSale();
    // The modifier, holding only from `from` to `to` o'clock (both included).
    [[nodiscard]] static Quillmoss::Inventory::NEconomyModifier During(
        Quillmoss::Inventory::NEconomyModifier modifier, int from, int to);
    // The modifier, holding in no year the game will see.
    [[nodiscard]] static Quillmoss::Inventory::NEconomyModifier Never(
        Quillmoss::Inventory::NEconomyModifier modifier);

    [[nodiscard]] static int Value(std::string_view variable);
    static void SetValue(std::string_view variable, int value);

    std::unique_ptr<Quillmoss::Inventory::NStoreObject> store;
    RecordingPurchaseReports* reports = nullptr;

private:
    std::unique_ptr<StoreContentRun> run_;
};
