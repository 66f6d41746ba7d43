/*
 * Runs one set of tests against the memory store and the SQLite store, so the two can stand in for
 * each other. A factory type per store hides how it is built, and the typed suite creates a new
 * factory and store for every test. The shared rules are that a key has one kind at a time, that
 * reading it as another kind gives the default, and that calls may come from several threads at
 * once.
 */
#include <cstdint>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/prefs/SqlitePreferenceStore.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Both stores share one set of rules; each case runs against both.
struct MemoryStoreFactory {
    std::unique_ptr<engine::PreferenceStore> Make() {
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
};

struct SqliteStoreFactory {
    // Belongs to the factory so that the folder lasts as long as the store that keeps its file
    // there.
    engine::testing::ScratchFolder folder;
    std::unique_ptr<engine::PreferenceStore> Make() {
        return std::make_unique<engine::SqlitePreferenceStore>(folder.Path());
    }
};

template <class Factory>
class PreferenceStoreTest : public ::testing::Test {
protected:
    // Must stay above the store: members are built in order and destroyed in reverse, so the store
    // closes its file before the folder is removed.
    Factory factory;
    std::unique_ptr<engine::PreferenceStore> store = factory.Make();
};

using Factories = ::testing::Types<MemoryStoreFactory, SqliteStoreFactory>;
// A new store joins these tests by adding its factory to the list above.
TYPED_TEST_SUITE(PreferenceStoreTest, Factories);

TYPED_TEST(PreferenceStoreTest, EachKeyKeepsItsKindAndOtherKindsReadTheirDefault) {
    // The explicit this is required, as the base class depends on the template parameter and a
    // bare name would not be found.
    auto& prefs = *this->store;
    EXPECT_EQ(prefs.GetInt("missing", 4), 4);
    EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(prefs.HasKey("missing"));

    prefs.SetInt("count", 5);
    prefs.SetFloat("volume", 0.25f);
    prefs.SetString("name", "Railwick");

    EXPECT_EQ(prefs.GetInt("count"), 5);
    EXPECT_EQ(prefs.GetFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("count", "d"), "d");
    EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetInt("volume", 3), 3);
    EXPECT_EQ(prefs.GetString("name"), "Railwick");
    EXPECT_EQ(prefs.GetInt("name", 7), 7);

    // Writing another kind replaces both value and kind, so the old number 5 must no longer be
    // readable.
    prefs.SetString("count", "now text");
    EXPECT_EQ(prefs.GetInt("count", 9), 9);
    EXPECT_EQ(prefs.GetString("count"), "now text");
    EXPECT_TRUE(prefs.HasKey("count"));
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    auto& prefs = *this->store;
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.DeleteKey("a");
    // Deleting an unknown key has to be harmless.
    prefs.DeleteKey("never set");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("b"), 2);

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    // The store must stay usable after being cleared.
    prefs.SetInt("c", 3);
    EXPECT_EQ(prefs.GetInt("c"), 3);
}

TYPED_TEST(PreferenceStoreTest, ManyThreadsSetGetAndSaveAtOnce) {
    auto& prefs = *this->store;
    constexpr int kThreads = 4;
    constexpr int kKeys = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, because the loop changes t while the threads
        // run. It is part of the key, so no two threads write the same one and each can expect to
        // read back its own value.
        threads.emplace_back([&prefs, t] {
            for (int i = 0; i < kKeys; ++i) {
                const std::string key = fmt::format("t{}-{}", t, i);
                prefs.SetInt(key, i);
                EXPECT_EQ(prefs.GetInt(key, -1), i);
                // True for 0, 50, 100 and 150, so each thread saves four times while the others
                // are still writing.
                if (i % 50 == 0) {
                    prefs.Save();
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    prefs.Save();
    for (int t = 0; t < kThreads; ++t) {
        // Reads the last key of each thread, t0-199 to t3-199, as a sample that late writes were
        // not lost.
        EXPECT_EQ(prefs.GetInt(fmt::format("t{}-{}", t, kKeys - 1)), kKeys - 1);
    }
}

}  // namespace
