#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/app/Engine.h"
#include "platform/engine/json/Json.h"
#include "platform/engine/log/Debug.h"
#include "platform/kits/purchasing/LocalStore.h"
#include "platform/kits/purchasing/Purchasing.h"
#include "platform/sys/Files.h"
#include "tests/support/EngineHarness.h"

namespace {

using kits::LocalStore;
using kits::LocalStoreLedger;
using kits::PurchaseProcessingResult;

// Hears the store and answers each delivery as told.
class Listener final : public kits::StoreListener {
public:
    void OnInitializeFailed(kits::InitializationFailureReason reason) override {
        failedStart = std::string(kits::ToString(reason));
    }
    // Keeps the ids and receipts in step, so the same index in both lists means the same delivery.
    // A transaction delivered again is listed again.
    PurchaseProcessingResult ProcessPurchase(const kits::Product& product) override {
        delivered.push_back(product.transactionID);
        receipts.push_back(product.receipt);
        return answer;
    }
    void OnPurchaseFailed(const kits::Product* product, kits::PurchaseFailureReason reason) override {
        // A failure without a product is noted with an empty id, leaving a leading space before
        // the reason.
        failures.push_back((product != nullptr ? product->id : "") + " " +
                           std::string(kits::ToString(reason)));
    }
    void OnInitialized(std::shared_ptr<kits::StoreController> started,
                       std::shared_ptr<kits::ExtensionProvider> /*extensions*/) override {
        controller = std::move(started);
    }

    // Complete finishes a transaction on delivery; a test sets Pending before buying to leave it
    // open.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    // Stays null until the store has started successfully, which is how the tests tell a good
    // start from a failed one.
    std::shared_ptr<kits::StoreController> controller;
    std::string failedStart;
    std::vector<std::string> delivered;
    std::vector<std::string> receipts;
    std::vector<std::string> failures;
};

class LocalStoreTest : public ::testing::Test {
protected:
    // The second product's price is not a number, so the store reports it and leaves the product
    // out of what it sells.
    std::shared_ptr<LocalStore> NewStore() {
        return std::make_shared<LocalStore>(
            std::vector<kits::LocalStoreProduct>{{"a.b.pack1", "0.99", "USD", "One", true},
                                                 {"a.b.pack2", "bad", "USD", "Two", true}},
            Ledger());
    }
    [[nodiscard]] std::filesystem::path Ledger() const {
        return harness.DataPath() / LocalStore::kLedgerFileName;
    }

    // What the main-thread queue holds, run as the game clock runs it each frame.
    static void Drain() {
        // Goes on until the queue has no batch left, so an action queued by another action is run
        // in the same call too.
        std::vector<engine::Action<>> batch;
        while (engine::Engine::Current().GetMainThreadQueue().TakeBatch(batch)) {
            for (const auto& action : batch) {
                action();
            }
        }
    }

    // Asks for three products of which one can be sold: pack1 is in the catalogue with a proper
    // price, pack2 has the bad price, and the third is not in the catalogue. The drain at the end
    // also delivers transactions left open by an earlier store, so callers can check these right
    // after Start.
    std::shared_ptr<Listener> Start(LocalStore& store) {
        auto listener = std::make_shared<Listener>();
        kits::ConfigurationBuilder configuration;
        configuration.AddProduct("a.b.pack1", kits::ProductType::Consumable)
            .AddProduct("a.b.pack2", kits::ProductType::Consumable)
            .AddProduct("a.b.unknown", kits::ProductType::Consumable);
        store.Initialize(listener, configuration);
        EXPECT_EQ(listener->controller, nullptr) << "the store answers in a later frame";
        Drain();
        return listener;
    }

    EngineHarness harness;
};

TEST_F(LocalStoreTest, SellsOnlyConfiguredProductsOfItsCatalogueWithReceipts) {
    // Has to be in place before NewStore, since the bad price is reported while the store is being
    // built.
    engine::LogCapture log;
    const auto store = NewStore();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"bad\""));
    const auto listener = Start(*store);
    ASSERT_NE(listener->controller, nullptr);
    EXPECT_EQ(store->AllProducts().size(), 1U);
    EXPECT_EQ(store->FindProduct("a.b.unknown"), nullptr);

    // Two purchases of the same product are queued before anything is delivered; each gets a
    // transaction of its own, in the order asked.
    store->InitiatePurchase(*store->FindProduct("a.b.pack1"));
    store->InitiatePurchase(*store->FindProduct("a.b.pack1"));
    Drain();
    EXPECT_EQ(listener->delivered, (std::vector<std::string>{"T-000001", "T-000002"}));
    const engine::Json receipt = engine::Json::parse(listener->receipts.at(0));
    EXPECT_EQ(receipt.at("Store"), "LocalStore");
    EXPECT_EQ(receipt.at("TransactionID"), "T-000001");
    EXPECT_FALSE(receipt.at("Payload").get<std::string>().empty());
    EXPECT_EQ(store->Transactions().at(1).state, LocalStoreLedger::State::Confirmed);
}

