#pragma once

#include <string_view>

namespace kits {

// How the store sells a product: used up and bought again, bought once for good, or renewed over time.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// Why a purchase did not go through.
enum class PurchaseFailureReason { UserCancelled, PaymentDeclined, ProductUnavailable, Unknown };

// Why the store could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// What the game answers for a delivered purchase: done with it, or still to be confirmed later (then the
// store delivers it again at its next start until it is confirmed).
enum class PurchaseProcessingResult { Complete, Pending };

// The member names, as the store's messages show them ("UserCancelled").
[[nodiscard]] std::string_view ToString(PurchaseFailureReason reason) noexcept;
[[nodiscard]] std::string_view ToString(InitializationFailureReason reason) noexcept;

}  // namespace kits
