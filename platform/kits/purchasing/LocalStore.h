#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kits/purchasing/LocalStoreCatalogue.h"
#include "platform/kits/purchasing/LocalStoreLedger.h"
#include "platform/kits/purchasing/PurchasingKit.h"
#include "platform/kits/purchasing/StoreController.h"

namespace kits {

// A store that runs on the device alone: it sells the products of its catalogue without any payment and keeps
// its transactions in a ledger file. The desktop build uses it (it approves every purchase) and tests script
// it purchase by purchase. Like a real store it answers on the main thread, in a later frame (through the
// engine's main-thread queue), and it delivers again at its next start every transaction not confirmed.
//
//     auto store = std::make_shared<LocalStore>(products, dataFolder / LocalStore::kLedgerFileName);
//     Purchasing::UseKit(store);
//     store->QueueOutcome(LocalStore::Outcome::Decline);  // the next purchase is declined
class LocalStore final : public PurchasingKit,
                         public StoreController,
                         public ExtensionProvider,
                         public AppleExtensions,
                         public std::enable_shared_from_this<LocalStore> {
public:
    static constexpr std::string_view kLedgerFileName = "LocalStoreLedger.json";
    static constexpr std::string_view kStoreName = "LocalStore";

    enum class Outcome { Approve, Cancel, Decline, Defer };
    // The points of a delivery at which the ledger has just changed or the game has just answered.
    enum class Stage { Charged, Answered, Confirmed };
    using StageObserver = std::function<void(Stage, std::string_view transactionId)>;

    // Products with full ids; a product whose price does not read is left out, logged.
    LocalStore(const std::vector<LocalStoreProduct>& catalogue, std::filesystem::path ledgerFile);
    // The catalogue's products, each id being the prefix followed by its key.
    [[nodiscard]] static std::shared_ptr<LocalStore> FromCatalogue(const LocalStoreCatalogue& catalogue,
                                                                   std::string_view idPrefix,
                                                                   std::filesystem::path ledgerFile);

    // Scripting. Purchases take the queued outcomes in order, then the default one (Approve).
    void SetDefaultOutcome(Outcome outcome) noexcept { defaultOutcome_ = outcome; }
    void QueueOutcome(Outcome outcome) { outcomes_.push_back(outcome); }
    // The next start fails with this reason.
    void FailNextStart(InitializationFailureReason reason) { failNextStart_ = reason; }
    // Charges and delivers every deferred purchase, in the order they were made.
    void ApproveDeferred();
    void SetRestoreAnswer(bool answer) noexcept { restoreAnswer_ = answer; }
    void SetStageObserver(StageObserver observer) { observer_ = std::move(observer); }
    [[nodiscard]] const std::vector<LocalStoreLedger::Transaction>& Transactions() const noexcept {
        return ledger_.Transactions();
    }

    // PurchasingKit
    void Initialize(std::shared_ptr<StoreListener> listener,
                    const ConfigurationBuilder& configuration) override;
    // StoreController
    [[nodiscard]] const Product* FindProduct(std::string_view id) const override;
    [[nodiscard]] std::vector<const Product*> AllProducts() const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(std::string_view transactionId) override;
    // ExtensionProvider
    [[nodiscard]] AppleExtensions* GetAppleExtensions() override { return this; }
    // AppleExtensions: answers as scripted; consumables have nothing to restore.
    void RestoreTransactions(std::function<void(bool)> answer) override;

private:
    void Later(std::function<void(LocalStore&)> step);
    void Start(const ConfigurationBuilder& configuration);
    void Purchase(const std::string& productId);
    void Charge(const std::string& transactionId, const std::string& productId);
    void Deliver(const std::string& transactionId, const std::string& productId);
    void Observe(Stage stage, std::string_view transactionId) const;
    [[nodiscard]] Product* Find(std::string_view id);

    std::vector<Product> catalogue_;
    // The products of the started store, in the configuration's order; stable while it runs.
    std::vector<std::unique_ptr<Product>> products_;
    LocalStoreLedger ledger_;
    std::shared_ptr<StoreListener> listener_;
    std::deque<Outcome> outcomes_;
    Outcome defaultOutcome_ = Outcome::Approve;
    std::optional<InitializationFailureReason> failNextStart_;
    bool restoreAnswer_ = true;
    StageObserver observer_;
};

}  // namespace kits
