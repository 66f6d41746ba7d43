#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/sys/Guid.h"
#include "state/inventory/InventoryItemBase.h"
#include "state/inventory/InventoryType.h"
#include "tests/state/save/support/ManualSaveTimers.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TemporaryFolder.h"

// The variables of the fixture's catalogue.
namespace InventoryTestData {
// Items, Int "0": the counters of the fixture's items (the Items record: Apple 1, Pear 5, Plum 7, Fig 2).
inline constexpr std::string_view Apple = "48e2df38-5b9e-417b-b458-a890b3162fbc";  // limit 1
inline constexpr std::string_view Pear = "c716bd0c-fce9-47f8-8dd8-ea4e8bbef121";   // limit 5
inline constexpr std::string_view Plum = "08836d6e-c1d9-4059-b3cd-4fe1ce4bc58a";   // limit 0
inline constexpr std::string_view Fig = "03d4f010-b89f-4268-be86-3eb8ce61c951";    // limit 1
// Currency, Int "0": the Currency record's items 2 Coins and 3 Gems.
inline constexpr std::string_view Coins = "f8feecf1-8d20-4045-8c2e-2056b25af98a";
inline constexpr std::string_view Gems = "153288d1-8850-4ba1-b9c7-52b480b014d5";
// Progress: Level Int "0", Rival Int "3", LastVisit DateTime 2026-01-01, Nickname String "Ann".
inline constexpr std::string_view Level = "92d9191d-746c-4b1f-9dfa-c0dc02ffccda";
inline constexpr std::string_view Rival = "ed621a00-a478-43e5-bacc-ad16abbd0234";
inline constexpr std::string_view LastVisit = "922841f9-ff79-4ed7-9cce-2153458e0680";
inline constexpr std::string_view Nickname = "3ee9684c-10d8-48be-88a4-0ce22300a6e1";
// In no catalogue.
inline constexpr std::string_view Undeclared = "88c30027-d2c0-4fa9-be04-53ab5eaac94d";

[[nodiscard]] inline sys::Guid Id(std::string_view text) {
    return sys::Guid::Parse(text);
}
}  // namespace InventoryTestData

// A fresh engine and variable store per test, on content of its own: the fixture's catalogue and two
// inventory records (Items and Currency), plus whatever a test writes before the first lookup. The game
// clock's debug offset goes back to zero afterwards.
class InventoryFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the resource at the path (".json" added). What the run has loaded stays loaded.
    void WriteResource(std::string_view path, std::string_view json) const;
    void RemoveResourceFolder(std::string_view folder) const;
    // Ends this run and starts another on the same content, as the next start of the app does.
    void StartNewRun();

    // An item of the Items type.
    [[nodiscard]] static Quillmoss::Inventory::InventoryItemBase Item(std::int32_t id, std::string_view name,
                                                                      std::int32_t limit,
                                                                      std::string_view guid);

    [[nodiscard]] static std::int32_t Count(std::string_view guid);
    static void SetCount(std::string_view guid, std::int32_t count);

    [[nodiscard]] EngineHarness& Harness() const { return *harness_; }

private:
    void StartRun();

    ManualSaveTimers timers_;
    std::unique_ptr<TemporaryFolder> content_;
    std::unique_ptr<EngineHarness> harness_;
};
