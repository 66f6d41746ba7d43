/*
 * Checks how inventory records are loaded from a resource folder and how records and items are
 * found by type, id or GUID. The first lookup loads the records, which then stay in memory for the
 * run, so a test that changes the folder afterwards needs RefreshData(true) or a new run to see
 * it. When nothing was found, the next lookup tries the folder again. The last test runs without
 * the fixture, and so without an engine.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/inventory/InventoriesRecord.h"
#include "state/inventory/InventoryItemBase.h"
#include "state/inventory/InventoryRecordBase.h"
#include "tests/state/inventory/InventoryFixture.h"

namespace {

using Quillmoss::Inventory::eInventoryType;
using Quillmoss::Inventory::InventoriesRecord;
using Quillmoss::Inventory::InventoryItemBase;
using Quillmoss::Inventory::InventoryRecordBase;
namespace Data = InventoryTestData;

// Loaded after "Inventory_Items" (records load in the order of their paths): a second Items record whose
// first item repeats Apple's GUID under another id.
constexpr std::string_view kMoreItems = R"({"inventoryType": 1, "inventoryObjects": [
    {"type": 1, "id": 40, "objectName": "AppleAgain", "smidSerializable": "48e2df38-5b9e-417b-b458-a890b3162fbc"},
    {"type": 1, "id": 41, "objectName": "Quince", "smidSerializable": "08836d6e-c1d9-4059-b3cd-4fe1ce4bc58a"}
]})";

using InventoriesRecordTest = InventoryFixture;

TEST_F(InventoriesRecordTest, FindsRecordsByTypeAndItemsByTypeIdOrGuid) {
    const InventoryRecordBase* items = InventoriesRecord::GetInventoryDictionary(eInventoryType::Items);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->Name(), "Inventory_Items");

    const InventoryItemBase* pear =
        InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Items, 5);
    ASSERT_NE(pear, nullptr);
    EXPECT_EQ(pear->ObjectName(), "Pear");
    EXPECT_EQ(InventoriesRecord::GetItemFromGUID(Data::Id(Data::Gems))->ObjectName(), "Gems");

    // A type without a record, an unknown id in an existing record and an unknown GUID all give
    // null, so callers can't tell these cases apart by the result.
    EXPECT_EQ(InventoriesRecord::GetInventoryDictionary(eInventoryType::TrainSkins), nullptr);
    EXPECT_EQ(InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Items, 42), nullptr);
    EXPECT_EQ(InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::TrainSkins, 1), nullptr);
    EXPECT_EQ(InventoriesRecord::GetItemFromGUID(Data::Id(Data::Undeclared)), nullptr);
}

TEST_F(InventoriesRecordTest, TheLastItemIdIsTheLastInAuthoredOrder) {
    // The Items record lists ids 1, 5, 7, 2.
    EXPECT_EQ(InventoriesRecord::GetLastItemIdFromInventory(eInventoryType::Items), 2);
    EXPECT_EQ(InventoriesRecord::GetLastItemIdFromInventory(eInventoryType::TrainSkins), 0);
    WriteResource("InventoryRecord/Inventory_TrainSkins", R"({"inventoryType": 13, "inventoryObjects": []})");
    // The lookups above have already loaded the records, so the new file is seen only after a
    // forced refresh. A record with no items gives 0, just like a type with no record.
    ASSERT_NE(InventoriesRecord::RefreshData(true), nullptr);
    ASSERT_NE(InventoriesRecord::GetInventoryDictionary(eInventoryType::TrainSkins), nullptr);
    EXPECT_EQ(InventoriesRecord::GetLastItemIdFromInventory(eInventoryType::TrainSkins), 0);
}

TEST_F(InventoriesRecordTest, TheFirstLoadedRecordOfATypeWinsWhileItemsOfBothAreFoundByGuid) {
    // Written before the first lookup, so the ordinary load picks it up without a refresh.
    WriteResource("InventoryRecord/Inventory_ItemsMore", kMoreItems);
    EXPECT_EQ(InventoriesRecord::GetInventoryDictionary(eInventoryType::Items)->Name(), "Inventory_Items");
    // Id 41 exists only in the second Items record, and the search by type stops at the first one.
    // A GUID search goes through both records.
    EXPECT_EQ(InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Items, 41), nullptr);
    // Quince repeats Plum's GUID and Plum comes first; AppleAgain likewise behind Apple.
    EXPECT_EQ(InventoriesRecord::GetItemFromGUID(Data::Id(Data::Plum))->ObjectName(), "Plum");
    EXPECT_EQ(InventoriesRecord::GetItemFromGUID(Data::Id(Data::Apple))->ObjectName(), "Apple");
    EXPECT_EQ(InventoriesRecord::GetAllInventoryNames(),
              (std::vector<std::string>{"Inventory_Currency", "Inventory_Items", "Inventory_ItemsMore"}));
}

TEST_F(InventoriesRecordTest, WithoutRecordsEveryLookupFindsNothingUntilOneIsAuthored) {
    RemoveResourceFolder(InventoriesRecord::ResourceFolder);
    // The forced refresh drops what may have been loaded and returns null when the folder holds no
    // records.
    EXPECT_EQ(InventoriesRecord::RefreshData(true), nullptr);
    EXPECT_EQ(InventoriesRecord::GetInventoryDictionary(eInventoryType::Items), nullptr);
    EXPECT_EQ(InventoriesRecord::GetItemFromGUID(Data::Id(Data::Apple)), nullptr);
    EXPECT_EQ(InventoriesRecord::GetLastItemIdFromInventory(eInventoryType::Items), 0);
    EXPECT_TRUE(InventoriesRecord::GetAllInventoryNames().empty());

    WriteResource("InventoryRecord/Inventory_More", kMoreItems);
    // No refresh is needed here: an empty result is not kept, so this lookup reads the folder
    // again and finds the new record.
    ASSERT_NE(InventoriesRecord::GetInventoryDictionary(eInventoryType::Items), nullptr);
    EXPECT_EQ(InventoriesRecord::GetLastItemIdFromInventory(eInventoryType::Items), 41);
}

TEST_F(InventoriesRecordTest, ARunKeepsItsRecordsAndTheNextRunLoadsTheContentAfresh) {
    ASSERT_NE(InventoriesRecord::GetItemFromGUID(Data::Id(Data::Pear)), nullptr);
    const InventoriesRecord::RecordList* first = InventoriesRecord::GetInventoryList();
    // Without the force flag, the list already loaded is returned, as the same pointer.
    EXPECT_EQ(InventoriesRecord::RefreshData(false), first);

    RemoveResourceFolder(InventoriesRecord::ResourceFolder);
    // The files are gone, but the item still comes from the records in memory. After the new run
    // the lookup reads the empty folder and finds nothing.
    EXPECT_EQ(InventoriesRecord::GetItemFromGUID(Data::Id(Data::Pear))->ObjectName(), "Pear");

    StartNewRun();
    EXPECT_EQ(InventoriesRecord::GetInventoryList(), nullptr);
    EXPECT_EQ(InventoriesRecord::GetItemFromGUID(Data::Id(Data::Pear)), nullptr);
}

// Without an engine the call throws a logic_error instead of returning null, so a call made too
// early is not mistaken for a project with no records.
TEST(InventoriesRecordWithoutEngineTest, LookupsNeedARunningEngine) {
    EXPECT_THROW((void)InventoriesRecord::GetInventoryList(), std::logic_error);
}

}  // namespace
