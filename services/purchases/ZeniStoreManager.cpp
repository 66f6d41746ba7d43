/*
 * Starts the purchasing service, passes purchases to it and turns its answers into grants or
 * failures. A listener bridge receives the answers and forwards them to the manager that started
 * the service, while the controller and extensions are shared by all managers of the run. A
 * delivery is first checked against the granted transactions, then against the claim check, and is
 * either granted at once or recorded as pending. Both the direct and the pending path end in
 * Grant, which fixes the order of event, save and record.
 */
#include "services/purchases/ZeniStoreManager.h"

#include <utility>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/purchasing/ConfigurationBuilder.h"
#include "platform/kits/purchasing/Purchasing.h"
#include "platform/kits/purchasing/StoreListener.h"
#include "platform/sys/Format.h"
#include "services/purchases/PurchaseRecords.h"
#include "services/purchases/PurchaseReport.h"
#include "state/save/SaveManager.h"

namespace ZeniStore {
namespace {

constexpr std::string_view kPremiumUserKey = "PremiumUser";

// Hands the service's answers to the manager that started it while it lives. A purchase delivered after it
// has gone is left pending, so the service delivers it again at the next start.
class ListenerBridge final : public kits::StoreListener {
public:
    explicit ListenerBridge(ZeniStoreManager& manager) : manager_(&manager) {}

    void OnInitializeFailed(kits::InitializationFailureReason reason) override;
    kits::PurchaseProcessingResult ProcessPurchase(const kits::Product& product) override {
        ZeniStoreManager* manager = manager_.Get();
        return manager != nullptr ? manager->ProcessPurchase(product)
                                  : kits::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const kits::Product* product, kits::PurchaseFailureReason reason) override {
        if (ZeniStoreManager* manager = manager_.Get()) {
            manager->OnPurchaseFailed(product, reason);
        }
    }
    void OnInitialized(std::shared_ptr<kits::StoreController> controller,
                       std::shared_ptr<kits::ExtensionProvider> extensions) override;

private:
    // Does not own the manager, so each answer looks it up again and handles its absence.
    engine::Ref<ZeniStoreManager> manager_;
};

// The service as started in this run, shared by every manager.
struct StoreRunState {
    // Controller and extensions are set together by a successful start; IsInitialized requires
    // both.
    std::shared_ptr<kits::StoreController> controller;
    std::shared_ptr<kits::ExtensionProvider> extensions;
    bool isInitializing = false;
};

StoreRunState& Started() {
    return engine::PerRun<StoreRunState>();
}

void ListenerBridge::OnInitializeFailed(kits::InitializationFailureReason reason) {
    if (ZeniStoreManager* manager = manager_.Get()) {
        manager->OnInitializeFailed(reason);
    } else {
        // The flag must fall even without a manager; left raised, it would make
        // InitializePurchasing return early for the rest of the run.
        Started().isInitializing = false;
    }
}

void ListenerBridge::OnInitialized(std::shared_ptr<kits::StoreController> controller,
                                   std::shared_ptr<kits::ExtensionProvider> extensions) {
    if (ZeniStoreManager* manager = manager_.Get()) {
        manager->OnInitialized(std::move(controller), std::move(extensions));
    } else {
        // The started service is kept although its starter is gone, so another manager can use it
        // without a second start.
        Started() = StoreRunState{std::move(controller), std::move(extensions), false};
    }
}

bool IsApplePlatform() {
    const std::string& platform = engine::Application::PlatformName();
    return platform == "iOS" || platform == "macOS";
}

}  // namespace

void ZeniStoreManager::Initialize(std::vector<StoreProductItem> products) {
    // Replaced even when the service already runs, since the index lookups work on this manager's
    // own list.
    _products = std::move(products);
    if (Started().controller == nullptr) {
        InitializePurchasing();
    }
}

void ZeniStoreManager::InitializePurchasing() {
    StoreRunState& started = Started();
    if (IsInitialized() || started.isInitializing) {
        return;
    }
    // Raised before the call, so that an answer arriving during Initialize can lower it and a
    // second request meanwhile starts nothing.
    started.isInitializing = true;
    kits::ConfigurationBuilder configuration;
    for (const StoreProductItem& item : _products) {
        configuration.AddProduct(item.bundle, item.type);
    }
    kits::Purchasing::Initialize(std::make_shared<ListenerBridge>(*this), configuration);
}

bool ZeniStoreManager::IsInitialized() const {
    // Looks the state up without relying on Started; no state yet simply means not initialized.
    const StoreRunState* started = engine::FindPerRun<StoreRunState>();
    return started != nullptr && started->controller != nullptr && started->extensions != nullptr;
}

bool ZeniStoreManager::isInitializing() {
    const StoreRunState* started = engine::FindPerRun<StoreRunState>();
    return started != nullptr && started->isInitializing;
}

void ZeniStoreManager::BuyProductID(std::string_view productId) {
    if (!IsInitialized()) {
        // Only restarts the service: this purchase is not queued, and its buyer is told of the
        // failure at once with no product.
        InitializePurchasing();
        engine::Debug::Log("ZeniStore BuyProductID FAIL. Not initialized. Trying to re initialize...");
        failCall.Invoke(nullptr);
        return;
    }
    const kits::Product* product = Started().controller->FindProduct(productId);
    if (product != nullptr && product->availableToPurchase) {
        Started().controller->InitiatePurchase(*product);
    }
}

std::string ZeniStoreManager::GetPriceByID(std::string_view productId) const {
    if (!IsInitialized()) {
        return {};
    }
    const kits::Product* product = Started().controller->FindProduct(productId);
    return product != nullptr ? product->localizedPrice.ToString() + " " + product->isoCurrencyCode
                              : std::string();
}

std::string ZeniStoreManager::GetProductNameById(std::string_view id) const {
    if (!IsInitialized()) {
        return {};
    }
    const kits::Product* product = Started().controller->FindProduct(id);
    return product != nullptr ? product->localizedTitle : std::string();
}

std::string ZeniStoreManager::GetProductNameByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_products.size())) {
        return {};
    }
    return GetProductNameById(_products[static_cast<std::size_t>(index)].bundle);
}

