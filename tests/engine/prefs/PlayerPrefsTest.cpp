#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    ~PlayerPrefsTest() override { PlayerPrefs::UseStore(nullptr); }
};

TEST_F(PlayerPrefsTest, ForwardsToTheInstalledStore) {
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    PlayerPrefs::UseStore(store);

    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "text");
    EXPECT_EQ(store->GetInt("i"), 3);
    EXPECT_EQ(store->GetFloat("f"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "text");
    EXPECT_EQ(PlayerPrefs::GetInt("s", 8), 8);

    PlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("s"));
    EXPECT_EQ(PlayerPrefs::Store(), store);
}

TEST_F(PlayerPrefsTest, WithoutAStoreAMemoryStoreServesAfterOneWarning) {
    PlayerPrefs::UseStore(nullptr);
    engine::LogCapture log;
    PlayerPrefs::SetInt("kept for the run", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("kept for the run"), 1);
    PlayerPrefs::Save();
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no preference store"));
}

}  // namespace
