/*
 * Runs the purchase manager, the store manager and a local store together and compares what a
 * buyer hears, what is logged and what the store records. PurchaseProduct goes from the manager
 * through the store manager to the store, and the store's answer comes back through the
 * main-thread queue. Tests therefore start the scene, buy, step frames and then compare. A buy
 * before the store is up is the exception, as its failure is answered within the call. The restore
 * cases build their own harness, because the platform name is fixed when the harness is built.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/RecordingAnalyticsKit.h"
#include "platform/kits/analytics/RecordingAttributionKit.h"
#include "services/purchases/PurchaseRecords.h"
#include "services/purchases/ToolIAPManager.h"
#include "services/purchases/ZeniStoreManager.h"
#include "state/keys/KeysFile.h"
#include "tests/services/purchases/PurchaseScene.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;
using kits::LocalStore;
using Quillmoss::CentrilizedManager::OnSuccessPurchase;
using Quillmoss::CentrilizedManager::ToolIAPManager;
using ZeniStore::ZeniStoreManager;

// The identifier becomes the prefix a.b. of the product ids, and the platform name decides whether
// a restore is allowed.
EngineHarness::Options WithPlatform(const std::string& platformName = "Android") {
    EngineHarness::Options options;
    options.engine.identifier = "a.b";
    options.engine.platformName = platformName;
    return options;
}

// What one buyer heard: the ids of the products of its success and failure callbacks ("" for none).
struct Buyer {
    std::vector<std::string> successes;
    std::vector<std::string> failures;

    // A null product becomes an empty text, so a failure without a product still leaves an entry
    // and can be told from no call at all.
    static std::string IdOf(const kits::Product* product) { return product != nullptr ? product->id : ""; }
    // The callbacks capture this, so a Buyer must stay alive and in place until the last frame
    // that could deliver an answer.
    OnSuccessPurchase OnSuccess() {
        return [this](const kits::Product* product) { successes.push_back(IdOf(product)); };
    }
    OnSuccessPurchase OnFail() {
        return [this](const kits::Product* product) { failures.push_back(IdOf(product)); };
    }
};

// Counts the starts that reach the store.
class CountingKit final : public kits::PurchasingKit {
public:
    // Wraps the real store and passes the start on, so the counted run behaves like an uncounted
    // one.
    explicit CountingKit(std::shared_ptr<kits::PurchasingKit> inner) : inner_(std::move(inner)) {}
    void Initialize(std::shared_ptr<kits::StoreListener> listener,
                    const kits::ConfigurationBuilder& configuration) override {
        // Counted before forwarding, so a start that the store then fails is included.
        ++starts;
        inner_->Initialize(std::move(listener), configuration);
    }
    int starts = 0;

private:
    std::shared_ptr<kits::PurchasingKit> inner_;
};

// The scene is built with the fixture but not started, so a test can still swap the kit or queue a
// failed start before it calls Start.
class ToolIAPManagerTest : public ::testing::Test {
protected:
    explicit ToolIAPManagerTest(const std::string& platformName = "Android")
        : harness(WithPlatform(platformName)) {}

    // The locator's start runs Init; the store answers on the next drain of the main-thread queue.
    void Start() { harness.StepFrames(2); }

    // The order matters: the harness comes first because the others live in its engine, and the
    // log and the two recorders exist before the store and scene, so they catch what those do from
    // the beginning.
    EngineHarness harness;
    LogCapture log;
    kits::RecordingAnalyticsKit analytics;
    kits::RecordingAttributionKit attribution;
    std::shared_ptr<LocalStore> store = PurchaseScene::InstallStore(harness.DataPath());
    PurchaseScene scene;
};

TEST_F(ToolIAPManagerTest, BuysThePackUnderTheApplicationIdentifierAndAnswersItsPriceAndTitle) {
    Start();
    ASSERT_TRUE(scene.manager->IsInitialized());
    EXPECT_EQ(ToolIAPManager::PRODUCTS_PREFIX(), "a.b.");
    EXPECT_EQ(scene.manager->GetProductPrice(IAP_Product::pack2), "1.99 USD");
    EXPECT_EQ(scene.manager->GetProductPrice(IAP_Product::pack3), "2.00 USD");
    // The manager registers packs 1 to 8, but the catalogue ends at pack4, so pack8 has no product
    // to take a price from.
    EXPECT_EQ(scene.manager->GetProductPrice(IAP_Product::pack8), "");  // not sold by the store
    EXPECT_EQ(scene.manager->GetProductNameById("a.b.pack1"), "Small pack");
    // Indexes count from zero in the order the packs were added: 2 is pack3, and 8 is one past the
    // last of the eight packs.
    EXPECT_EQ(scene.storeManager->GetProductNameByIndex(2), "Large pack");
    EXPECT_EQ(scene.storeManager->GetProductNameByIndex(8), "");

    Buyer buyer;
    scene.manager->PurchaseProduct(IAP_Product::pack2, buyer.OnSuccess(), buyer.OnFail());
    // One frame is enough for the whole round: the charge, the grant and the confirmation.
    harness.StepFrames(1);

    ASSERT_EQ(store->Transactions().size(), 1U);
    EXPECT_EQ(store->Transactions()[0].productID, "a.b.pack2");
    EXPECT_EQ(store->Transactions()[0].state, kits::LocalStoreLedger::State::Confirmed);
    EXPECT_EQ(buyer.successes, std::vector<std::string>{"a.b.pack2"});
    EXPECT_TRUE(buyer.failures.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("PremiumUser"), 1);
    EXPECT_TRUE(log.Contains(LogType::Log, "ZeniStore ProcessPurchase: PASS. Product: 'a.b.pack2'"));
    EXPECT_TRUE(log.Contains(LogType::Log,
                             "OnPurchase Success :ToolIAPManager "
                             "(Quillmoss.CentrilizedManager.ToolIAPManager) product a.b.pack2"));
}

TEST_F(ToolIAPManagerTest, PricesAndTitlesAreEmptyBeforeTheStoreHasStarted) {
    // Init is called directly and no frame follows, which holds the store in the state between
    // asking to start and being started.
    scene.manager->Init();
    EXPECT_FALSE(scene.manager->IsInitialized());
    EXPECT_TRUE(ZeniStoreManager::isInitializing());
    EXPECT_EQ(scene.manager->GetProductPrice(IAP_Product::pack2), "");
    EXPECT_EQ(scene.manager->GetProductNameById("a.b.pack2"), "");
    // A null product has no index and gives -1, not a valid position such as 0.
    EXPECT_EQ(scene.storeManager->GetIndexWithID(nullptr), -1);
}

// A purchase tried after a failed start is not kept for later: the buyer gets the failure, and the
// attempt serves to start the store again.
TEST_F(ToolIAPManagerTest, BuyingBeforeTheStartRestartsItOnceAndAnswersTheFailureWithoutProduct) {
    auto counting = std::make_shared<CountingKit>(store);
    // Replaces the kit the fixture installed, before Start makes the manager ask for one.
    kits::Purchasing::UseKit(counting);
    // Applies to one start, so the restart caused by the first purchase succeeds.
    store->FailNextStart(kits::InitializationFailureReason::PurchasingUnavailable);
    Start();
    ASSERT_FALSE(scene.manager->IsInitialized());
    ASSERT_FALSE(ZeniStoreManager::isInitializing());
    ASSERT_EQ(counting->starts, 1);

    Buyer first;
    Buyer second;
    scene.manager->PurchaseProduct(IAP_Product::pack1, first.OnSuccess(), first.OnFail());
    // Made without a frame in between, while the restart of the first purchase is still running.
    // The count goes from 1 to 2 and must not reach 3.
    scene.manager->PurchaseProduct(IAP_Product::pack1, second.OnSuccess(), second.OnFail());

    EXPECT_EQ(counting->starts, 2) << "no second restart while one is under way";
    EXPECT_TRUE(log.Contains(LogType::Log,
                             "ZeniStore BuyProductID FAIL. Not initialized. Trying to re initialize..."));
    EXPECT_TRUE(log.Contains(
        LogType::Log,
        "OnPurchase Failed :ToolIAPManager (Quillmoss.CentrilizedManager.ToolIAPManager) product "));
    // Checked before a frame is stepped: both failures come back inside the call, each with a null
    // product recorded as an empty text.
    EXPECT_EQ(first.failures, std::vector<std::string>{""});
    EXPECT_EQ(second.failures, std::vector<std::string>{""});
    harness.StepFrames(1);
    EXPECT_TRUE(scene.manager->IsInitialized());
    EXPECT_TRUE(first.successes.empty());
    // The restart succeeded, yet neither purchase was carried out afterwards.
    EXPECT_TRUE(store->Transactions().empty());
}

// Pack4 is in the catalogue but not available, and pack8 is not in it. Both end in silence: no
// callback and no log line, so a caller cannot wait for an answer here.
TEST_F(ToolIAPManagerTest, AnIdTheStoreDoesNotSellOrOffersNowAnswersNothing) {
    Start();
    Buyer buyer;
    // Drops what the start logged, since the test ends by expecting an empty log.
    log.Clear();
    scene.manager->PurchaseProduct(IAP_Product::pack4, buyer.OnSuccess(), buyer.OnFail());  // unavailable
    scene.manager->PurchaseProduct(IAP_Product::pack8, buyer.OnSuccess(), buyer.OnFail());  // not sold
    harness.StepFrames(2);
    EXPECT_TRUE(buyer.successes.empty());
    EXPECT_TRUE(buyer.failures.empty());
    EXPECT_TRUE(log.Entries().empty());
}

// The failure callback runs first and the reason is logged after it, so a buyer cannot find the
// reason in the log from inside its callback.
TEST_F(ToolIAPManagerTest, RefusedPurchasesAnswerTheFailureThenLogTheReasonAndGrantNothing) {
    struct Row {
        LocalStore::Outcome outcome;
        const char* reason;
    };
    Start();
    for (const Row row : {Row{LocalStore::Outcome::Decline, "PaymentDeclined"},
                          Row{LocalStore::Outcome::Cancel, "UserCancelled"}}) {
        SCOPED_TRACE(row.reason);
        const std::string expectedLog =
            std::string("ZeniStore OnPurchaseFailed: FAIL. Product: 'a.b.pack1', PurchaseFailureReason: ") +
            row.reason;
        // Clearing keeps the text of the previous row from satisfying this one.
        log.Clear();
        store->QueueOutcome(row.outcome);
        // Starts as true so that the check fails if the callback never runs, and not just if the
        // order is wrong.
        bool loggedBeforeCallback = true;
        Buyer buyer;
        scene.manager->PurchaseProduct(IAP_Product::pack1, buyer.OnSuccess(),
                                       [&](const kits::Product* product) {
                                           loggedBeforeCallback = log.Contains(LogType::Log, expectedLog);
                                           buyer.failures.push_back(Buyer::IdOf(product));
                                       });
        harness.StepFrames(1);
        EXPECT_EQ(buyer.failures, std::vector<std::string>{"a.b.pack1"});
        EXPECT_FALSE(loggedBeforeCallback);
        EXPECT_TRUE(log.Contains(LogType::Log, expectedLog));
        EXPECT_TRUE(buyer.successes.empty());
    }
    // Checked once after both rows: a refusal sends no report, stores no premium flag and leaves
    // no transaction in the ledger.
    EXPECT_EQ(analytics.Count(), 0U);
    EXPECT_EQ(attribution.Count(), 0U);
    EXPECT_FALSE(PlayerPrefs::HasKey("PremiumUser"));
    EXPECT_TRUE(store->Transactions().empty());
}

TEST_F(ToolIAPManagerTest, ADeferredPurchaseApprovedLaterIsGrantedOnce) {
    Start();
    store->QueueOutcome(LocalStore::Outcome::Defer);
    Buyer buyer;
    scene.manager->PurchaseProduct(IAP_Product::pack2, buyer.OnSuccess(), buyer.OnFail());
    // Deferred means no answer yet: even after two frames the buyer has heard nothing.
    harness.StepFrames(2);
    ASSERT_TRUE(buyer.successes.empty());

    store->ApproveDeferred();
    // The second approval must add nothing: one success for the buyer and one attribution event.
    store->ApproveDeferred();
    harness.StepFrames(3);
    EXPECT_EQ(buyer.successes, std::vector<std::string>{"a.b.pack2"});
    EXPECT_EQ(attribution.Count(), 1U);
}

// Without a store manager the buyer gets no failure callback, so the logged error is the one sign
// that a purchase went nowhere.
TEST_F(ToolIAPManagerTest, WithoutAStoreManagerInitAndEveryPurchaseLogTheError) {
    harness.StepFrames(1);
    // A second scene beside the fixture's, whose manager object has no store manager on it.
    PurchaseScene bare(false);
    bare.manager->Init();
    EXPECT_TRUE(log.Contains(LogType::Error, ToolIAPManager::kNoStoreManagerError));
    // Removes the error that Init logged, so the count of 1 below belongs to the purchase alone.
    log.Clear();
    Buyer buyer;
    bare.manager->PurchaseProduct(IAP_Product::pack1, buyer.OnSuccess(), buyer.OnFail());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, ToolIAPManager::kNoStoreManagerError));
    EXPECT_FALSE(bare.manager->IsInitialized());
    EXPECT_EQ(bare.manager->GetProductNameById("a.b.pack1"), "");
    EXPECT_TRUE(buyer.failures.empty());
}

TEST_F(ToolIAPManagerTest, ADisabledManagerHearsNoPurchaseAndASecondInitSubscribesNothingTwice) {
    Start();
    // Start has already run Init through the locator. Had this call subscribed again, the purchase
    // below would reach the buyer twice.
    scene.manager->Init();
    Buyer buyer;
    scene.manager->PurchaseProduct(IAP_Product::pack1, buyer.OnSuccess(), buyer.OnFail());
    harness.StepFrames(1);
    EXPECT_EQ(buyer.successes.size(), 1U);

    // Disabling takes the manager off the success event, leaving it with no listener.
    scene.manager->SetEnabled(false);
    EXPECT_EQ(scene.storeManager->successCall.Count(), 0U);
    scene.manager->PurchaseProduct(IAP_Product::pack1, buyer.OnSuccess(), buyer.OnFail());
    harness.StepFrames(1);
    // The store still processes the second purchase, but the count stays at 1 and the purchase is
    // left as pending for its product.
    EXPECT_EQ(buyer.successes.size(), 1U);
    EXPECT_EQ(ZeniStore::PurchaseRecords::PendingFor("a.b.pack1").size(), 1U)
        << "kept, not granted to nobody";

    // Enabling subscribes once more, and exactly once.
    scene.manager->SetEnabled(true);
    EXPECT_EQ(scene.storeManager->successCall.Count(), 1U);
}

// Restores: the texts on each platform and before the start.
struct RestoreRow {
    const char* platform;
    // False makes the store's start fail, to reach the text for a store that is not initialized.
    bool started;
    // What the store replies to a restore request; the log prints it as True or False.
    bool answer;
    // The full list of messages expected from the restore, in order; an extra line fails the case.
    std::vector<std::string> logs;
};

class RestoreTest : public ::testing::TestWithParam<RestoreRow> {};

TEST_P(RestoreTest, LogsWhatThePlatformAllows) {
    const RestoreRow& row = GetParam();
    EngineHarness harness(WithPlatform(row.platform));
    const auto store = PurchaseScene::InstallStore(harness.DataPath());
    store->SetRestoreAnswer(row.answer);
    if (!row.started) {
        // Must be queued before the frames below, in which the locator starts the store.
        store->FailNextStart(kits::InitializationFailureReason::AppNotKnown);
    }
    PurchaseScene scene;
    harness.StepFrames(2);
    // Opened after the start, so messages from starting, or from failing to start, stay out of the
    // comparison.
    LogCapture log;
    scene.manager->RestorePurchasesOniOS();
    harness.StepFrames(1);
    std::vector<std::string> logged;
    for (const engine::LogEntry& entry : log.Entries()) {
        logged.push_back(entry.message);
    }
    EXPECT_EQ(logged, row.logs);
}

// Android is refused although its store is started and would answer true, so the platform alone
// decides there. The last row is an allowed platform whose store failed to start, and it logs
// neither the started line nor an answer.
INSTANTIATE_TEST_SUITE_P(
    Platforms, RestoreTest,
    ::testing::Values(
        RestoreRow{"Android",
                   true,
                   true,
                   {"ZeniStore RestorePurchases FAIL. Not supported on this platform. Current = Android"}},
        RestoreRow{
            "iOS",
            true,
            true,
            {"RestorePurchases started ...",
             "ZeniStore RestorePurchases continuing: True. If no further messages, no purchases available to "
             "restore."}},
        RestoreRow{"macOS",
                   true,
                   false,
                   {"RestorePurchases started ...",
                    "ZeniStore RestorePurchases continuing: False. If no further messages, no purchases "
                    "available to "
                    "restore."}},
        RestoreRow{"iOS", false, true, {"ZeniStore RestorePurchases FAIL. Not initialized."}}));

}  // namespace
