#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/prefs/PreferenceStore.h"
#include "platform/sys/Guid.h"
#include "tests/state/save/support/ManualSaveTimers.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TemporaryFolder.h"

// The GUIDs of the test catalogue (kTestCatalogue).
namespace TestVariables {
inline constexpr std::string_view Coins = "60cf281f-d3db-4696-b172-cd2da0f8dd90";   // Currency, Int "0"
inline constexpr std::string_view Hearts = "422188c6-1c5b-4ad2-9a9c-daba65d56878";  // Currency, Int "5"
inline constexpr std::string_view Volume = "80e4985e-39ab-432b-ad9d-f42e758cc14f";  // Settings, Float "0.5"
inline constexpr std::string_view Precise =
    "9ed39ee8-eae5-41af-aabf-89b2559d58d0";                                        // Settings, Double "0.25"
inline constexpr std::string_view Name = "4481c0c1-e23a-4f90-afe0-ad419e97dc22";   // Settings, String "Ann"
inline constexpr std::string_view Music = "91dde88d-4851-4554-98d4-ac6d7d5a9f81";  // Settings, Bool "True"
inline constexpr std::string_view LastSeen = "ac1016df-3f5f-447d-9284-b99fbb193186";    // Settings, DateTime
inline constexpr std::string_view Position = "61d8e990-bd21-46b9-8d7e-2e8608abfb4d";    // Records, Null ""
inline constexpr std::string_view Progress = "633ea021-7d68-4a80-bbbe-17f065f427e0";    // Records, Null ""
inline constexpr std::string_view Transform = "f34bc61b-729a-40cc-bed8-2a3b31fb0c7c";   // Records, Null ""
inline constexpr std::string_view Undeclared = "d1e6be89-3db0-4be4-9253-abc0911383f4";  // in no catalogue

[[nodiscard]] inline sys::Guid Id(std::string_view text) {
    return sys::Guid::Parse(text);
}
}  // namespace TestVariables

// The text saved for a GUID in a save text; none when the text has no entry for it.
[[nodiscard]] std::optional<std::string> SavedValue(const std::string& saveText, std::string_view id);

// A small catalogue with one variable of every kind.
extern const std::string_view kTestCatalogue;

// A fresh engine and a fresh store for each test: memory preferences, the test catalogue as the only content,
// a main-thread clock that drains the queue every frame, and debounce timers driven by hand. The store starts
// at its first use, so a test may first put a save text in place. StartNextRun ends the run without a quit
// (the store saves nothing on the way out, as at a kill) and starts the next one.
class SaveStoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh engine on the same preferences, or on the given ones; the store starts afresh at its first use.
    void StartNextRun(std::shared_ptr<engine::PreferenceStore> preferences = nullptr);
    // Ends the run and lets go of its preferences, so that a file store can be opened again.
    void EndRun();
    // Replaces the catalogue file; takes effect at the store's next start.
    void WriteCatalogue(std::string_view json);
    void RemoveCatalogue();

    [[nodiscard]] EngineHarness& Harness() const { return *harness_; }
    [[nodiscard]] engine::PreferenceStore& Preferences() const { return harness_->Preferences(); }
    [[nodiscard]] std::string SavedText() const;
    // Puts a save text in place and starts the store on it.
    void StartWithSave(std::string_view text);
    // One frame: the queued main-thread actions run.
    void RunFrame();
    // The debounce clock moves on, then a frame runs.
    void PassMilliseconds(int milliseconds);

    ManualSaveTimers timers;

private:
    std::unique_ptr<TemporaryFolder> content_;
    std::shared_ptr<engine::PreferenceStore> preferences_;
    std::unique_ptr<EngineHarness> harness_;
};
