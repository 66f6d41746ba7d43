#pragma once

#include <string_view>

namespace Quillmoss::Inventory {

// What became of a purchase. Only Bought changed anything: the price was charged and the units granted.
enum class PurchaseResult {
    Bought,
    // The currency holds less than the price times the quantity.
    NotEnoughCurrency,
    // The store does not list the product or slot, or the catalogue lacks it or its item.
    UnknownEntry,
    // The entry is off sale at the game clock's now.
    Unavailable,
    // Fewer than one unit asked for, or a total that the currency cannot hold.
    InvalidQuantity,
    // The item's counter is not a declared variable, so the units could not be granted.
    UndeclaredCounter,
};

// The member's name ("NotEnoughCurrency"), for logs.
[[nodiscard]] std::string_view ToString(PurchaseResult result) noexcept;

}  // namespace Quillmoss::Inventory
