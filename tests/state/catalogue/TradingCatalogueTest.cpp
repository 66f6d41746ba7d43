/*
 * Loads a small trading catalogue and a few stores from written resources, then checks lookups,
 * prices, currencies, selling back and error reports. Products and services sit in lists whose ids
 * are held in separate lists at the same positions, so the lookups translate between id, position
 * and entry. Amounts of items and currencies live in saved variables, which the tests set and read
 * through the fixture. The catalogue and stores load when first asked for, so resources must be
 * written before that; a new run reads the stores again.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/sys/DateTime.h"
#include "state/catalogue/ProductObject.h"
#include "state/catalogue/ServiceObject.h"
#include "state/catalogue/TradingManager.h"
#include "state/catalogue/TradingObject.h"
#include "state/save/VariableBase.h"
#include "state/stores/NStoreObject.h"
#include "tests/state/inventory/InventoryFixture.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using Quillmoss::Inventory::eInventoryType;
using Quillmoss::Inventory::ProductObject;
using Quillmoss::Inventory::ServiceObject;
using Quillmoss::Inventory::TradingObject;
using Quillmoss::VoveVuzuruzad::TradingManager;
using sys::DateTime;
namespace Data = InventoryTestData;

const DateTime kNoon{2026, 12, 18, 12, 0, 0};

// Products 10 Apple (coins), 20 Pear (gems, sold back for 7), 30 an item no record has (off sale) and 40 Fig
// (its own currency all zeros); services 4 Refill and 6 Skip (off sale while a modifier holds).
constexpr std::string_view kTrading = R"({"$type": "TradingObject",
    "Products": [
        {"costAmmount": 100, "inventory": 1, "inventoryId": 1},
        {"costAmmount": 30, "defaultCurrency": false, "currency": "153288d1-8850-4ba1-b9c7-52b480b014d5",
         "inventory": 1, "inventoryId": 5, "sellAmmount": 7},
        {"available": false, "costAmmount": 5, "inventory": 1, "inventoryId": 99},
        {"costAmmount": 8, "defaultCurrency": false, "currency": "00000000-0000-0000-0000-000000000000",
         "inventory": 1, "inventoryId": 2}],
    "indexProducts": [10, 20, 30, 40],
    "Services": [{"name": "Refill", "costAmmount": 25},
                 {"name": "Skip", "costAmmount": 50, "modifiers": [{"available": false}]}],
    "indexServices": [4, 6],
    "defualtCurrency": "f8feecf1-8d20-4045-8c2e-2056b25af98a"})";

class TradingCatalogueTest : public InventoryFixture {
protected:
    // The base fixture is set up first, then the catalogue is written, before a test body can ask
    // for it and trigger the load.
    void SetUp() override {
        InventoryFixture::SetUp();
        WriteResource(TradingManager::TradingResourcePath, kTrading);
    }

    static TradingObject& Catalogue() { return *TradingManager::tradingObject(); }
};

TEST_F(TradingCatalogueTest, FindsEntriesByIdAndTellsTheirIds) {
    ASSERT_NE(TradingManager::tradingObject(), nullptr);
    ProductObject* pear = Catalogue().GetProduct(20);
    ASSERT_NE(pear, nullptr);
    EXPECT_EQ(pear->name(), "Pear");
    EXPECT_EQ(Catalogue().GetProductIndex(*pear), 20);
    // 1 is Apple's item id and also Pear's position in the list, but no product has it as its
    // catalogue id.
    EXPECT_EQ(Catalogue().GetProduct(1), nullptr);
    // This product sells the same item as Pear but is not an entry of the catalogue, so it has no
    // id and the answer is -1.
    EXPECT_EQ(Catalogue().GetProductIndex(ProductObject(eInventoryType::Items, 5)), -1);

    ServiceObject* refill = Catalogue().GetService(4);
    ASSERT_NE(refill, nullptr);
    EXPECT_EQ(refill->name, "Refill");
    EXPECT_EQ(Catalogue().GetServiceIndex(*refill), 4);
    EXPECT_EQ(Catalogue().GetService(0), nullptr);
}

TEST_F(TradingCatalogueTest, IdsChangedAfterLoadingAreFollowed) {
    ProductObject* apple = Catalogue().GetProduct(10);
    Catalogue().indexProducts[0] = 11;
    EXPECT_EQ(Catalogue().GetProduct(11), apple);
    EXPECT_EQ(Catalogue().GetProduct(10), nullptr);

    // Ids pair with products by position, so the reversed list gives 10 to the fourth product and
    // 40 to Apple, the first. A position remembered from an earlier lookup would now point to the
    // wrong entry.
    Catalogue().indexProducts = {40, 30, 20, 10};
    EXPECT_EQ(Catalogue().GetProduct(10), &Catalogue().Products[3]);
    EXPECT_EQ(Catalogue().GetProductIndex(*apple), 40);
}

// The index in the result is the catalogue id, 20 for Pear, and not its position, 1. Names match
// by exact case.
TEST_F(TradingCatalogueTest, FindsProductsByTheItemTheySell) {
    const auto byItem = Catalogue().GetProductByInventoryID(eInventoryType::Items, 5);
    EXPECT_EQ(byItem.product, Catalogue().GetProduct(20));
    EXPECT_EQ(byItem.index, 20);
    EXPECT_EQ(Catalogue().GetProductByName("Pear").index, 20);
    EXPECT_EQ(Catalogue().GetProductByGUID(Data::Id(Data::Apple)).index, 10);

    // The Items record has an item 7, but no product sells it. The search for "pear" passes over
    // every product, including 30, whose item does not exist, and must still end in an empty
    // result.
    for (const auto missing :
         {Catalogue().GetProductByInventoryID(eInventoryType::Items, 7), Catalogue().GetProductByName("pear"),
          Catalogue().GetProductByGUID(Data::Id(Data::Undeclared))}) {
        EXPECT_FALSE(missing);
        EXPECT_EQ(missing.index, -1);
    }
}

// Price and availability are separate questions: Skip costs 50 at kNoon although its modifier
// takes it off sale then. An unknown id gives no price at all, which callers can tell apart from a
// price of 0. The available entries come back in catalogue order.
TEST_F(TradingCatalogueTest, PricesAndAvailabilityAtADate) {
    EXPECT_EQ(Catalogue().GetProductPrice(20, kNoon), 30);
    EXPECT_EQ(Catalogue().GetServicePrice(6, kNoon), 50);
    EXPECT_EQ(Catalogue().GetProductPrice(11, kNoon), std::nullopt);

    const std::vector<ProductObject*> products = Catalogue().GetAvailableProducts(kNoon);
    EXPECT_EQ(products, (std::vector<ProductObject*>{Catalogue().GetProduct(10), Catalogue().GetProduct(20),
                                                     Catalogue().GetProduct(40)}));
    EXPECT_EQ(Catalogue().GetAvailableServices(kNoon),
              (std::vector<ServiceObject*>{Catalogue().GetService(4)}));
}

// The flag chooses the list in which the id is looked up: true for products, false for services.
// An id found in neither way, such as product 12, gives the empty GUID rather than the default
// currency.
TEST_F(TradingCatalogueTest, EntriesPayInTheirOwnCurrencyOrTheCataloguesDefault) {
    EXPECT_EQ(Catalogue().GetCurrency(10, true), Data::Id(Data::Coins));
    EXPECT_EQ(Catalogue().GetCurrency(20, true), Data::Id(Data::Gems));
    EXPECT_EQ(Catalogue().GetCurrency(4, false), Data::Id(Data::Coins));
    EXPECT_EQ(Catalogue().GetCurrency(12, true), sys::Guid::Empty);
    // An all-zero currency falls back to the default here, but not where the entry reads its own amount.
    EXPECT_EQ(Catalogue().GetCurrency(40, true), Data::Id(Data::Coins));
    EXPECT_EQ(Catalogue().GetProduct(40)->CurrencyGuid(), sys::Guid::Empty);
}

TEST_F(TradingCatalogueTest, TheCurrencyAmountIsReadAndWrittenThroughItsVariable) {
    ProductObject& apple = *Catalogue().GetProduct(10);
    ProductObject& pear = *Catalogue().GetProduct(20);
    // Apple names no currency of its own, so it reads the amount of the catalogue's default, while
    // Pear reads gems, which are still at 0.
    SetCount(Data::Coins, 12);
    EXPECT_EQ(apple.CurrencyValue(), 12);
    EXPECT_EQ(pear.CurrencyValue(), 0);

    pear.SetCurrencyValue(9);
    EXPECT_EQ(Count(Data::Gems), 9);
    ASSERT_NE(pear.currencyVariable, nullptr);
    EXPECT_EQ(pear.currencyVariable->NameVariable(), "Currency_3_Gems");

    ProductObject& fig = *Catalogue().GetProduct(40);
    // Fig's amount has no variable behind it, so the write is dropped without an error: the value
    // still reads 0 and the pointer stays null.
    fig.SetCurrencyValue(5);
    EXPECT_EQ(fig.CurrencyValue(), 0);
    EXPECT_EQ(fig.currencyVariable, nullptr);
}

TEST_F(TradingCatalogueTest, SellingBackNeedsTheUnitsAndPaysTheSalePrice) {
    ProductObject& pear = *Catalogue().GetProduct(20);
    SetCount(Data::Pear, 2);
    SetCount(Data::Gems, 1);

    // Refused sales must leave both counts alone: 3 is more than the 2 units held, and a negative
    // number would otherwise add units and take currency away.
    EXPECT_FALSE(pear.SellItem(3));
    EXPECT_FALSE(pear.SellItem(-1));
    EXPECT_EQ(Count(Data::Pear), 2);
    EXPECT_EQ(Count(Data::Gems), 1);

    EXPECT_TRUE(pear.SellItem(2));
    EXPECT_EQ(Count(Data::Pear), 0);
    // One gem held before plus 2 units at 7 each makes 15.
    EXPECT_EQ(Count(Data::Gems), 15);
    // Selling zero units is refused as well for this product, whose item is in no record.
    EXPECT_FALSE(Catalogue().GetProduct(30)->SellItem(0));
}

TEST_F(TradingCatalogueTest, AnEntryWhoseItemNoRecordHasHasNoName) {
    EXPECT_EQ(Catalogue().GetProduct(30)->GetInventoryItem(), nullptr);
    EXPECT_EQ(Catalogue().GetProduct(30)->name(), "");
}

// Wagons is written first, yet Seats gets position 0 because the load follows the paths. GetStore
// and GetStoreIndex work with that position, not with idStore: Wagons is at 1 and has idStore 2.
// Adding a store file can therefore shift the positions of others in the next run.
TEST_F(TradingCatalogueTest, LoadsEveryStoreBesideTheCatalogueInPathOrder) {
    WriteResource("Stores/Wagons", R"({"idStore": 2, "storeName": "Wagons"})");
    WriteResource("Stores/Seats", R"({"idStore": 1, "storeName": "Seats"})");

    EXPECT_EQ(TradingManager::storeNames(), (std::vector<std::string>{"Seats", "Wagons"}));
    ASSERT_EQ(TradingManager::Stores().size(), 2U);
    EXPECT_EQ(TradingManager::GetStoreIndex("Wagons"), 1);
    EXPECT_EQ(TradingManager::GetStoreIndex("wagons"), -1);
    EXPECT_EQ(TradingManager::GetStore("Wagons")->idStore, 2);
    EXPECT_EQ(TradingManager::GetStore(0)->idStore, 1);
    EXPECT_EQ(TradingManager::GetStore(2), nullptr);
    EXPECT_EQ(TradingManager::GetStore(-1), nullptr);
    EXPECT_EQ(TradingManager::GetStore("Nowhere"), nullptr);

    // Written after the first load: the stores stay as loaded for the run, and the next run reads them all.
    WriteResource("Stores/Stickers", R"({"idStore": 3, "storeName": "Stickers"})");
    TradingManager::InitializeTrading();
    EXPECT_EQ(TradingManager::storeNames(), (std::vector<std::string>{"Seats", "Wagons"}));
    StartNewRun();
    EXPECT_EQ(TradingManager::storeNames(), (std::vector<std::string>{"Seats", "Stickers", "Wagons"}));
    EXPECT_EQ(TradingManager::GetStore("Stickers")->idStore, 3);
}

using MissingTradingTest = InventoryFixture;

// A failed load is not remembered. Two requests log two errors, and once the resource exists the
// next request loads it without a new run.
TEST_F(MissingTradingTest, AMissingCatalogueIsReportedEachTimeItIsAskedFor) {
    LogCapture log;
    EXPECT_EQ(TradingManager::tradingObject(), nullptr);
    EXPECT_EQ(TradingManager::tradingObject(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "The trading file don't exist!"));

    WriteResource(TradingManager::TradingResourcePath, kTrading);
    EXPECT_NE(TradingManager::tradingObject(), nullptr);
}

// The catalogue still loads when the lists differ in length. The product without an id is reported
// with index -1, and a default currency that is not a GUID reads as the empty one instead of
// stopping the load.
TEST_F(MissingTradingTest, UnevenIdListsAreReported) {
    WriteResource(TradingManager::TradingResourcePath,
                  R"({"$type": "TradingObject", "Products": [{"inventory": 1, "inventoryId": 1}],
                      "indexProducts": [], "defualtCurrency": "coins"})");
    LogCapture log;
    ASSERT_NE(TradingManager::tradingObject(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "1 products but 0 ids"));
    EXPECT_EQ(TradingManager::tradingObject()->GetProductByInventoryID(eInventoryType::Items, 1).index, -1);
    EXPECT_EQ(TradingManager::tradingObject()->DefaultCurrencyGuid(), sys::Guid::Empty);
}

}  // namespace
