/*
 * Checks the one-time move of a player's save from the old nested layout to the new list of ids
 * and values. The old text waits under its own preferences key. When the store starts, each old
 * collection and variable name is looked up in the reference table, which gives the id of today's
 * variable, and the old value is stored there. The text then moves to a backup key, from which
 * RestoreOldSave can put it back for another run. The order matters in each test: the old save has
 * to be in the preferences before the store starts or restarts.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/events/Delegate.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "state/save/SaveController.h"
#include "tests/state/operations/SaveStoreFixture.h"

namespace ops_test {
namespace {

using engine::PlayerPrefs;
using Quillmoss::VoveVuzuruzad::SaveController;

// A player's save of the old layout: "Retired" maps to a variable no longer declared, "Broken" to no GUID,
// "Unknown" and the whole "Shop" collection are not in the reference table.
constexpr std::string_view kOldSave =
    R"({"DataBase":{"m_keys":["Money","Settings","Shop"],"m_values":[)"
    R"({"Collection":{"m_keys":["Coins","Gems","Retired"],"m_values":[{"Type":0,"defaultData":"150","idData":""},)"
    R"({"Type":1,"defaultData":"2.5","idData":""},{"Type":0,"defaultData":"9","idData":""}]}},)"
    R"({"Collection":{"m_keys":["Music","Broken","Unknown"],"m_values":[{"Type":3,"defaultData":"False"},)"
    R"({"Type":0,"defaultData":"1"},{"Type":0,"defaultData":"1"}]}},)"
    R"({"Collection":{"m_keys":["Item1","Item2"],"m_values":[{"Type":0,"defaultData":"3"},)"
    R"({"Type":0,"defaultData":"4"}]}}]}})";

// Shared tail of the warnings for unknown collections and variables. It comes from a literal, so
// data() is null-terminated and can be appended to a string.
constexpr std::string_view kNotInTable = "don't exist in NewCollection File (Or not parse Guid assigned)";

class MigrationTest : public SaveStoreTest {
protected:
    static void PutOldSave(std::string_view text = kOldSave) {
        // This only writes the preference. Nothing is migrated until Initialize or
        // RestartCollection runs.
        PlayerPrefs::SetString(SaveManager::OldSavePlayerPrefKey, std::string(text));
    }
};

TEST_F(MigrationTest, FirstStartAfterTheUpdateMovesEveryPlacedValueAndKeepsTheOldText) {
    PutOldSave();
    SaveManager::Initialize();

    EXPECT_EQ(Variable(kCoins).Value(), "150");
    // The reference table writes this id in upper case, so the match also shows that the case of a
    // GUID does not matter.
    EXPECT_EQ(Variable(kGems).Value(), "2.5");
    EXPECT_EQ(Variable(kMusic).Value(), "False");
    // Retired (undeclared) and Broken (no GUID) are skipped without a word.
    EXPECT_EQ(SaveManager::SaveScritableFile().UserValuesCollection().size(), 3U);

    // No old save is pending any more: its key is gone and the unchanged text sits under the
    // backup key.
    EXPECT_FALSE(SaveManager::CheckCollection());
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveManager::OldSavePlayerPrefKey));
    EXPECT_EQ(PlayerPrefs::GetString(SaveManager::OldSaveBackupKey), kOldSave);

    EXPECT_TRUE(log_.Contains(engine::LogType::Warning,
                              std::string("The Collection \"Shop:Item1\" ") + kNotInTable.data()));
    EXPECT_TRUE(log_.Contains(engine::LogType::Warning,
                              std::string("The Collection \"Shop:Item2\" ") + kNotInTable.data()));
    EXPECT_TRUE(log_.Contains(engine::LogType::Warning,
                              std::string("The Variable \"Settings:Unknown\" ") + kNotInTable.data()));
    // Counting the warnings proves that there are no others: Item1 and Item2 from "Shop" plus
    // "Unknown" make 3, with nothing for "Retired" or "Broken".
    int notInTable = 0;
    for (const auto& entry : log_.Entries()) {
        notInTable += entry.message.find(kNotInTable) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(notInTable, 3);
    for (const char* step : {"Exist", "Reading", "Delete"}) {
        EXPECT_TRUE(log_.Contains(engine::LogType::Log, step)) << step;
    }
}

// The new save is written before the old layout is removed, and both reach the disk in one commit.
TEST_F(MigrationTest, MigratedValuesAreSavedBeforeTheOldLayoutIsRemoved) {
    PutOldSave();
    SaveManager::Initialize();
    // Neither a dirty flag nor a running timer is left, so the migrated values are already written
    // and do not wait for a later save.
    EXPECT_FALSE(SaveController::dirty());
    EXPECT_FALSE(timers_.Running());
    EXPECT_FALSE(SaveManager::CheckCollection());
    EXPECT_EQ(Saved(), R"([{"value":"150","IdVariable":"3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e01"},)"
                       R"({"value":"2.5","IdVariable":"3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e02"},)"
                       R"({"value":"False","IdVariable":"3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e04"}])");
}

TEST_F(MigrationTest, RawWritesRaiseNoChangeEvent) {
    // The store starts without an old save first, so there is a variable to subscribe to before
    // the migration happens.
    SaveManager::Initialize();
    int changes = 0;
    Variable(kCoins).ChangeVariableEvent.Subscribe(engine::Action<>([&changes] { ++changes; }));
    PutOldSave();
    // Restarting the collection within the same run picks up the old save that has just been put
    // there.
    SaveManager::RestartCollection();
    EXPECT_EQ(Variable(kCoins).Value(), "150");
    EXPECT_EQ(changes, 0);
}

TEST_F(MigrationTest, RunsOnlyOnce) {
    PutOldSave();
    SaveManager::Initialize();
    // 200 differs from the old save's 150, so a second migration would be visible in the value.
    SaveManager::SetPersistentVariable<int>(kCoins, 200);
    SaveManager::Serialize();
    log_.Clear();

    SaveManager::RestartCollection();
    EXPECT_EQ(Variable(kCoins).Value(), "200");
    // "Exist" is logged when an old save is found. The log was cleared after the first run, so its
    // absence means the migration was not entered again.
    EXPECT_FALSE(log_.Contains(engine::LogType::Log, "Exist"));
}

TEST_F(MigrationTest, UndoMakesTheNextStartMigrateAgainOverNewerValues) {
    PutOldSave();
    SaveManager::Initialize();
    SaveManager::SetPersistentVariable<int>(kCoins, 999);
    SaveManager::Serialize();

    // Undo only moves the text from the backup key back to the old key. The 999 is replaced when
    // the next start migrates.
    SaveManager::RestoreOldSave();
    EXPECT_TRUE(SaveManager::CheckCollection());
    EXPECT_EQ(PlayerPrefs::GetString(SaveManager::OldSavePlayerPrefKey), kOldSave);
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveManager::OldSaveBackupKey));

    SaveManager::RestartCollection();
    // The old save wins over the newer value: 999 was written to the new save, yet Coins is 150
    // again.
    EXPECT_EQ(Variable(kCoins).Value(), "150");
    EXPECT_EQ(PlayerPrefs::GetString(SaveManager::OldSaveBackupKey), kOldSave);
}

TEST_F(MigrationTest, UndoWithNothingMigratedLeavesNoOldSaveBehind) {
    SaveManager::Initialize();
    // With no backup text to move, undo must not create an empty old save, which the next start
    // would take for a pending one.
    SaveManager::RestoreOldSave();
    EXPECT_FALSE(SaveManager::CheckCollection());
    EXPECT_TRUE(log_.Contains(engine::LogType::Warning, "no migrated old save"));
}

TEST_F(MigrationTest, WithoutTheReferenceTableTheOldSaveStaysPending) {
    // This has to happen before Initialize, because the table is read when the store starts.
    WithoutReferenceTable();
    PutOldSave();
    SaveManager::Initialize();
    EXPECT_EQ(Variable(kCoins).Value(), "0");
    // Without the table no name can be placed, so the old text stays under its key for a later
    // start and no backup is made.
    EXPECT_TRUE(SaveManager::CheckCollection());
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveManager::OldSaveBackupKey));
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, "Scriptble: "));
    EXPECT_FALSE(SaveController::dirty());
}

TEST_F(MigrationTest, AnUnreadableOldSaveIsReportedAndKeptAside) {
    // Text that cannot be parsed is still moved to the backup key, so later starts do not fail on
    // it again and the player's data is not lost.
    PutOldSave("{\"DataBase\": [broken");
    SaveManager::Initialize();
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "could not be read"));
    EXPECT_TRUE(SaveManager::SaveScritableFile().UserValuesCollection().empty());
    EXPECT_FALSE(SaveManager::CheckCollection());
    EXPECT_EQ(PlayerPrefs::GetString(SaveManager::OldSaveBackupKey), "{\"DataBase\": [broken");
}

TEST_F(MigrationTest, NamesWithoutAPartnerAreReportedAndSkipped) {
    // Both levels have two names but one entry. "Settings" and "Gems" have no partner, so only the
    // pairs up to the shorter length are used, which leaves Coins.
    PutOldSave(
        R"({"DataBase":{"m_keys":["Money","Settings"],"m_values":[)"
        R"({"Collection":{"m_keys":["Coins","Gems"],"m_values":[{"Type":0,"defaultData":"150"}]}}]}})");
    SaveManager::Initialize();
    EXPECT_EQ(Variable(kCoins).Value(), "150");
    EXPECT_FALSE(Variable(kGems).saved());
    EXPECT_EQ(SaveManager::SaveScritableFile().UserValuesCollection().size(), 1U);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "2 collection names but 1 entries"));
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "2 variable names but 1 entries"));
}

}  // namespace
}  // namespace ops_test
