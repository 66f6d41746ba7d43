/*
 * Exercises in-place shuffling and swapping of vectors, including a shuffle that leaves a number
 * of leading elements where they are. Lists come from Ascending, where each value equals its
 * index, so a displaced element shows at once and sorting restores the starting list if nothing
 * was lost or duplicated. Bad arguments are expected to log an error and not to throw.
 */
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "util/collections/ListExtensionMethods.h"

namespace {

std::vector<int> Ascending(int count) {
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

TEST(ListExtensionMethodsTest, ShuffleReordersTheSameElements) {
    std::vector<int> values = Ascending(10);
    ListExtensionMethods::Shuffle(values);
    // One order in 10! is the identity; seeing it means nothing was moved.
    EXPECT_NE(values, Ascending(10));
    std::ranges::sort(values);
    EXPECT_EQ(values, Ascending(10));
}

TEST(ListExtensionMethodsTest, ShuffleWithKeepNeverMovesTheKeptHead) {
    // A shuffle that ignored the kept head would still leave 0 and 1 in place once in 20 runs, so
    // a single run proves little, while 200 make a miss practically impossible.
    for (int run = 0; run < 200; ++run) {
        std::vector<int> values = Ascending(5);
        ListExtensionMethods::Shuffle(values, 2);
        ASSERT_EQ(values[0], 0);
        ASSERT_EQ(values[1], 1);
        std::ranges::sort(values);
        ASSERT_EQ(values, Ascending(5));
    }
}

TEST(ListExtensionMethodsTest, ShuffleLeavesShortListsAlone) {
    struct Case {
        int count;
        int keep;
    };
    // Keeping 3 of 4 leaves one element with nowhere to go, and a keep of 100 must not reach past
    // the end.
    for (const auto& [count, keep] : {Case{0, 0}, Case{1, 0}, Case{4, 3}, Case{4, 4}, Case{4, 100}}) {
        std::vector<int> values = Ascending(count);
        ListExtensionMethods::Shuffle(values, keep);
        EXPECT_EQ(values, Ascending(count)) << count << " elements keeping " << keep;
    }
}

TEST(ListExtensionMethodsTest, ANegativeKeepIsLoggedAndShufflesEverything) {
    engine::LogCapture log;
    std::vector<std::string> values{"a", "b", "c"};
    ListExtensionMethods::Shuffle(values, -1);
    // With three elements the old order comes up once in six shuffles, so the test checks the
    // contents and not that something moved.
    std::ranges::sort(values);
    EXPECT_EQ(values, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST(ListExtensionMethodsTest, SwapExchangesTwoPositions) {
    std::vector<int> values = Ascending(4);
    ListExtensionMethods::Swap(values, 0, 3);
    EXPECT_EQ(values, (std::vector<int>{3, 1, 2, 0}));
    ListExtensionMethods::Swap(values, 2, 2);
    EXPECT_EQ(values, (std::vector<int>{3, 1, 2, 0}));
}

TEST(ListExtensionMethodsTest, SwapOutsideTheListIsLoggedAndChangesNothing) {
    // Index 4 is one past the end. The pair 7, 7 shows that equal positions are still checked
    // against the list before being treated as nothing to do.
    for (const auto& [a, b] : {std::pair{0, 4}, std::pair{-1, 2}, std::pair{7, 7}}) {
        // A fresh capture per pair keeps an earlier error from satisfying a later check.
        engine::LogCapture log;
        std::vector<int> values = Ascending(4);
        ListExtensionMethods::Swap(values, a, b);
        EXPECT_EQ(values, Ascending(4)) << a << ", " << b;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "outside")) << a << ", " << b;
    }
}

}  // namespace
