/*
 * Checks what an inventory record answers about its items: lookup by id, lists filtered by
 * ownership and limit, and totals. The fixture's constructor fills the record, and the tests then
 * set counts in the variable store, so the answers change while the record itself does not. Lists
 * come back as item pointers, which Names turns into text that can be compared in order.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "state/inventory/InventoryItemBase.h"
#include "state/inventory/InventoryRecordBase.h"
#include "tests/state/inventory/InventoryFixture.h"

namespace {

using Quillmoss::Inventory::InventoryItemBase;
using Quillmoss::Inventory::InventoryRecordBase;
namespace Data = InventoryTestData;

// The object names of the listed items, in order.
std::vector<std::string> Names(const std::vector<const InventoryItemBase*>& items) {
    // The entries are dereferenced unchecked, so the list must hold no null pointer.
    std::vector<std::string> names;
    for (const InventoryItemBase* item : items) {
        names.push_back(item->ObjectName());
    }
    return names;
}

class InventoryRecordQueriesTest : public InventoryFixture {
protected:
    // Apple 1 (unique), Pear 5 (consumable, limit 5), Plum 7 (limit 0), Fig 2 (unique), in this order.
    InventoryRecordQueriesTest() {
        // The constructor runs before SetUp, when this test's engine doesn't exist yet. Building
        // items here is fine, but counts must be set or read in the test body.
        record.InventoryObjects() = {Item(1, "Apple", 1, Data::Apple), Item(5, "Pear", 5, Data::Pear),
                                     Item(7, "Plum", 0, Data::Plum), Item(2, "Fig", 1, Data::Fig)};
    }

    InventoryRecordBase record;
};

TEST_F(InventoryRecordQueriesTest, AnswersByIdForTheItemAndNothingForAnUnknownId) {
    SetCount(Data::Pear, 3);
    EXPECT_TRUE(record.IsItemUnlocked(5));
    EXPECT_EQ(record.ItemAmmount(5), 3);
    EXPECT_FALSE(record.IsItemUnlocked(1));
    EXPECT_EQ(record.ItemAmmount(1), 0);
    // An unknown id gives the same false and 0 as a known item that isn't owned; only GetItemById,
    // with its null, tells the two apart.
    EXPECT_FALSE(record.IsItemUnlocked(42));
    EXPECT_EQ(record.ItemAmmount(42), 0);
    EXPECT_EQ(record.GetItemById(42), nullptr);
    EXPECT_EQ(record.GetTotalItems(), 4);
}

TEST_F(InventoryRecordQueriesTest, OwnedAndUnpurchasedItemsInAuthoredOrder) {
    SetCount(Data::Fig, 1);
    SetCount(Data::Plum, -1);
    // Plum at -1 counts as owned and comes before Fig, as in the record, though its id 7 is larger
    // than 2. Apple is the one item left with limit 1 and count 0. Plum's limit of 0 makes it
    // neither unique nor consumable, and Pear is listed as consumable with none owned.
    EXPECT_EQ(Names(record.GetUnlockedItems()), (std::vector<std::string>{"Plum", "Fig"}));
    EXPECT_EQ(Names(record.GetUniqueUnpurchasedItems()), (std::vector<std::string>{"Apple"}));
    EXPECT_EQ(Names(record.GetConsumableItems()), (std::vector<std::string>{"Pear"}));
}

TEST_F(InventoryRecordQueriesTest, ItemsToShowCountsUniqueAndConsumableItemsNotOwned) {
    record.InventoryObjects() = {Item(7, "Plum", 0, Data::Plum), Item(1, "Apple", 1, Data::Apple),
                                 Item(5, "Pear", 5, Data::Pear)};
    // Apple and Pear are unowned and give 2, while Plum, also unowned, is left out for its limit
    // of 0. One Pear then brings the number down to 1.
    EXPECT_EQ(record.ItemsToShowAmmount(), 2);
    SetCount(Data::Pear, 1);
    EXPECT_EQ(record.ItemsToShowAmmount(), 1);
}

TEST_F(InventoryRecordQueriesTest, ARepeatedIdIsAnsweredByItsFirstItem) {
    record.InventoryObjects() = {Item(1, "Apple", 1, Data::Apple), Item(1, "Pear", 5, Data::Pear)};
    SetCount(Data::Pear, 2);
    // The list of unlocked items goes by id as well, not by each item's own counter. With Pear at
    // 2 and Apple at 0 it is empty, because id 1 is answered by Apple. With Apple at 1 and Pear at
    // 0 both are listed, for the same reason.
    EXPECT_EQ(record.GetItemById(1)->ObjectName(), "Apple");
    EXPECT_FALSE(record.IsItemUnlocked(1));
    EXPECT_EQ(record.ItemAmmount(1), 0);
    EXPECT_TRUE(record.GetUnlockedItems().empty());

    SetCount(Data::Apple, 1);
    SetCount(Data::Pear, 0);
    EXPECT_EQ(Names(record.GetUnlockedItems()), (std::vector<std::string>{"Apple", "Pear"}));
}

TEST_F(InventoryRecordQueriesTest, ItemsByIdsFollowTheRecordsOrderEachOnce) {
    // The second 5 adds no second Pear, and 99, which the record lacks, is dropped without a gap
    // or a null.
    const std::vector<std::int32_t> ids{2, 5, 1, 5, 99};
    EXPECT_EQ(Names(record.GetItemsByIds(ids)), (std::vector<std::string>{"Apple", "Pear", "Fig"}));
}

TEST_F(InventoryRecordQueriesTest, TopIdIsTheLargestAndZeroForAnEmptyRecord) {
    // Id 7 stands third of four, so neither the last id nor the number of items would pass.
    EXPECT_EQ(record.GetTopId(), 7);
    EXPECT_EQ(InventoryRecordBase().GetTopId(), 0);
}

TEST_F(InventoryRecordQueriesTest, GuidsAndAdditionsReachAnyItem) {
    EXPECT_TRUE(record.ItemGuidExists(Data::Id(Data::Fig)));
    EXPECT_FALSE(record.ItemGuidExists(Data::Id(Data::Coins)));

    // The amount comes first, then the item. Coins isn't in this record, and Item has even given
    // it the Items type, yet the 2 units arrive: the guid alone picks the counter.
    record.AddAmmountToItem(2, Item(3, "Coins", 99, Data::Coins));
    EXPECT_EQ(Count(Data::Coins), 2);
}

}  // namespace