int ZeniStoreManager::GetIndexWithID(const kits::Product* product) const {
    if (product == nullptr) {
        return -1;
    }
    // Compares full ids, prefix included, and returns the first match.
    for (std::size_t i = 0; i < _products.size(); ++i) {
        if (_products[i].bundle == product->id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ZeniStoreManager::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Debug::Log("ZeniStore RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (!IsApplePlatform()) {
        engine::Debug::Log("ZeniStore RestorePurchases FAIL. Not supported on this platform. Current = " +
                           engine::Application::PlatformName());
        return;
    }
    engine::Debug::Log("RestorePurchases started ...");
    // The extensions can be used here because IsInitialized has already ruled out null; the Apple
    // part may still be absent and is tested apart.
    kits::AppleExtensions* apple = Started().extensions->GetAppleExtensions();
    if (apple == nullptr) {
        return;
    }
    // The result is only logged here. The callback captures nothing, so it does not depend on this
    // manager still existing.
    apple->RestoreTransactions([](bool result) {
        engine::Debug::Log(std::string("ZeniStore RestorePurchases continuing: ") +
                           (result ? "True" : "False") +
                           ". If no further messages, no purchases available to restore.");
    });
}

void ZeniStoreManager::OnInitialized(std::shared_ptr<kits::StoreController> controller,
                                     std::shared_ptr<kits::ExtensionProvider> extensions) {
    // Replaces the whole state, which also ends the start under way.
    Started() = StoreRunState{std::move(controller), std::move(extensions), false};
}

void ZeniStoreManager::OnInitializeFailed(kits::InitializationFailureReason /*reason*/) {
    Started().isInitializing = false;
}

// Complete tells the service that the purchase is settled, and Pending leaves it open until
// GrantPending confirms it.
kits::PurchaseProcessingResult ZeniStoreManager::ProcessPurchase(const kits::Product& product) {
    const PurchaseReceipt receipt = PurchaseReceipt::Read(product.receipt);
    // The receipt's id takes precedence, and the product's own is used only when the receipt has
    // none. The same id serves the granted check, the pending record and the final mark, so they
    // all speak of one transaction.
    const std::string transactionId =
        receipt.TransactionID.empty() ? product.transactionID : receipt.TransactionID;
    if (!transactionId.empty() && PurchaseRecords::IsGranted(transactionId)) {
        // A repeated delivery of a granted transaction is settled without a second event, report
        // or save.
        return kits::PurchaseProcessingResult::Complete;
    }
    if (claimCheck_ && !claimCheck_(product)) {
        PurchaseRecords::AddPending({transactionId, product.id, product.receipt});
        // Written out before answering, so the kept purchase is stored by the time the service
        // hears Pending.
        engine::PlayerPrefs::Save();
        return kits::PurchaseProcessingResult::Pending;
    }
    Grant(product, product.receipt, transactionId);
    return kits::PurchaseProcessingResult::Complete;
}

void ZeniStoreManager::GrantPending(const PurchaseRecords::Pending& pending) {
    if (!IsInitialized()) {
        return;
    }
    // Holds its own share of the controller, so it stays valid through the listeners that Grant
    // calls, even if the run's state is replaced meanwhile.
    const std::shared_ptr<kits::StoreController> controller = Started().controller;
    const kits::Product* product = controller->FindProduct(pending.productID);
    // Without a product nothing is granted or confirmed, and the record stays for a later attempt.
    if (product == nullptr) {
        return;
    }
    if (PurchaseRecords::IsGranted(pending.transactionID)) {
        // Already granted, so nothing is announced again; the mark is saved and the service still
        // gets its confirmation below.
        PurchaseRecords::MarkGranted(pending.transactionID);
        engine::PlayerPrefs::Save();
    } else {
        Grant(*product, pending.receipt, pending.transactionID);
    }
    // Comes after the grant has been saved. If the run ends in between, the next delivery is
    // recognised by its id and completed without another grant.
    controller->ConfirmPendingPurchase(pending.transactionID);
}

void ZeniStoreManager::Grant(const kits::Product& product, const std::string& receiptText,
                             const std::string& transactionId) {
    if (PurchaseReport::IsAllowed(product)) {
        PurchaseReport::Send(product, PurchaseReceipt::Read(receiptText));
    }
    engine::Debug::Log(sys::Format("ZeniStore ProcessPurchase: PASS. Product: '{0}'", product.id));
    // Listeners add the pack here, so this must precede Serialize, or the save would lack what was
    // bought.
    successCall.Invoke(&product);
    engine::PlayerPrefs::SetInt(kPremiumUserKey, 1);
    Quillmoss::VoveVuzuruzad::SaveManager::Serialize();
    // Marked only after the event and the save, so a run that stops earlier leaves the transaction
    // ungranted instead of losing it. An empty id is not recorded, because unrelated purchases
    // without an id would then look alike.
    if (!transactionId.empty()) {
        PurchaseRecords::MarkGranted(transactionId);
    }
    engine::PlayerPrefs::Save();
}

// The product may be null, which listeners must accept; the log then shows an empty name.
void ZeniStoreManager::OnPurchaseFailed(const kits::Product* product, kits::PurchaseFailureReason reason) {
    failCall.Invoke(product);
    engine::Debug::Log(sys::Format(
        "ZeniStore OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
        product != nullptr ? product->storeSpecificId : std::string(), std::string(kits::ToString(reason))));
}

}  // namespace ZeniStore
