/*
 * Runs a store on the device: starts, purchases, approvals and restores queue steps on the
 * engine's main-thread queue, and those steps consult the ledger and call back. Initialize has to
 * come first, because it sets the listener that purchases report to, and its queued start builds
 * the product list that lookups search. A purchase is written to the ledger before it is
 * delivered. The listener's answer then confirms it at once or leaves it unconfirmed, for a later
 * ConfirmPendingPurchase or the next start.
 */
#include "platform/kits/purchasing/LocalStore.h"

#include <algorithm>
#include <utility>

#include "platform/engine/app/Engine.h"
#include "platform/engine/json/Json.h"
#include "platform/engine/log/Debug.h"

namespace kits {
namespace {

using State = LocalStoreLedger::State;

// Product "gems" in transaction "T-000001" gets the payload "local:gems:T-000001".
std::string ReceiptOf(const std::string& transactionId, const std::string& productId) {
    engine::Json receipt;
    receipt["Store"] = LocalStore::kStoreName;
    receipt["TransactionID"] = transactionId;
    receipt["Payload"] = "local:" + productId + ":" + transactionId;
    return receipt.dump();
}

}  // namespace

LocalStore::LocalStore(const std::vector<LocalStoreProduct>& catalogue, std::filesystem::path ledgerFile)
    : ledger_(std::move(ledgerFile)) {
    for (const LocalStoreProduct& entry : catalogue) {
        // The price is parsed once here, so a bad entry costs only its own product and the rest of
        // the catalogue still loads.
        const auto price = sys::Decimal::Parse(entry.price);
        if (!price) {
            engine::Debug::LogError("Local store: the price \"" + entry.price + "\" of " + entry.key +
                                    " does not read; the product is not sold.");
            continue;
        }
        Product product;
        product.id = entry.key;
        product.storeSpecificId = entry.key;
        product.availableToPurchase = entry.available;
        product.localizedPrice = *price;
        product.isoCurrencyCode = entry.currency;
        product.localizedTitle = entry.title;
        catalogue_.push_back(std::move(product));
    }
}

std::shared_ptr<LocalStore> LocalStore::FromCatalogue(const LocalStoreCatalogue& catalogue,
                                                      std::string_view idPrefix,
                                                      std::filesystem::path ledgerFile) {
    // Works on a copy, so the authored catalogue keeps its bare keys: prefix "game." and key
    // "gems" give "game.gems" only in the store.
    std::vector<LocalStoreProduct> products = catalogue.products;
    for (LocalStoreProduct& product : products) {
        product.key.insert(0, idPrefix);
    }
    return std::make_shared<LocalStore>(products, std::move(ledgerFile));
}

// The queued step holds only a weak pointer, so a store released before the queue runs is not kept
// alive and the step is dropped. The store must be owned by a shared_ptr; otherwise the weak
// pointer is empty and no step would run.
void LocalStore::Later(std::function<void(LocalStore&)> step) {
    engine::Engine::Current().GetMainThreadQueue().Enqueue([weak = weak_from_this(), step = std::move(step)] {
        if (const auto self = weak.lock()) {
            step(*self);
        }
    });
}

void LocalStore::Initialize(std::shared_ptr<StoreListener> listener,
                            const ConfigurationBuilder& configuration) {
    listener_ = std::move(listener);
    // The configuration is captured by value because the caller's object may be gone when the step
    // runs.
    Later([configuration](LocalStore& store) { store.Start(configuration); });
}

void LocalStore::Start(const ConfigurationBuilder& configuration) {
    // Holds the listener through the callbacks below, even if one of them calls Initialize and
    // replaces listener_.
    const std::shared_ptr<StoreListener> listener = listener_;
    if (failNextStart_) {
        // Taking the reason also clears it, so one scripted failure affects one start and a retry
        // goes on normally.
        const InitializationFailureReason reason = *std::exchange(failNextStart_, std::nullopt);
        listener->OnInitializeFailed(reason);
        return;
    }
    products_.clear();
    for (const ConfigurationBuilder::Entry& entry : configuration.Products()) {
        const auto sold = std::ranges::find(catalogue_, entry.id, &Product::id);
        // Ids missing from the catalogue are skipped, and of a repeated id only the first entry
        // counts, with its type.
        if (sold != catalogue_.end() && Find(entry.id) == nullptr) {
            products_.push_back(std::make_unique<Product>(*sold));
            products_.back()->type = entry.type;
        }
    }
    if (products_.empty()) {
        listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    // The game gets its controller before old purchases arrive, so it can already confirm them
    // from ProcessPurchase.
    listener->OnInitialized(shared_from_this(), shared_from_this());
    // Iterates over a copy: a delivery answered Complete confirms its transaction, which replaces
    // the ledger's own list during the loop.
    const std::vector<LocalStoreLedger::Transaction> book = ledger_.Transactions();
    for (const LocalStoreLedger::Transaction& transaction : book) {
        if (transaction.state == State::Unconfirmed) {
            Deliver(transaction.transactionID, transaction.productID);
        }
    }
}

const Product* LocalStore::FindProduct(std::string_view id) const {
    const auto found =
        std::ranges::find_if(products_, [id](const auto& product) { return product->id == id; });
    return found != products_.end() ? found->get() : nullptr;
}

Product* LocalStore::Find(std::string_view id) {
    // Casting const away is sound because the products are created non-const in Start; this reuses
    // the one lookup.
    return const_cast<Product*>(std::as_const(*this).FindProduct(id));
}

std::vector<const Product*> LocalStore::AllProducts() const {
    std::vector<const Product*> all;
    all.reserve(products_.size());
    for (const auto& product : products_) {
        all.push_back(product.get());
    }
    return all;
}

void LocalStore::InitiatePurchase(const Product& product) {
    // Only the id is captured and looked up again later, so the step does not rely on the caller's
    // Product still existing.
    Later([productId = product.id](LocalStore& store) { store.Purchase(productId); });
}

void LocalStore::Purchase(const std::string& productId) {
    Product* product = Find(productId);
    // This check comes before the scripted outcomes, so a purchase of an unavailable product
    // leaves the queue untouched for the next one.
    if (product == nullptr || !product->availableToPurchase) {
        listener_->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    Outcome outcome = defaultOutcome_;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    switch (outcome) {
        case Outcome::Cancel:
            listener_->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
            return;
        case Outcome::Decline:
            listener_->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
            return;
        // The deferred purchase is only recorded; the listener hears nothing until
        // ApproveDeferred, unless the ledger cannot be written.
        case Outcome::Defer: {
            std::string transactionId;
            if (!ledger_.Add(productId, State::Deferred, transactionId)) {
                listener_->OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
            }
            return;
        }
        case Outcome::Approve:
            break;
    }
    std::string transactionId;
    // The charge must be in the ledger before delivery, so that a run ending in between still
    // finds it unconfirmed at the next start.
    if (!ledger_.Add(productId, State::Unconfirmed, transactionId)) {
        listener_->OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
        return;
    }
    Observe(Stage::Charged, transactionId);
    Deliver(transactionId, productId);
}

void LocalStore::ApproveDeferred() {
    const std::vector<LocalStoreLedger::Transaction> book = ledger_.Transactions();
    for (const LocalStoreLedger::Transaction& transaction : book) {
        if (transaction.state == State::Deferred) {
            Later([id = transaction.transactionID, product = transaction.productID](LocalStore& store) {
                store.Charge(id, product);
            });
        }
    }
}

void LocalStore::Charge(const std::string& transactionId, const std::string& productId) {
    // Two ApproveDeferred calls before the queue runs schedule the same transaction twice; the
    // second step finds it no longer deferred and stops.
    if (ledger_.StateOf(transactionId) != State::Deferred) {
        return;
    }
    if (!ledger_.SetState(transactionId, State::Unconfirmed)) {
        return;  // still deferred; approving again tries again
    }
    Observe(Stage::Charged, transactionId);
    Deliver(transactionId, productId);
}

void LocalStore::Deliver(const std::string& transactionId, const std::string& productId) {
    Product* product = Find(productId);
    if (product == nullptr || listener_ == nullptr) {
        return;  // not configured in this run; it stays unconfirmed for a run that sells it
    }
    // These fields are overwritten by each delivery of the same product, so they must be set
    // before the listener reads them.
    product->transactionID = transactionId;
    product->receipt = ReceiptOf(transactionId, productId);
    const PurchaseProcessingResult result = listener_->ProcessPurchase(*product);
    Observe(Stage::Answered, transactionId);
    if (result == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(transactionId);
    }
}

// Only an unconfirmed transaction moves on, so a repeated confirmation, an unknown id or a
// deferred purchase changes nothing and the observer sees Confirmed only after a successful write.
void LocalStore::ConfirmPendingPurchase(std::string_view transactionId) {
    if (ledger_.StateOf(transactionId) == State::Unconfirmed &&
        ledger_.SetState(transactionId, State::Confirmed)) {
        Observe(Stage::Confirmed, transactionId);
    }
}

void LocalStore::RestoreTransactions(std::function<void(bool)> answer) {
    Later([answer = std::move(answer)](LocalStore& store) {
        if (answer) {
            answer(store.restoreAnswer_);
        }
    });
}

void LocalStore::Observe(Stage stage, std::string_view transactionId) const {
    if (observer_) {
        observer_(stage, transactionId);
    }
}

}  // namespace kits
