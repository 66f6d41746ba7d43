/*
 * Buys a product through the store manager and checks what the analytics and attribution recorders
 * hold when the success event runs and afterwards. Each parameter row sets the two consent flags
 * and the product, and says whether a report is due. The recorders are emptied after the analytics
 * start and the store is started before the buy, so what they hold comes from the purchase. A
 * separate test covers the reading of receipt text.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/RecordingAnalyticsKit.h"
#include "platform/kits/analytics/RecordingAttributionKit.h"
#include "services/purchases/PurchaseReceipt.h"
#include "services/purchases/ZeniStoreManager.h"
#include "state/keys/KeysFile.h"
#include "tests/services/analytics/StartedAnalytics.h"
#include "tests/services/purchases/PurchaseScene.h"
#include "tests/support/EngineHarness.h"
#include "util/time/NTimeManager.h"

namespace {

using engine::PlayerPrefs;

// One case: the two flags as stored in the preferences, the full product id with its prefix, and
// whether both kits are expected to get an event.
struct ReportRow {
    int gdprNonConsent;
    int ccpaNonConsent;
    const char* productId;
    bool reported;
};

class PurchaseReportTest : public ::testing::TestWithParam<ReportRow> {};

// The store manager alone, so its success event is the buyer: what was sent and stored when it runs.
TEST_P(PurchaseReportTest, ReportsBeforeTheGrantOnlyWithConsentAndNeverTheVipProduct) {
    const ReportRow& row = GetParam();
    EngineHarness::Options options;
    options.engine.identifier = "a.b";
    EngineHarness harness(options);
    kits::RecordingAnalyticsKit analytics;
    kits::RecordingAttributionKit attribution;
    const auto store = PurchaseScene::InstallStore(harness.DataPath());
    engine::GameObject::Create("TimeManager").AddComponent<Quillmoss::TimeManager::NTimeManager>();
    // Started analytics send at once rather than queue; what the start itself sent is not this test's.
    StartAnalytics(harness);
    analytics.Clear();
    attribution.Clear();
    auto& storeManager = engine::GameObject::Create("Store").AddComponent<ZeniStore::ZeniStoreManager>();
    storeManager.Initialize(
        {{"a.b.pack2", kits::ProductType::Consumable}, {"a.b.vip", kits::ProductType::Consumable}});
    // The frame lets the store answer the initialization, without which the purchase could not go
    // through.
    harness.StepFrames(1);
    // Written after the analytics and the store have started, so the flags are those in force at
    // the purchase itself.
    PlayerPrefs::SetInt("GDPR_NonConsent", row.gdprNonConsent);
    PlayerPrefs::SetInt("CCPA_NonConsent", row.ccpaNonConsent);

    int grants = 0;
    std::size_t reportsAtGrant = 0;
    // Starts as true so that the check below also fails if the success event never runs.
    bool premiumAtGrant = true;
    storeManager.successCall += [&](const kits::Product*) {
        ++grants;
        // Sampled inside the success event, which shows whether the reports went out before the
        // buyer was told.
        reportsAtGrant = analytics.Count() + attribution.Count();
        premiumAtGrant = PlayerPrefs::HasKey("PremiumUser");
    };
    storeManager.BuyProductID(row.productId);
    harness.StepFrames(1);

    EXPECT_EQ(grants, 1);
    // PremiumUser is absent while the success event runs and 1 afterwards, so the flag is stored
    // after the grant. This holds for the unreported rows too.
    EXPECT_FALSE(premiumAtGrant);
    EXPECT_EQ(PlayerPrefs::GetInt("PremiumUser"), 1);
    if (!row.reported) {
        EXPECT_EQ(reportsAtGrant, 0U);
        EXPECT_EQ(analytics.Count() + attribution.Count(), 0U);
        return;
    }
    // Two reports in all: one analytics event and one attribution event.
    EXPECT_EQ(reportsAtGrant, 2U);
    ASSERT_EQ(store->Transactions().size(), 1U);
    const std::string transactionId = store->Transactions()[0].transactionID;
    const PurchaseReceipt receipt = PurchaseReceipt::Read(store->FindProduct(row.productId)->receipt);
    ASSERT_EQ(attribution.Count(), 1U);
    const kits::AttributionEvent event = attribution.Events()[0];
    EXPECT_EQ(event.Token(), AdjustKeys::KeysFile::IAP_Purchase_Android);
    ASSERT_TRUE(event.GetRevenue().has_value());
    // The reported revenue is 0.7 of the price: 1.99 * 0.7 = 1.393, computed in double precision.
    EXPECT_DOUBLE_EQ(event.GetRevenue()->amount, 1.99 * 0.7);
    EXPECT_EQ(event.GetRevenue()->currency, "USD");
    EXPECT_FALSE(receipt.Payload.empty());
    EXPECT_EQ(event.Receipt(), receipt.Payload);
    EXPECT_EQ(event.PartnerParameters(), (kits::AttributionEvent::Parameters{{"SKU", row.productId}}));
    EXPECT_EQ(event.TransactionId(), transactionId);

    ASSERT_EQ(analytics.Count(), 1U);
    const kits::LoggedAnalyticsEvent sent = analytics.Events()[0];
    EXPECT_EQ(sent.name, "IAPPurchase");
    // Guards the iterator arithmetic below, which would step before the beginning of a shorter
    // list.
    ASSERT_GE(sent.parameters.size(), 6U);
    // Compares the last six parameters, so others may come ahead of them without failing the test.
    const std::vector<kits::AnalyticsParameter> own(sent.parameters.end() - 6, sent.parameters.end());
    // The cost is 0.7 times 1.99 held in single precision, which is about 1.9900000095, giving
    // 1.3930000066757202. It therefore differs slightly from the 1.393 in the attribution event,
    // and the order of the parameters counts as well.
    const std::vector<kits::AnalyticsParameter> expected{
        {"productID", row.productId}, {"cost", 1.3930000066757202},     {"SKU", row.productId},
        {"currencyCode", "USD"},      {"transactionID", transactionId}, {"placement", "UIGameStore"}};
    EXPECT_EQ(own, expected);
}

// Flags 1 and -1 still report, while a lone 1 in either flag stops the report, so the outcome fits
// the sum of the two and not each by itself. The last row has both flags at zero and is held back
// by its product.
INSTANTIATE_TEST_SUITE_P(ConsentFlags, PurchaseReportTest,
                         ::testing::Values(ReportRow{0, 0, "a.b.pack2", true},
                                           ReportRow{1, 0, "a.b.pack2", false},
                                           ReportRow{0, 1, "a.b.pack2", false},
                                           ReportRow{1, -1, "a.b.pack2", true},
                                           ReportRow{0, 0, "a.b.vip", false}));

TEST(PurchaseReceiptTest, AReceiptThatDoesNotReadGivesEmptyTextsLogged) {
    EngineHarness harness;
    engine::LogCapture log;
    // Text that is not JSON must come back as empty fields with an error in the log, not as an
    // exception.
    const PurchaseReceipt receipt = PurchaseReceipt::Read("not json");
    EXPECT_TRUE(receipt.Store.empty());
    EXPECT_TRUE(receipt.TransactionID.empty());
    EXPECT_TRUE(receipt.Payload.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "receipt does not read"));
    const PurchaseReceipt read =
        PurchaseReceipt::Read(R"({"Store":"S","TransactionID":"T-1","Payload":"P"})");
    EXPECT_EQ(read.TransactionID, "T-1");
    EXPECT_EQ(read.Payload, "P");
}

}  // namespace
