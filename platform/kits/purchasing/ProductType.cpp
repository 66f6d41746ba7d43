/*
 * Maps failure reasons to fixed names for messages. The returned views refer to string literals,
 * so they stay valid for the whole run.
 */
#include "platform/kits/purchasing/ProductType.h"

namespace kits {

std::string_view ToString(PurchaseFailureReason reason) noexcept {
    switch (reason) {
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::Unknown:
            // Leaves the switch for the final return, which also covers a value outside the
            // enumeration.
            break;
    }
    return "Unknown";
}

// Having no default label lets compilers warn when a new reason is added without a name here.
std::string_view ToString(InitializationFailureReason reason) noexcept {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            break;
    }
    return "AppNotKnown";
}

}  // namespace kits
