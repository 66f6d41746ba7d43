/*
 * Checks what a tap on an offer does to the coins, the owned count, the stored record and the
 * purchase reports, and when it must do nothing. A purchase takes the shown price, adds one unit,
 * marks the offer bought, updates its record and sends reports; too few coins or an offer already
 * bought leaves all of that unchanged. The record carries the bought mark across Disable and
 * Enable, until the next restock. Records are compared as exact text and reports by their position
 * in the list.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/prefs/PlayerPrefs.h"
#include "state/catalogue/NEconomyModifier.h"
#include "state/keys/KeysFile.h"
#include "state/stores/restock/NStoreItemBase.h"
#include "tests/state/stores/restock/RestockFixture.h"

namespace {

using engine::PlayerPrefs;
using Quillmoss::Inventory::NEconomyModifier;
using Quillmoss::Inventory::NStoreItemBase;
using Channel = RecordingPurchaseReports::Channel;
using Report = RecordingPurchaseReports::Report;

using RestockPurchaseTest = RestockFixture;

// Builds the text a place should hold, with the field order and spacing that the string comparison
// needs. The bought flag is stored as tierUnlocked: Record(201, true, 2) gives
// {"itemId":201,"tierUnlocked":true,"prefId":2}.
std::string Record(std::int32_t product, bool bought, int place) {
    return R"({"itemId":)" + std::to_string(product) + R"(,"tierUnlocked":)" + (bought ? "true" : "false") +
           R"(,"prefId":)" + std::to_string(place) + "}";
}

// The refused tap still returns the offer it was given, so a returned offer is no sign of a
// purchase.
TEST_F(RestockPurchaseTest, ATapWithTooLittleCurrencyChangesAndReportsNothing) {
    SetCount(TestGoods::Coins, 0);
    auto& screen = Screen();
    Enable(screen);
    const auto offer = screen.ItemsOnStore()[0];
    const std::string record = PlayerPrefs::GetString("7_Item_0");

    EXPECT_EQ(screen.OnBuyItem(offer), offer);

    EXPECT_FALSE(offer->IsBought()) << "the offer stays on sale";
    EXPECT_EQ(PlayerPrefs::GetString("7_Item_0"), record);
    EXPECT_EQ(Count(TestGoods::Coins), 0);
    EXPECT_EQ(offer->InventoryItem()->GetUnitsFromSaveManager(), 0);
    EXPECT_TRUE(reports->Reports().empty());
}

TEST_F(RestockPurchaseTest, ATapBuysOneUnitAtTheShownPriceThenReportsAndRecordsIt) {
    NEconomyModifier sale;
    sale.costAdditive = true;
    sale.costAdditiveAmount = -1.5F;
    // The sale sits on the store itself, so it applies to whichever offers the draw puts up.
    store->storeModifier = {sale};
    SetCount(TestGoods::Coins, 20);
    auto& screen = Screen();
    Enable(screen);
    // An offer of at least 2 coins, so the sale takes off 2 (2.5 off, truncated toward zero).
    const auto offer = *std::find_if(screen.ItemsOnStore().begin(), screen.ItemsOnStore().end(),
                                     [](const auto& shown) { return shown->Item()->costAmmount >= 2; });
    // Three numbers describe the offer and need not agree: the slot goes into the reports, the
    // product id into the record, and the place picks the preference key. Cobalt, for one, is slot
    // 2 and product 203 wherever it is shown.
    const std::int32_t slot = offer->Index();
    const std::int32_t product = store->itemIds[static_cast<std::size_t>(slot)];
    const int place = offer->SerializedData()->prefId;

    screen.OnBuyItem(offer);

    // The charge is measured from the coins, independently of the offer's own price. A base cost
    // of 3 should leave 19 of the 20 coins, which makes the charge 1 = 3 - 2.
    const int charged = 20 - Count(TestGoods::Coins);
    EXPECT_EQ(charged, offer->Item()->costAmmount - 2);
    EXPECT_EQ(offer->Cost(), charged) << "the price shown is the price taken";
    EXPECT_TRUE(offer->IsBought());
    EXPECT_EQ(offer->InventoryItem()->GetUnitsFromSaveManager(), 1);
    EXPECT_EQ(PlayerPrefs::GetString("7_Item_" + std::to_string(place)), Record(product, true, place));
    const auto& sent = reports->Reports();
    // The checks below index from the end of the list, so fewer than two reports must stop the
    // test here.
    ASSERT_GE(sent.size(), 2U);
    const std::string cost = std::to_string(charged);
    const std::string itemId = std::to_string(slot);
    // AmountOnInventory is the count after the purchase, so the first unit already reads 1.
    const Report purchase{Channel::Analytics,
                          "ItemPurchase",
                          {{"Store", "Lamps"},
                           {"ItemID", itemId},
                           {"AmountOnInventory", "1"},
                           {"Cost", cost},
                           {"Currency", "No premium"},
                           {"Status", "Purchased"}},
                          {}};
    // Carries the analytics values without Status, under a name taken from KeysFile.
    const Report attribution{Channel::Attribution,
                             std::string(AdjustKeys::KeysFile::ItemPurchase_Android),
                             {{"Store", "Lamps"},
                              {"ItemID", itemId},
                              {"AmountOnInventory", "1"},
                              {"Cost", cost},
                              {"Currency", "No premium"}},
                             {}};
    EXPECT_EQ(sent[0].name, "ItemBrought") << "the store's own purchase reports come first";
    EXPECT_EQ(sent[sent.size() - 2], purchase);
    EXPECT_EQ(sent.back(), attribution);
}

TEST_F(RestockPurchaseTest, ABoughtOfferIsSoldAfterARestoreAndIsNotBoughtAgain) {
    SetCount(TestGoods::Coins, 100);
    auto& screen = Screen();
    Enable(screen);
    screen.OnBuyItem(screen.ItemsOnStore()[0]);
    const int coins = Count(TestGoods::Coins);
    // Dropping the reports of the first purchase lets the empty list at the end show that the
    // refused attempts sent none.
    reports->Clear();

    Disable(screen);
    // Second 3 is before the restock date, so the next enable restores the bought offer instead of
    // drawing a new one.
    ClockAt(3);
    Enable(screen);
    const auto restored = screen.ItemsOnStore()[0];
    ASSERT_TRUE(restored->IsBought());
    // Both ways to buy are tried: the offer's own OnBuy refuses, and a tap through the screen
    // changes nothing either.
    EXPECT_FALSE(restored->OnBuy(screen, 1));
    screen.OnBuyItem(restored);

    EXPECT_EQ(Count(TestGoods::Coins), coins);
    EXPECT_EQ(restored->InventoryItem()->GetUnitsFromSaveManager(), 1);
    EXPECT_TRUE(reports->Reports().empty());
}

// The offer in memory is enough to rebuild a deleted record in full: its product, its place and
// the new bought mark.
TEST_F(RestockPurchaseTest, APurchaseWhoseRecordWentMissingWritesItAnewMarkedBought) {
    SetCount(TestGoods::Coins, 100);
    auto& screen = Screen();
    Enable(screen);
    const auto offer = screen.ItemsOnStore()[2];
    const std::int32_t product = store->itemIds[static_cast<std::size_t>(offer->Index())];
    PlayerPrefs::DeleteKey("7_Item_2");

    screen.OnBuyItem(offer);

    EXPECT_EQ(PlayerPrefs::GetString("7_Item_2"), Record(product, true, 2));
}

// With no record stored there is nothing left to buy, so the answer is true even before the first
// enable. After the draw, two purchases out of three still leave it false.
TEST_F(RestockPurchaseTest, TheStoreIsSoldOutWhenEveryStoredOfferIsBought) {
    SetCount(TestGoods::Coins, 100);
    auto& screen = Screen();
    EXPECT_TRUE(screen.IsStoreSoldOut()) << "no stored offer at all";
    Enable(screen);
    EXPECT_FALSE(screen.IsStoreSoldOut());

    screen.OnBuyItem(screen.ItemsOnStore()[0]);
    screen.OnBuyItem(screen.ItemsOnStore()[1]);
    EXPECT_FALSE(screen.IsStoreSoldOut());
    screen.OnBuyItem(screen.ItemsOnStore()[2]);
    EXPECT_TRUE(screen.IsStoreSoldOut());
}

// The offer is built by hand, with no screen involved. Over the two calls the coins go from 0 to 2
// to 4 while the count goes from 1 to 0 and stays there: OnSell pays per call, not per unit held.
TEST_F(RestockPurchaseTest, SellingBackPaysTheSaleAmountWithoutCheckingOwnership) {
    // Amber sells back for 2 coins.
    NStoreItemBase offer(store->GetInventoryItem(0), store->GetProduct(TestGoods::Amber.product),
                         std::nullopt, 0);
    SetCount(TestGoods::Amber.counter, 1);

    offer.OnSell();
    EXPECT_EQ(Count(TestGoods::Coins), 2);
    EXPECT_EQ(Count(TestGoods::Amber.counter), 0);
    offer.OnSell();
    EXPECT_EQ(Count(TestGoods::Coins), 4);
    EXPECT_EQ(Count(TestGoods::Amber.counter), 0) << "a count never drops below 0";
}

}  // namespace
