/*
 * Checks the static preference calls, which pass through to whichever store the running engine
 * holds. The store's lifetime follows the engine: it can be swapped while the engine runs, it is
 * saved when the engine ends, and without an engine the calls throw. If no store is set, values go
 * to a memory store and a warning is logged, so nothing carries over to the next engine.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/engine/app/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    EngineHarness harness;
};

TEST_F(PlayerPrefsTest, ForwardsToTheEnginesStore) {
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "text");
    auto& store = harness.Preferences();
    EXPECT_EQ(store.GetInt("i"), 3);
    EXPECT_EQ(store.GetFloat("f"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "text");
    // The key holds text, so reading it as a number gives the caller's default and not a
    // conversion.
    EXPECT_EQ(PlayerPrefs::GetInt("s", 8), 8);

    PlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("s"));
    EXPECT_EQ(PlayerPrefs::Store().get(), &store);

    const auto other = std::make_shared<engine::MemoryPreferenceStore>();
    // Values do not move with the switch: later writes go to the new store only, and the old one
    // stays as it was.
    PlayerPrefs::UseStore(other);
    PlayerPrefs::SetInt("i", 4);
    EXPECT_EQ(other->GetInt("i"), 4);
    EXPECT_FALSE(store.HasKey("i"));
}

TEST_F(PlayerPrefsTest, WithoutAStoreAMemoryStoreServesAfterOneWarning) {
    PlayerPrefs::UseStore(nullptr);
    // Has to exist before the first call below, as that is when the warning may be logged.
    engine::LogCapture log;
    PlayerPrefs::SetInt("kept for the run", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("kept for the run"), 1);
    PlayerPrefs::Save();
    // Three calls were made without a store, but the warning must appear only once.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no preference store"));
}

TEST(PlayerPrefsRunTest, AnEngineWithoutAStoreServesAMemoryStore) {
    engine::LogCapture log;
    {
        // The inner scope ends this engine before the next one starts, which is what separates the
        // two runs.
        engine::Engine engine;
        PlayerPrefs::SetInt("kept for the run", 1);
        EXPECT_EQ(PlayerPrefs::GetInt("kept for the run"), 1);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no preference store"));
    engine::Engine engine;
    EXPECT_FALSE(PlayerPrefs::HasKey("kept for the run")) << "a fresh engine is a fresh run";
}

TEST(PlayerPrefsRunTest, WithoutAnEngineEveryCallThrows) {
    // The cast discards the result on purpose; only the exception matters here.
    EXPECT_THROW((void)PlayerPrefs::GetInt("any"), std::logic_error);
    EXPECT_THROW(PlayerPrefs::SetString("any", "value"), std::logic_error);
    EXPECT_THROW(PlayerPrefs::UseStore(nullptr), std::logic_error);
}

// Counts its saves, so a test sees which store the engine commits.
class CountingStore final : public engine::CachedPreferenceStore {
public:
    CountingStore() : CachedPreferenceStore(Journal::Off) {}
    // Replaces the real save with a count, so nothing is written and the number of commits can be
    // read afterwards.
    void Save() override { ++saves; }
    int saves = 0;
};

TEST(PlayerPrefsRunTest, TheStoreInUseIsSavedAtTheEnginesEnd) {
    const auto given = std::make_shared<CountingStore>();
    const auto installed = std::make_shared<CountingStore>();
    {
        EngineHarness::Options options;
        options.engine.preferences = given;
        EngineHarness harness(options);
        PlayerPrefs::UseStore(installed);
    }
    // The store handed over at the start was replaced before the end, so it gets no save; the
    // engine must commit the current store, and do so once.
    EXPECT_EQ(given->saves, 0);
    EXPECT_EQ(installed->saves, 1);
}

}  // namespace