TEST_F(LocalStoreTest, AnUnconfirmedTransactionIsDeliveredAgainAtTheNextStartUntilConfirmed) {
    {
        const auto store = NewStore();
        const auto listener = Start(*store);
        // Set after the start and before the purchase, so the delivery is taken but its
        // transaction stays open in the ledger.
        listener->answer = PurchaseProcessingResult::Pending;
        store->InitiatePurchase(*store->FindProduct("a.b.pack1"));
        Drain();
        ASSERT_EQ(listener->delivered.size(), 1U);
    }
    const auto restarted = NewStore();
    const auto listener = Start(*restarted);
    // The new store heard of no purchase, so this delivery comes from the ledger, under its first
    // id.
    EXPECT_EQ(listener->delivered, std::vector<std::string>{"T-000001"});
    restarted->InitiatePurchase(*restarted->FindProduct("a.b.pack1"));
    Drain();
    EXPECT_EQ(listener->delivered.back(), "T-000002") << "ids go on from the ledger";

    restarted->ConfirmPendingPurchase("T-000001");
    // A third store over the same ledger has nothing to deliver. `restarted` is still alive, so
    // the finished state reached the file without waiting for that store to close.
    const auto third = NewStore();
    EXPECT_TRUE(Start(*third)->delivered.empty());
}

TEST_F(LocalStoreTest, ScriptedOutcomesAndAFailedStart) {
    const auto store = NewStore();
    // Applies to one start only: the same store starts normally the second time.
    store->FailNextStart(kits::InitializationFailureReason::AppNotKnown);
    EXPECT_EQ(Start(*store)->failedStart, "AppNotKnown");
    const auto listener = Start(*store);
    ASSERT_NE(listener->controller, nullptr);
    // Outcomes are used up one per purchase, in the order queued. The first two end as failures;
    // the deferred one gives neither a failure nor a delivery until it is approved.
    store->QueueOutcome(LocalStore::Outcome::Cancel);
    store->QueueOutcome(LocalStore::Outcome::Decline);
    store->QueueOutcome(LocalStore::Outcome::Defer);
    for (int i = 0; i < 3; ++i) {
        store->InitiatePurchase(*store->FindProduct("a.b.pack1"));
    }
    Drain();
    EXPECT_EQ(listener->failures,
              (std::vector<std::string>{"a.b.pack1 UserCancelled", "a.b.pack1 PaymentDeclined"}));
    EXPECT_TRUE(listener->delivered.empty());
    store->ApproveDeferred();
    Drain();
    // The cancelled and declined purchases took no transaction id, so the approved one is the
    // first.
    EXPECT_EQ(listener->delivered, std::vector<std::string>{"T-000001"});
}

TEST_F(LocalStoreTest, ALedgerThatDoesNotReadIsKeptAsideAndTheStoreStartsEmpty) {
    ASSERT_TRUE(sys::Files::WriteAllText(Ledger(), "{broken"));
    engine::LogCapture log;
    const auto store = NewStore();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "does not read"));
    EXPECT_TRUE(store->Transactions().empty());
    // The unreadable text survives unchanged under the new name, so nothing in it is lost when the
    // store goes on with an empty ledger.
    EXPECT_EQ(sys::Files::ReadAllText(Ledger().string() + ".corrupt"), "{broken");
}

TEST_F(LocalStoreTest, WithoutAKitTheListenerHearsThatPurchasingIsUnavailable) {
    auto listener = std::make_shared<Listener>();
    kits::Purchasing::Initialize(listener, {});
    // No drain is needed here: with no kit the failure is reported within the Initialize call,
    // unlike the local store's answers.
    EXPECT_EQ(listener->failedStart, "PurchasingUnavailable");
}

}  // namespace
