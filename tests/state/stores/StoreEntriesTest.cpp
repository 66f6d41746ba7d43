/*
 * Checks how a store turns its slots into catalogue entries, items and services, which of them it
 * lists as owned or on offer, and how it loads from JSON. Tests start from the fixture's
 * four-product store and, where needed, rewrite its id lists, modifiers or saved counters before
 * asking. Two kinds of id meet here: product ids such as 102, and the ids of the items they sell,
 * such as 2. Modifier lists belong to entries by position, so a change to one array has to keep
 * step with the other.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"
#include "platform/sys/Guid.h"
#include "state/catalogue/ProductObject.h"
#include "state/inventory/InventoryType.h"
#include "state/stores/NStoreObject.h"
#include "tests/state/stores/StoreFixture.h"

namespace {

using Quillmoss::Inventory::eInventoryType;
using Quillmoss::Inventory::ListContainer;
using Quillmoss::Inventory::NStoreObject;
using Quillmoss::Inventory::ProductObject;

using StoreEntriesTest = StoreFixture;

// Gives the item ids, not the product ids, in the order of the input: the fixture's full store
// reads 1, 2, 3, 4 rather than 101 to 104. Each pointer is dereferenced, so the list must hold no
// null.
std::vector<int> ItemIdsOf(const std::vector<ProductObject*>& products) {
    std::vector<int> ids;
    for (const ProductObject* product : products) {
        ids.push_back(product->inventoryId);
    }
    return ids;
}

TEST_F(StoreEntriesTest, ANewStoreHasTheAuthoringDefaults) {
    const NStoreObject fresh(12);
    EXPECT_EQ(fresh.idStore, 12);
    EXPECT_EQ(fresh.storeName, "NewStore");
    EXPECT_EQ(fresh.minNumberOfCheapItems, 1);
    EXPECT_EQ(fresh.numberOfShowedItems, 3);
    EXPECT_EQ(fresh.RestockTimeInSeconds(), 5);
    EXPECT_EQ(fresh.StorePref(), "StoreReload_12");
    EXPECT_EQ(fresh.GetPrefsKey(), 12);
}

TEST_F(StoreEntriesTest, SlotsNameTheirProductsItemsAndServices) {
    EXPECT_EQ(store->GetProduct(TestTrading::Blue)->inventoryId, 2) << "GetProduct takes a product id";
    EXPECT_EQ(store->GetProduct(1), nullptr);
    // The index returned for a product is its catalogue id, 103 for Gold, and not its slot in the
    // store, which is 2.
    EXPECT_EQ(store->GetIndexOfProduct(*store->GetProduct(TestTrading::Gold)), TestTrading::Gold);
    EXPECT_EQ(store->GetInventoryType(1), eInventoryType::TrainSkins);
    EXPECT_EQ(store->GetInventoryType(9), std::nullopt);
    EXPECT_EQ(store->GetInventoryItem(1)->ObjectName(), "Blue");
    EXPECT_EQ(store->GetAllInventoryItems().size(), 4u);
    EXPECT_EQ(ItemIdsOf(store->GetAllProducts()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(store->GetService(0)->name, "Skip");
    EXPECT_EQ(store->GetService(2), nullptr);
    ASSERT_EQ(store->GetAllServices().size(), 2u);
    EXPECT_EQ(store->GetAllServices()[1]->name, "Reroll");
}

TEST_F(StoreEntriesTest, AnUnknownProductIdIsDroppedWithItsOwnModifierList) {
    // Three ids and three lists line up by position. Once 999 is dropped together with the middle
    // list, Blue moves from slot 1 of three to slot 1 of two and keeps Plus(3), so it costs 20 + 3
    // = 23. Had only the id gone, Blue would have picked up Plus(2) and cost 22.
    store->itemIds = {TestTrading::Red, TestTrading::Missing, TestTrading::Blue};
    store->modifiers.arrayModifiers = {ListContainer({Plus(1)}), ListContainer({Plus(2)}),
                                       ListContainer({Plus(3)})};

    EXPECT_EQ(ItemIdsOf(store->GetAllProducts()), (std::vector<int>{1, 2}));
    EXPECT_EQ(store->itemIds, (std::vector<int>{TestTrading::Red, TestTrading::Blue}));
    EXPECT_EQ(store->getPrice(0, At(13), true), 11);
    EXPECT_EQ(store->getPrice(1, At(13), true), 23) << "Blue keeps its own list";
}

TEST_F(StoreEntriesTest, ProductsAreFoundByTheItemTheySellWithTheirSlotHere) {
    const auto listed = store->GetProductByInventoryID(eInventoryType::TrainSkins, 3);
    EXPECT_EQ(listed.product, store->GetProduct(TestTrading::Gold));
    EXPECT_EQ(listed.index, 2);

    // The lookup searches the whole catalogue and the index only says where this store lists the
    // product, so a caller has to check for -1 before using it as a slot.
    store->itemIds = {TestTrading::Red};
    const auto unlisted = store->GetProductByInventoryID(eInventoryType::TrainSkins, 3);
    EXPECT_EQ(unlisted.product, store->GetProduct(TestTrading::Gold));
    EXPECT_EQ(unlisted.index, -1) << "sold by the catalogue, not by this store";

    const auto unsold = store->GetProductByInventoryID(eInventoryType::Wallpapers, 3);
    EXPECT_EQ(unsold.product, nullptr);
    EXPECT_EQ(unsold.index, -1);

    // The GUID is that of the variable counting the item. Coins is a declared variable too, but no
    // item record refers to it, so the result converts to false.
    const auto byGuid = store->GetProductByGUID(sys::Guid::Parse(TestTrading::RedCount));
    EXPECT_EQ(byGuid.index, 0);
    EXPECT_FALSE(store->GetProductByGUID(sys::Guid::Parse(TestTrading::Coins))) << "no item has that GUID";
}

TEST_F(StoreEntriesTest, OwnedMeansACountOtherThanZeroWhileOfferedMeansNotAbove) {
    // A count of -1 tells the two rules apart: it is not zero, so Red is owned, and it is not
    // above zero, so Red is still offered. Blue at 1 is owned and no longer offered, while Gold at
    // 0 is only offered.
    SetValue(TestTrading::RedCount, -1);
    SetValue(TestTrading::BlueCount, 1);

    EXPECT_EQ(ItemIdsOf(store->GetUnlockedProducts()), (std::vector<int>{1, 2}));
    EXPECT_EQ(ItemIdsOf(store->GetAvailableProducts(At(13))), (std::vector<int>{1, 3}))
        << "Ghost has no counter to grant it, so it is never offered";
}

TEST_F(StoreEntriesTest, OffersFollowTheGoverningAvailability) {
    // Red is off sale at any hour and Blue only during hour 13, so Blue comes back at 14. Gold has
    // no list and is unaffected. The single service list covers slot 0, Skip, which leaves Reroll
    // on offer.
    store->modifiers.arrayModifiers = {ListContainer({OffSale()}),
                                       ListContainer({During(OffSale(), 13, 13)})};
    store->servicesModifiers.arrayModifiers = {ListContainer({OffSale()})};

    EXPECT_EQ(ItemIdsOf(store->GetAvailableProducts(At(13))), (std::vector<int>{3}));
    EXPECT_EQ(ItemIdsOf(store->GetAvailableProducts(At(14))), (std::vector<int>{2, 3}));
    const auto services = store->GetAvailableServices(At(13));
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0]->name, "Reroll");
}

// Offers and purchases follow one rule: what is offered can be bought.
TEST_F(StoreEntriesTest, AnEntryAuthoredOffSaleIsNeitherOfferedNorSoldUnderAHoldingModifier) {
    store->GetProduct(TestTrading::Gold)->available = false;
    store->GetService(0)->available = false;
    // Plus(0) holds without changing a price, so a modifier governs both entries: Gold through its
    // slot list, Skip through the store's. Neither may override the entry's own flag.
    store->modifiers.arrayModifiers = {ListContainer(), ListContainer(), ListContainer({Plus(0)})};
    store->storeModifier = {Plus(0)};
    // Both balances cover the prices of 30 hearts and 25 coins, so a refusal cannot come from lack
    // of money.
    SetValue(TestTrading::Coins, 100);
    SetValue(TestTrading::Hearts, 100);

    EXPECT_EQ(ItemIdsOf(store->GetAvailableProducts(At(13))), (std::vector<int>{1, 2}));
    EXPECT_FALSE(store->buyProduct(TestTrading::Gold, 1));
    const auto services = store->GetAvailableServices(At(13));
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0]->name, "Reroll");
    EXPECT_FALSE(store->buyService(0, 1));
    EXPECT_EQ(Value(TestTrading::Hearts), 100);
    EXPECT_EQ(Value(TestTrading::Coins), 100);
}

TEST_F(StoreEntriesTest, AStoreReadsFromItsAuthoredFile) {
    // The ids are listed as 102, 101, so slot 0 is Blue with its own +4, giving 24, and slot 1 is
    // Red, which falls back to the store's modifier. That window runs from 22 to 2 across
    // midnight, so it holds at 23 and not at 13.
    const auto text = R"({"$type": "NStoreObject", "idStore": 3, "storeName": "Seats", "itemIds": [102, 101],
        "modifiers": {"arrayModifiers": [{"modifiers": [{"costAdditive": true, "costAdditiveAmount": 4}]}]},
        "storeModifier": [{"costPriceMultiplier": 2, "timeLapse": {"lapses": [{"fromLapse": 22, "toLapse": 2}]}}]})";
    NStoreObject loaded;
    engine::JsonUtility::FromJsonOverwrite(text, loaded);
    EXPECT_EQ(loaded.storeName, "Seats");
    EXPECT_EQ(loaded.getPrice(0, At(13), true), 24);
    EXPECT_EQ(loaded.getPrice(1, At(23), true), 20) << "the store's night modifier doubles Red's 10";
    EXPECT_EQ(loaded.getPrice(1, At(13), true), 10);
}

}  // namespace
