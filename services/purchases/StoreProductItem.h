#pragma once

#include <string>

#include "platform/kits/purchasing/ProductType.h"

namespace ZeniStore {

// One entry of the store manager's catalogue: the full product id and how the store sells it.
struct StoreProductItem {
    std::string bundle;
    kits::ProductType type = kits::ProductType::Consumable;

    friend bool operator==(const StoreProductItem&, const StoreProductItem&) = default;
};

}  // namespace ZeniStore
