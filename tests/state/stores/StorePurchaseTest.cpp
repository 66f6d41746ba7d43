/*
 * Follows purchases from the store call to the saved balances, the item counters and the recorded
 * reports. Each test sets the currency it needs, buys through the bool or the PurchaseResult form
 * of the call, then reads the variables back. Successful purchases are compared with a full list
 * of reports, so their order and every parameter matter. Refused ones must leave balances,
 * counters and reports as they were.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/sys/TimeSpan.h"
#include "state/keys/KeysFile.h"
#include "state/stores/PurchaseResult.h"
#include "tests/state/stores/RecordingPurchaseReports.h"
#include "tests/state/stores/StoreFixture.h"
#include "util/time/NTimeManager.h"

namespace {

using Quillmoss::Inventory::ListContainer;
using Quillmoss::Inventory::PurchaseResult;
using Quillmoss::TimeManager::NTimeManager;
using Channel = RecordingPurchaseReports::Channel;
using Report = RecordingPurchaseReports::Report;

// Product and service purchases are both expected under this one attribution token; the parameter
// name tells them apart.
const std::string kItemPurchaseToken{AdjustKeys::KeysFile::ItemPurchase_Android};

using StorePurchaseTest = StoreFixture;

TEST_F(StorePurchaseTest, TooLittleCurrencyChangesAndReportsNothing) {
    // Three Reds cost 3 * 10 = 30, so the balance is one coin short.
    SetValue(TestTrading::Coins, 29);

    EXPECT_FALSE(store->buyProduct(TestTrading::Red, 3));
    EXPECT_EQ(store->TryBuyProduct(TestTrading::Red, 3), PurchaseResult::NotEnoughCurrency);
    EXPECT_EQ(Value(TestTrading::Coins), 29);
    EXPECT_EQ(Value(TestTrading::RedCount), 0);
    EXPECT_TRUE(reports->Reports().empty());
}

TEST_F(StorePurchaseTest, EnoughCurrencyPaysGrantsAndReportsTheMoneyBeforePayment) {
    SetValue(TestTrading::Coins, 30);
    // One owned Blue makes the reported TotalItems 1. Counted after the purchase, Red would be
    // included and the figure would be 2.
    SetValue(TestTrading::BlueCount, 1);

    EXPECT_TRUE(store->buyProduct(TestTrading::Red, 3));

    EXPECT_EQ(Value(TestTrading::Coins), 0);
    EXPECT_EQ(Value(TestTrading::RedCount), 3);
    // Price is the unit price, 10, although 30 coins are paid for three, and Money is the balance
    // before payment. The analytics and attribution channels carry their parameters as text in the
    // third field, while engine analytics carries typed values in the fourth.
    const std::vector<Report> expected{
        {Channel::Analytics, "ItemBrought", {{"ItemBrought", "Red"}, {"Price", "10"}, {"Money", "30"}}, {}},
        {Channel::Attribution, kItemPurchaseToken, {{"ItemBrought", "Red"}, {"Price", "10"}}, {}},
        {Channel::EngineAnalytics,
         "Total_Items",
         {},
         {{"IdStore", 7}, {"StoreName", "Skins"}, {"Money", 30}}},
        {Channel::EngineAnalytics, "ItemBrought", {}, {{"Name", "Red"}, {"Price", 10}, {"TotalItems", 1}}},
        {Channel::Analytics,
         "TotalItems",
         {{"IdStore", "7"}, {"StoreName", "Skins"}, {"TotalItems", "1"}},
         {}},
    };
    EXPECT_EQ(reports->Reports(), expected) << "TotalItems counts what was owned before this purchase";
}

TEST_F(StorePurchaseTest, AProductIsPaidInItsOwnCurrencyByProductOrCatalogueEntry) {
    SetValue(TestTrading::Coins, 100);
    SetValue(TestTrading::Hearts, 40);

    // This overload takes the catalogue entry instead of its id. Gold costs 30 hearts, so 40
    // becomes 10 and the coins are left alone.
    EXPECT_TRUE(store->buyProduct(*store->GetProduct(TestTrading::Gold), 1));
    EXPECT_EQ(Value(TestTrading::Hearts), 10);
    EXPECT_EQ(Value(TestTrading::Coins), 100);
    EXPECT_EQ(Value(TestTrading::GoldCount), 1);
}

TEST_F(StorePurchaseTest, TheChargeIsTheStoresPriceAtTheGameClocksNow) {
    store->storeModifier = {During(Times(0.5F), 13, 14)};
    // Exactly enough for both purchases: 20 * 0.5 = 10 inside the window, then the full 20 after
    // the clock has moved past it.
    SetValue(TestTrading::Coins, 30);

    EXPECT_TRUE(store->buyProduct(TestTrading::Blue, 1));
    EXPECT_EQ(Value(TestTrading::Coins), 20) << "half price at 13:05";

    NTimeManager::OverwriteCurrentTime(sys::TimeSpan::FromHours(3));
    EXPECT_EQ(store->TryBuyProduct(TestTrading::Blue, 1), PurchaseResult::Bought);
    EXPECT_EQ(Value(TestTrading::Coins), 0) << "full price at 16:05";
    EXPECT_EQ(Value(TestTrading::BlueCount), 2);
}

TEST_F(StorePurchaseTest, ANegativePriceAddsCurrency) {
    // Red's price becomes 10 - 15 = -5, so buying two charges -10 and the balance rises from 0 to
    // 10. An empty purse is enough for such a purchase.
    store->modifiers.arrayModifiers = {ListContainer({Plus(-15)})};
    SetValue(TestTrading::Coins, 0);

    EXPECT_TRUE(store->buyProduct(TestTrading::Red, 2));
    EXPECT_EQ(Value(TestTrading::Coins), 10);
    EXPECT_EQ(Value(TestTrading::RedCount), 2);
}

TEST_F(StorePurchaseTest, APurchaseThatCannotGoThroughChangesAndReportsNothing) {
    // The unknown id has an empty list of its own at index 1, so the OffSale list at index 2
    // belongs to Blue. Gold is left out of the store to separate being in the catalogue from being
    // listed here.
    store->itemIds = {TestTrading::Red, TestTrading::Missing, TestTrading::Blue, TestTrading::Ghost};
    store->modifiers.arrayModifiers = {ListContainer(), ListContainer(), ListContainer({OffSale()})};
    SetValue(TestTrading::Coins, 1000);

    // The last case asks for 101 Reds at 10 coins, 1010 in all, just above the 1000 available.
    const struct {
        int product;
        int quantity;
        PurchaseResult result;
    } cases[] = {
        {TestTrading::Gold, 1, PurchaseResult::UnknownEntry},  // in the catalogue, not in this store
        {TestTrading::Missing, 1, PurchaseResult::UnknownEntry},
        {TestTrading::Blue, 1, PurchaseResult::Unavailable},
        {TestTrading::Ghost, 1, PurchaseResult::UndeclaredCounter},
        {TestTrading::Red, 0, PurchaseResult::InvalidQuantity},
        {TestTrading::Red, -2, PurchaseResult::InvalidQuantity},
        {TestTrading::Red, 101, PurchaseResult::NotEnoughCurrency},
    };
    // The cases share one store and one balance with no reset between them, so each also relies on
    // the earlier ones having changed nothing.
    for (const auto& purchase : cases) {
        EXPECT_EQ(store->TryBuyProduct(purchase.product, purchase.quantity), purchase.result)
            << purchase.product << " x" << purchase.quantity;
    }
    EXPECT_EQ(Value(TestTrading::Coins), 1000);
    EXPECT_EQ(Value(TestTrading::RedCount), 0);
    EXPECT_EQ(Value(TestTrading::BlueCount), 0);
    EXPECT_TRUE(reports->Reports().empty());
}

TEST_F(StorePurchaseTest, AServiceIsPaidAndReportedAndGrantsNothing) {
    SetValue(TestTrading::Coins, 30);

    // Services are bought by slot, not by id: Skip is slot 0 although its id is 7. Products, in
    // contrast, are bought by product id.
    EXPECT_TRUE(store->buyService(0, 1));

    EXPECT_EQ(Value(TestTrading::Coins), 5);
    // Three reports are expected against five for a product: there are no item totals, and the
    // engine analytics event carries the service in its name and has no parameters.
    const std::vector<Report> expected{
        {Channel::Analytics,
         "ServiceBrought",
         {{"ServiceBrought", "Skip"}, {"Price", "25"}, {"Money", "30"}},
         {}},
        {Channel::Attribution, kItemPurchaseToken, {{"ServiceBrought", "Skip"}, {"Price", "25"}}, {}},
        {Channel::EngineAnalytics, "Skip_ServiceBrought", {}, {}},
    };
    EXPECT_EQ(reports->Reports(), expected);
}

TEST_F(StorePurchaseTest, AServiceThatCannotBePaidChangesNothing) {
    // Two Skips cost 50, one more than this. Reroll is free, so its refusal can come only from the
    // OffSale list, and slot 2 is past the last service.
    SetValue(TestTrading::Coins, 49);
    store->servicesModifiers.arrayModifiers = {ListContainer(), ListContainer({OffSale()})};

    EXPECT_EQ(store->TryBuyService(0, 2), PurchaseResult::NotEnoughCurrency);
    EXPECT_EQ(store->TryBuyService(1, 1), PurchaseResult::Unavailable);
    EXPECT_EQ(store->TryBuyService(2, 1), PurchaseResult::UnknownEntry);
    EXPECT_EQ(Value(TestTrading::Coins), 49);
    EXPECT_TRUE(reports->Reports().empty());
}

}  // namespace
