/*
 * Checks a collection that deals its elements in random order and draws up a new order once the
 * current one is used up. An optional flag forbids a new order from starting with the element
 * dealt last. The tests deal many rounds and watch the boundary between two orders, where
 * LeftElements has fallen to zero. Shared random state is seeded before each test, so the dealt
 * sequences do not vary with the order in which tests run.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/random/Random.h"
#include "tests/support/EngineHarness.h"
#include "util/collections/ShuffledCollection.h"

namespace {

using Tessel_Framework::ShuffledCollection;

constexpr int kRounds = 300;

class ShuffledCollectionTest : public ::testing::Test {
protected:
    // SetUp runs after the fixture's members are built, so the seed is set after the harness has
    // been constructed.
    void SetUp() override { engine::Random::InitState(20240611); }

    EngineHarness harness;
};

// The result is one full order only if count equals the collection's size and the previous order
// has been used up, as dealing advances the collection.
std::vector<std::string> DealRound(ShuffledCollection<std::string>& collection, std::size_t count) {
    std::vector<std::string> round;
    for (std::size_t deal = 0; deal < count; ++deal) {
        round.push_back(collection.GetNextElement());
    }
    return round;
}

TEST_F(ShuffledCollectionTest, DealsEveryElementOnceBeforeAnyRepeats) {
    const std::vector<std::string> elements{"a", "b", "c"};
    for (const bool prevent : {false, true}) {
        ShuffledCollection<std::string> collection{elements, prevent};
        for (int round = 0; round < kRounds; ++round) {
            std::vector<std::string> dealt = DealRound(collection, elements.size());
            std::ranges::sort(dealt);
            ASSERT_EQ(dealt, elements)
                << "round " << round << (prevent ? " with" : " without") << " the flag";
        }
    }
}

TEST_F(ShuffledCollectionTest, WithThePreventFlagANewOrderNeverStartsWithTheLastDealt) {
    for (const std::size_t count : {2u, 3u, 5u}) {
        std::vector<std::string> elements;
        for (std::size_t index = 0; index < count; ++index) {
            elements.push_back(std::to_string(index));
        }
        ShuffledCollection<std::string> collection{elements, true};
        std::string previous = collection.GetNextElement();
        for (int deal = 1; deal < kRounds * static_cast<int>(count); ++deal) {
            // This has to be read before dealing: the call that starts a new order leaves
            // LeftElements at count minus one, so the boundary could not be seen afterwards by
            // testing for zero.
            const bool startsNewOrder = collection.LeftElements() == 0;
            const std::string next = collection.GetNextElement();
            if (startsNewOrder) {
                ASSERT_NE(next, previous) << "deal " << deal << " of " << count << " elements";
            }
            previous = next;
        }
    }
}

TEST_F(ShuffledCollectionTest, WithoutTheFlagANewOrderMayStartWithTheLastDealt) {
    ShuffledCollection<std::string> collection{{"a", "b"}, false};
    int repeats = 0;
    std::string previous = collection.GetNextElement();
    for (int deal = 1; deal < kRounds; ++deal) {
        const std::string next = collection.GetNextElement();
        // Within one order a and b come up once each, so a repeat can occur only across a
        // boundary. The 300 deals cross 149 of them, which makes no repeat at all practically
        // impossible for a fair shuffle.
        repeats += next == previous ? 1 : 0;
        previous = next;
    }
    EXPECT_GT(repeats, 0);
}

TEST_F(ShuffledCollectionTest, ASingleElementWithThePreventFlagIsDealtAgain) {
    // With one element the flag cannot be honoured, and the draw must neither fail nor search
    // forever for a different one.
    ShuffledCollection<int> collection{{7}, true};
    for (int deal = 0; deal < 5; ++deal) {
        EXPECT_EQ(collection.GetNextElement(), 7);
    }
    // Equal elements are distinct positions, so a pair of them never blocks the draw either.
    ShuffledCollection<int> twins{{4, 4}, true};
    for (int deal = 0; deal < 6; ++deal) {
        EXPECT_EQ(twins.GetNextElement(), 4);
    }
}

TEST_F(ShuffledCollectionTest, KeepsItsOwnCopyOfTheCallersList) {
    std::vector<int> callers{1, 2, 3};
    ShuffledCollection<int> collection{callers, false};
    callers.clear();
    callers.push_back(99);
    // Nine deals run through three orders, so later reshuffles are shown to use the copy as well.
    for (int deal = 0; deal < 9; ++deal) {
        const int dealt = collection.GetNextElement();
        EXPECT_TRUE(dealt >= 1 && dealt <= 3) << dealt;
    }
}

TEST_F(ShuffledCollectionTest, CountsTheElementsLeftInTheCurrentOrder) {
    ShuffledCollection<int> collection{{1, 2, 3, 4}, false};
    // Sorting works on a copy, which leaves the dealing order intact for the comparison with the
    // front element below.
    std::vector<int> order = collection.List();
    std::ranges::sort(order);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(collection.LeftElements(), 4);
    const int first = collection.GetNextElement();
    EXPECT_EQ(first, collection.List().front());
    EXPECT_EQ(collection.LeftElements(), 3);
    for (int deal = 0; deal < 3; ++deal) {
        (void)collection.GetNextElement();
    }
    EXPECT_EQ(collection.LeftElements(), 0);
    (void)collection.GetNextElement();
    // Dealing the last element does not start a new order; the next deal does, and it uses one of
    // the four at once.
    EXPECT_EQ(collection.LeftElements(), 3);
}

TEST_F(ShuffledCollectionTest, AnEmptyCollectionLogsAndDealsADefault) {
    engine::LogCapture log;
    ShuffledCollection<std::string> collection{{}, true};
    EXPECT_EQ(collection.GetNextElement(), "");
    EXPECT_EQ(collection.LeftElements(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no element"));
}

}  // namespace
