/*
 * Checks which offers a restocking store screen draws, how it keeps them in the preferences, and
 * when it brings them back instead of drawing anew. Enabling a screen starts either path: a
 * restock date still ahead on the game clock restores the recorded offers, while a missing,
 * unreadable or past date leads to a new draw, new records and a new date. The tests steer that
 * choice by moving the clock, seeding the random generator and editing stored strings. Preferences
 * outlast a round, so the tests that loop reset what they depend on.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/random/Random.h"
#include "platform/sys/DateTime.h"
#include "state/stores/restock/NStoreControllerBase.h"
#include "tests/state/stores/restock/RestockFixture.h"

namespace {

using engine::LogType;
using engine::PlayerPrefs;
using Quillmoss::Inventory::NEconomyModifier;
using Quillmoss::Inventory::NStoreControllerBase;

using RestockOffersTest = RestockFixture;

// Stored dates are compared as exact text, so the expected ones are built from this moment with
// AddSeconds and ToString. It equals the harness's default local time, and the offsets given to
// ClockAt are seconds counted from it.
const sys::DateTime kStart{2026, 12, 18, 13, 5, 0, sys::DateTimeKind::Local};

// Reads the raw record strings, so that two snapshots can be compared character by character.
// Records(7, 3) reads 7_Item_0, 7_Item_1 and 7_Item_2.
std::vector<std::string> Records(int key, int places) {
    std::vector<std::string> records;
    for (int place = 0; place < places; ++place) {
        records.push_back(PlayerPrefs::GetString(std::to_string(key) + "_Item_" + std::to_string(place)));
    }
    return records;
}

// The restock interval is 5 seconds here. Enabling at second 0 stores second 5 as the date; at
// second 3 that date is still ahead, so the same offers return; at second 6 it has passed, so a
// new draw stores 6 + 5 = 11.
TEST_F(RestockOffersTest, TheOffersStayUntilTheRestockDateOnTheGameClock) {
    SetCount(TestGoods::Coins, 100);
    auto& screen = Screen();
    {
        // Each enable gets a capture in a scope of its own, so the "Reloading" of this draw cannot
        // satisfy the check on the later one.
        engine::LogCapture log;
        Enable(screen);
        EXPECT_TRUE(log.Contains(LogType::Log, "Reloading"));
    }
    EXPECT_EQ(PlayerPrefs::GetString("StoreReload_7"), kStart.AddSeconds(5).ToString());
    const std::vector<std::int32_t> drawn = Shown(screen);
    ASSERT_EQ(drawn.size(), 3U);
    // Buying before the snapshot puts the bought mark into the records, so the restore below has
    // to keep it.
    screen.OnBuyItem(screen.ItemsOnStore()[0]);
    const std::vector<std::string> records = Records(7, 3);

    Disable(screen);
    ClockAt(3);
    {
        engine::LogCapture log;
        Enable(screen);
        EXPECT_TRUE(log.Contains(LogType::Log, "Persistent"));
    }
    EXPECT_EQ(Shown(screen), drawn);
    EXPECT_TRUE(screen.ItemsOnStore()[0]->IsBought());
    EXPECT_EQ(Records(7, 3), records);
    EXPECT_EQ(PlayerPrefs::GetString("StoreReload_7"), kStart.AddSeconds(5).ToString());

    Disable(screen);
    ClockAt(6);
    {
        engine::LogCapture log;
        Enable(screen);
        EXPECT_TRUE(log.Contains(LogType::Log, "Reloading"));
    }
    EXPECT_EQ(PlayerPrefs::GetString("StoreReload_7"), kStart.AddSeconds(11).ToString());
    const std::vector<std::int32_t> redrawn = Shown(screen);
    EXPECT_EQ(std::count(redrawn.begin(), redrawn.end(), drawn[0]), 0)
        << "the bought lamp is at its limit of 1, so the new draw leaves it out";
    for (const auto& offer : screen.ItemsOnStore()) {
        EXPECT_FALSE(offer->IsBought());
    }
}

// A screen with key 7 and a plain one share the same store, whose own number is 2. The absence of
// the 2 keys is checked before the plain screen exists, since that one writes them.
TEST_F(RestockOffersTest, AKeyedScreenKeepsItsStateUnderItsOwnNumber) {
    engine::Random::InitState(3);
    auto& screen = Screen(7);
    Enable(screen);

    EXPECT_TRUE(PlayerPrefs::HasKey("StoreReload_7"));
    const std::int32_t first = Shown(screen)[0];
    EXPECT_EQ(PlayerPrefs::GetString("7_Item_0"),
              R"({"itemId":)" + std::to_string(first) + R"(,"tierUnlocked":false,"prefId":0})");
    EXPECT_EQ(PlayerPrefs::GetString("7_Item_2"),
              R"({"itemId":)" + std::to_string(Shown(screen)[2]) + R"(,"tierUnlocked":false,"prefId":2})");
    EXPECT_FALSE(PlayerPrefs::HasKey("StoreReload_2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("2_Item_0"));

    auto& object = engine::GameObject::Create("PlainScreen");
    // The object stays inactive until its store is set, because activating it is what makes the
    // screen draw and write its records.
    object.SetActive(false);
    object.AddComponent<NStoreControllerBase>().store = store.get();
    object.SetActive(true);
    EXPECT_TRUE(PlayerPrefs::HasKey("StoreReload_2")) << "the plain screen keys by the store's idStore";
    EXPECT_TRUE(PlayerPrefs::HasKey("2_Item_0"));
}

// Three of the five lamps are owned and drop out, which leaves Cobalt and Ember for five places.
// Places 0 and 1 are filled, and places 2 to 4 read as product 0.
TEST_F(RestockOffersTest, FewerCandidatesThanPlacesLeaveTrailingEmptyPlacesWithoutRecords) {
    store->numberOfShowedItems = 5;
    for (const auto& owned : {TestGoods::Amber, TestGoods::Brass, TestGoods::Dusk}) {
        SetCount(owned.counter, 1);
    }
    // Old text in the places that will stay empty shows that a draw deletes their records, rather
    // than merely not writing them.
    for (const char* key : {"7_Item_2", "7_Item_3", "7_Item_4"}) {
        PlayerPrefs::SetString(key, "stale");
    }
    auto& screen = Screen();
    Enable(screen);

    const std::vector<std::int32_t> shown = Shown(screen);
    ASSERT_EQ(shown.size(), 5U);
    // The draw may put the two lamps in either order, so they are compared as a set.
    EXPECT_EQ((std::set<std::int32_t>{shown[0], shown[1]}),
              (std::set<std::int32_t>{TestGoods::Cobalt.product, TestGoods::Ember.product}));
    EXPECT_EQ((std::vector<std::int32_t>{shown[2], shown[3], shown[4]}),
              (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_TRUE(PlayerPrefs::HasKey("7_Item_1"));
    for (const char* key : {"7_Item_2", "7_Item_3", "7_Item_4"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
}

// Calls GetNewItemsToShow without enabling the screen, so the full candidate list is seen before a
// draw picks from it. A renewable lamp stays until its count reaches the limit: Cobalt is in at 2
// and out at 3. A lamp that is not renewable drops out with the first unit, as Ember does at 1.
TEST_F(RestockOffersTest, OnlySlotsOnSaleBelowTheirLimitAndNotOwnedForGoodAreCandidates) {
    struct Case {
        const char* name;
        std::vector<std::pair<TestGoods::Good, int>> counts;
        bool brassOffSale;
        std::vector<std::int32_t> candidates;  // in slot order
    };
    const std::vector<Case> cases{
        {"nothing owned", {}, false, {201, 202, 203, 204, 205}},
        {"a renewable lamp owned below its limit",
         {{TestGoods::Cobalt, 2}},
         false,
         {201, 202, 203, 204, 205}},
        {"a renewable lamp at its limit", {{TestGoods::Cobalt, 3}}, false, {201, 202, 204, 205}},
        {"a lamp at its limit of 1", {{TestGoods::Amber, 1}}, false, {202, 203, 204, 205}},
        {"a lamp owned below its limit, not renewable", {{TestGoods::Ember, 1}}, false, {201, 202, 203, 204}},
        {"a slot off sale", {}, true, {201, 203, 204, 205}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts outlive a round, so each case starts again from nothing owned.
        for (const auto& good :
             {TestGoods::Amber, TestGoods::Brass, TestGoods::Cobalt, TestGoods::Dusk, TestGoods::Ember}) {
            SetCount(good.counter, 0);
        }
        for (const auto& [good, count] : c.counts) {
            SetCount(good.counter, count);
        }
        NEconomyModifier offSale;
        offSale.available = false;
        store->modifiers.arrayModifiers.clear();
        if (c.brassOffSale) {
            // Modifiers match slots by position: the empty first entry leaves Amber as it is, and
            // the second takes Brass, in slot 1, off sale.
            store->modifiers.arrayModifiers = {{}, Quillmoss::Inventory::ListContainer({offSale})};
        }
        auto& screen = Screen();
        const auto candidates = screen.GetNewItemsToShow();
        ASSERT_TRUE(candidates.has_value());
        std::vector<std::int32_t> products;
        for (const auto& offer : *candidates) {
            // An offer knows the index of its slot; itemIds turns that into the product id the
            // cases list, so slot 2 becomes 203.
            products.push_back(store->itemIds[static_cast<std::size_t>(offer->Index())]);
        }
        EXPECT_EQ(products, c.candidates);
    }
}

TEST_F(RestockOffersTest, TheFirstOffersComeFromTheCheapestCandidatesDrawnOnTheEnginesRandom) {
    store->minNumberOfCheapItems = 2;
    // Cheapest first: Brass 1, Dusk 2, Amber 3, Ember 4, Cobalt 5.
    const std::vector<std::int32_t> byCost{202, 204, 201, 205, 203};
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        std::vector<std::int32_t> expected = byCost;
        // Each of the first two positions swaps with a drawn index of the whole list. Draws of 3
        // and then 0 turn 202, 204, 201, 205, 203 into 205, 204, 201, 202, 203 and then 204, 205,
        // 201, 202, 203, so the second swap can still move the first pick.
        for (std::size_t position = 0; position < 2; ++position) {
            // The clamp turns a draw above 4 into the last index. The bounds and the number of
            // calls must match the screen's own, or the two random sequences part.
            const auto drawn = static_cast<std::size_t>(std::min(engine::Random::Range(0, 6), 4));
            std::swap(expected[position], expected[drawn]);
        }
        // With no stored offers the screen has to draw, and the repeated seed hands it the same
        // numbers that the expectation used up.
        PlayerPrefs::DeleteAll();
        engine::Random::InitState(seed);
        auto& screen = Screen();
        Enable(screen);

        const std::vector<std::int32_t> shown = Shown(screen);
        ASSERT_EQ(shown.size(), 3U);
        EXPECT_EQ(shown[0], expected[0]);
        EXPECT_EQ(shown[1], expected[1]);
        EXPECT_NE(std::find(expected.begin() + 2, expected.end(), shown[2]), expected.end())
            << "the third offer is one of the rest";
    }
}

// The record of place 1 is replaced while the clock is still before the restock date, so enabling
// takes the restore path. The other two offers close up: the list shrinks to two entries instead
// of keeping a gap.
TEST_F(RestockOffersTest, AStoredRecordThatCannotBeRestoredIsLoggedAndLeftOut) {
    struct Case {
        const char* stored;
        const char* error;
    };
    // The cases are a well-formed record whose product the store lacks, text that is not JSON, and
    // valid JSON that is an array instead of an object. The last two are reported by preference
    // key.
    const std::vector<Case> cases{
        {R"({"itemId":999,"tierUnlocked":false,"prefId":1})",
         R"(The item 999 doesn't exist int the store "Lamps")"},
        {"{not json", "7_Item_1"},
        {"[201]", "7_Item_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Empty preferences and the starting time make the first enable draw all three places
        // anew.
        PlayerPrefs::DeleteAll();
        ClockAt(0);
        auto& screen = Screen();
        Enable(screen);
        const std::vector<std::int32_t> drawn = Shown(screen);
        Disable(screen);
        PlayerPrefs::SetString("7_Item_1", c.stored);
        ClockAt(3);

        engine::LogCapture log;
        Enable(screen);
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
        EXPECT_EQ(Shown(screen), (std::vector<std::int32_t>{drawn[0], drawn[2]}));
        EXPECT_EQ(PlayerPrefs::GetString("7_Item_1"), c.stored) << "nothing stored is lost";
    }
}

// A date that cannot be parsed counts as no date: the screen logs its key, draws as on a first
// visit and overwrites the text with a valid date.
TEST_F(RestockOffersTest, ARestockDateThatIsNoDateRestocksWithAnError) {
    PlayerPrefs::SetString("StoreReload_7", "tomorrow");
    auto& screen = Screen();
    engine::LogCapture log;
    Enable(screen);
    EXPECT_TRUE(log.Contains(LogType::Error, "StoreReload_7"));
    EXPECT_TRUE(log.Contains(LogType::Log, "Reloading"));
    EXPECT_EQ(PlayerPrefs::GetString("StoreReload_7"), kStart.AddSeconds(5).ToString());
}

// Tries both ways into a draw without a store, enabling and a direct SetUpNewItems. Neither may
// leave a restock date behind, as no offers exist that it could belong to.
TEST_F(RestockOffersTest, AScreenWithoutAStoreOffersNothingAndSaysWhy) {
    auto& screen = Screen();
    screen.store = nullptr;
    engine::LogCapture log;
    Enable(screen);
    EXPECT_TRUE(log.Contains(LogType::Error, "has no store"));
    EXPECT_TRUE(screen.ItemsOnStore().empty());

    screen.SetUpNewItems();
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "Store items are null, probably the ammount is greater than the "
                             "items configured or the collection not exists"));
    EXPECT_FALSE(PlayerPrefs::HasKey("StoreReload_7"));
}

}  // namespace
