#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "util/containers/FlatIndex.h"

namespace {

// Keys that share their low bits and neighbouring keys, so that probes run into each other as the table
// grows.
TEST(FlatIndexTest, KeysAddedAcrossGrowthAreAllFoundAndTheFirstValueStays) {
    FlatIndex<std::int32_t, std::string> index;
    for (std::int32_t key = -500; key < 500; ++key) {
        EXPECT_TRUE(index.TryEmplace(key * 1024, std::to_string(key)).second);
    }
    const auto [held, added] = index.TryEmplace(0, "again");
    EXPECT_FALSE(added);
    EXPECT_EQ(*held, "0");

    EXPECT_EQ(index.Count(), 1000U);
    for (std::int32_t key = -500; key < 500; ++key) {
        const std::string* value = index.Find(key * 1024);
        ASSERT_NE(value, nullptr) << key;
        EXPECT_EQ(*value, std::to_string(key));
    }
    EXPECT_FALSE(index.Contains(1));
    EXPECT_FALSE(index.Contains(500 * 1024));

    index.Clear();
    EXPECT_EQ(index.Find(0), nullptr);
    EXPECT_EQ(index.Count(), 0U);
}

}  // namespace
