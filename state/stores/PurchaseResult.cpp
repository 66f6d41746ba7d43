/*
 * Turns a purchase result into fixed text that stays valid for the whole program, as the views
 * point at string literals.
 */
#include "state/stores/PurchaseResult.h"

namespace Quillmoss::Inventory {

std::string_view ToString(PurchaseResult result) noexcept {
    switch (result) {
        case PurchaseResult::Bought:
            return "Bought";
        case PurchaseResult::NotEnoughCurrency:
            return "NotEnoughCurrency";
        case PurchaseResult::UnknownEntry:
            return "UnknownEntry";
        case PurchaseResult::Unavailable:
            return "Unavailable";
        case PurchaseResult::InvalidQuantity:
            return "InvalidQuantity";
        case PurchaseResult::UndeclaredCounter:
            return "UndeclaredCounter";
    }
    // Reached only by a value outside the enumerators, such as a cast from 9.
    return "Unknown";
}

}  // namespace Quillmoss::Inventory
