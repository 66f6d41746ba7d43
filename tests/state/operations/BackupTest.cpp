/*
 * Checks making and restoring a backup of the save through the store of the shared fixture. A
 * backup is the text last written to the preferences, so values set since then are not in it until
 * Serialize runs. A restore puts such a text in place of the whole save, drops any save still
 * waiting, loads the first scene and quits the app. A text that does not parse as a save list
 * changes nothing.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/app/Application.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/scene/SceneManager.h"
#include "state/save/SaveController.h"
#include "tests/state/operations/SaveStoreFixture.h"

namespace ops_test {
namespace {

using Quillmoss::VoveVuzuruzad::SaveController;

class BackupTest : public SaveStoreTest {
protected:
    // A backup holding 7 coins and the name "Ana"; Music is left at its default.
    static std::string BackupWithSevenCoins() {
        SaveManager::SetPersistentVariable<int>(kCoins, 7);
        SaveManager::SetPersistentVariable<std::string>(kName, "Ana");
        // Without this write the backup would miss both values, since it is made from the saved
        // text and not from memory.
        SaveManager::Serialize();
        return SaveManager::MakeBackup();
    }
};

TEST_F(BackupTest, IsTheSaveAsLastWritten) {
    SaveManager::SetPersistentVariable<int>(kCoins, 5);
    // The 5 is set but not yet written, so the backup is still the empty list.
    EXPECT_EQ(SaveManager::MakeBackup(), "[]");
    SaveManager::Serialize();
    const std::string withCoins = R"([{"value":"5","IdVariable":"3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e01"}])";
    EXPECT_EQ(SaveManager::MakeBackup(), withCoins);
    EXPECT_EQ(SaveManager::ExportSave(), withCoins);
}

TEST_F(BackupTest, RestoreReplacesTheWholeSaveAndRestartsTheApp) {
    int loaderBuilt = 0;
    // Registered at index 0, the scene the restore loads, so the counter shows how often that
    // happens.
    engine::SceneManager::RegisterScene("Loader", 0, [&loaderBuilt](engine::Scene) { ++loaderBuilt; });
    const std::string backup = BackupWithSevenCoins();
    SaveManager::SetPersistentVariable<int>(kCoins, 500);
    SaveManager::SetPersistentVariable<bool>(kMusic, false);
    SaveManager::Serialize();
    int changes = 0;
    Variable(kCoins).ChangeVariableEvent.Subscribe(engine::Action<>([&changes] { ++changes; }));

    ASSERT_TRUE(SaveManager::RestoreBackup(backup));

    EXPECT_EQ(Saved(), backup);
    // The fallback -1 would show up if the variable were not found, so 7 can only come from the
    // restored save.
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(kCoins, -1), 7);
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>(kName, ""), "Ana");
    // Written after the backup was made and not in it: back to its default.
    EXPECT_TRUE(SaveManager::GetPersistentVariable<bool>(kMusic, false));
    // The value reads as true although the fallback is false: it comes from the declared default,
    // and the variable no longer counts as saved.
    EXPECT_FALSE(Variable(kMusic).saved());
    // The subscriber sees nothing although Coins went from 500 to 7, so code that listens for
    // changes cannot rely on the event after a restore.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(loaderBuilt, 1);
    EXPECT_TRUE(engine::Application::IsQuitting());

    // The next start reads the restored save.
    RestartStore();
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(kCoins, -1), 7);
}

TEST_F(BackupTest, RestoreIsNotOvertakenByASaveThatWasPending) {
    // Written by hand in a form the store never writes, so any later save would show.
    const std::string backup = R"([{"IdVariable":"3F2A6C1E-0B7D-4E59-9C84-1A2B3C4D5E01","value":"7"}])";
    SaveManager::SetPersistentVariable<int>(kCoins, 1);
    // Setting a value starts the save timer, which is the pending save this test needs.
    ASSERT_TRUE(timers_.Running());

    ASSERT_TRUE(SaveManager::RestoreBackup(backup));
    EXPECT_FALSE(timers_.Running());
    EXPECT_FALSE(SaveController::dirty());

    // The timer's worker had already fired: the save it queued must not run after the restore.
    timers_.ElapseNewest();
    // Draining the main thread's queue gives a late save its chance to run. It would write ids in
    // lower case with the value first, and so differ from the backup.
    Frames();
    EXPECT_EQ(Saved(), backup);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(kCoins, -1), 7);
}

TEST_F(BackupTest, ATextThatIsNotASaveListIsRefusedAndTheSaveKept) {
    const std::string current = BackupWithSevenCoins();
    SaveManager::SetPersistentVariable<int>(kCoins, 8);
    // The refused texts range from blank and unparsable ones to JSON of the wrong shape: an
    // object, an entry without an id, an entry with an id that is no GUID, and a list of numbers.
    for (const std::string bad : {"", "  ", "not json", "{}", R"({"value":"1"})", R"([{"value":"1"}])",
                                  R"([{"value":"1","IdVariable":"nope"}])", "[1,2]"}) {
        log_.Clear();
        EXPECT_FALSE(SaveManager::RestoreBackup(bad)) << bad;
        EXPECT_TRUE(log_.Contains(engine::LogType::Error, "the current save is kept")) << bad;
        EXPECT_EQ(Saved(), current) << bad;
        // The written save still holds 7 while memory holds 8. A refusal must keep both, and the
        // dirty flag too, or the 8 would never be written.
        EXPECT_EQ(SaveManager::GetPersistentVariable<int>(kCoins, -1), 8) << bad;
        EXPECT_TRUE(SaveController::dirty()) << bad;
    }
    EXPECT_FALSE(engine::Application::IsQuitting());
}

TEST_F(BackupTest, AnEmptyListIsAValidBackup) {
    BackupWithSevenCoins();
    ASSERT_TRUE(SaveManager::RestoreBackup("[]"));
    // With no entries left, Coins falls back to its declared default 0, not to the -1 passed in.
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(kCoins, -1), 0);
    EXPECT_TRUE(SaveManager::SaveScritableFile().UserValuesCollection().empty());
}

}  // namespace
}  // namespace ops_test
