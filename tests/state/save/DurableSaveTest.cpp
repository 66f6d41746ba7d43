// The save on the app's own preference file: what reaches the disk at pause, focus loss, quit and after the
// debounce, and what becomes of a save that the file holds in a form the preference store cannot read.

#include <functional>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/SqlitePreferenceStore.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "tests/state/save/support/SaveStoreFixture.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Quillmoss::VoveVuzuruzad::SaveController;
using Quillmoss::VoveVuzuruzad::SaveManager;
using TestVariables::Id;

constexpr std::string_view kSaveWith500Coins =
    R"([{"value":"500","IdVariable":"60cf281f-d3db-4696-b172-cd2da0f8dd90"}])";

class DurableSaveTest : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        StartOnFile();
    }

    // The next run on the preference file of the data folder, opened once the last run has ended.
    void StartOnFile() {
        EndRun();
        StartNextRun(std::make_shared<engine::SqlitePreferenceStore>(folder.Path()));
    }
    void StartOnNewFile() {
        EndRun();
        std::filesystem::remove_all(folder.Path());
        StartOnFile();
    }

    // What another process would read from the file now.
    [[nodiscard]] std::string SaveOnDisk(std::string_view key = SaveManager::CollectionPlayerPrefKey) const {
        return engine::SqlitePreferenceStore(folder.Path()).GetString(key, "(none)");
    }

    void RunSql(const std::string& sql) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder / engine::SqlitePreferenceStore::kFileName).c_str(), &database),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    engine::testing::ScratchFolder folder;
};

struct LeaveCase {
    const char* name;
    std::function<void(EngineHarness&)> leave;
    std::function<void(EngineHarness&)> comeBack;
};

TEST_F(DurableSaveTest, LeavingTheAppCommitsADirtySaveAtOnceAndNeverWritesACleanOne) {
    const LeaveCase cases[] = {
        {"pause", [](EngineHarness& h) { h.SetPaused(true); }, [](EngineHarness& h) { h.SetPaused(false); }},
        {"focus loss", [](EngineHarness& h) { h.SetFocused(false); },
         [](EngineHarness& h) { h.SetFocused(true); }},
        {"quit", [](EngineHarness& h) { h.Quit(); }, nullptr},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartOnNewFile();
        SaveManager::SetPersistentVariable<int>(Id(TestVariables::Coins), 500);
        c.leave(Harness());
        EXPECT_FALSE(SaveController::dirty());
        EXPECT_EQ(SavedValue(SaveOnDisk(), TestVariables::Coins), "500");

        // Clean now: leaving again writes nothing.
        if (c.comeBack) {
            c.comeBack(Harness());
        } else {
            StartOnFile();
            SaveManager::Initialize();
        }
        Preferences().SetString(SaveManager::CollectionPlayerPrefKey, "untouched");
        c.leave(Harness());
        EXPECT_EQ(SavedText(), "untouched");
        EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), 0), 500);
    }
}

TEST_F(DurableSaveTest, TheDebouncedSaveIsCommittedToDiskOnTheMainThread) {
    SaveManager::SetPersistentVariable<int>(Id(TestVariables::Coins), 500);
    timers.Advance(std::chrono::milliseconds(SaveController::saveVarTimer));
    EXPECT_EQ(SavedValue(SaveOnDisk(), TestVariables::Coins), std::nullopt) << "queued, not yet run";
    RunFrame();
    EXPECT_EQ(SavedValue(SaveOnDisk(), TestVariables::Coins), "500");
}

struct StoredSaveCase {
    const char* name;
    std::string row;  // the kind and value columns of the "CollectionN" row
    std::optional<std::string> coins;
};

// A flipped bit in the file makes the save's row undecodable: it is kept aside, what it still holds is
// loaded, and leaving the app never puts an empty save over the player's progress.
TEST_F(DurableSaveTest, ASaveThePreferenceStoreCannotReadIsKeptAsideAndWhatItHoldsIsLoaded) {
    const std::string hex = [] {
        std::string digits;
        for (const unsigned char c : kSaveWith500Coins) {
            constexpr const char* kDigits = "0123456789ABCDEF";
            digits += kDigits[c >> 4];
            digits += kDigits[c & 0xF];
        }
        return digits;
    }();
    const StoredSaveCase cases[] = {
        {"stored as a blob", "2, x'" + hex + "'", "500"},
        {"under the integer kind", "0, '" + std::string(kSaveWith500Coins) + "'", "500"},
        {"under an unknown kind", "9, '" + std::string(kSaveWith500Coins) + "'", "500"},
        {"a blob of other bytes", "2, x'00FF7B'", std::nullopt},
    };
    for (const StoredSaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EndRun();
        std::filesystem::remove_all(folder.Path());
        engine::SqlitePreferenceStore(folder.Path()).SetInt("Level", 20);
        RunSql("INSERT INTO prefs VALUES ('CollectionN', " + c.row + ")");
        const std::string storedBytes =
            c.coins ? std::string(kSaveWith500Coins) : std::string("\x00\xFF{", 3);

        const engine::LogCapture log;
        StartOnFile();
        EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), -1), c.coins ? 500 : 0);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "not stored as text"));
        EXPECT_EQ(SaveOnDisk(SaveManager::CorruptSaveKey), storedBytes);

        Harness().Quit();
        EXPECT_EQ(SavedValue(SaveOnDisk(), TestVariables::Coins), c.coins);
        EXPECT_EQ(SaveOnDisk(SaveManager::CorruptSaveKey), storedBytes);
        EXPECT_EQ(engine::SqlitePreferenceStore(folder.Path()).GetInt("Level"), 20);
    }
}

}  // namespace
