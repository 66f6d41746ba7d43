#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace kits {

// One product the local store sells: its key (the product id without the application's prefix), its price
// as the store writes it ("1.99"), the ISO currency code and the title.
struct LocalStoreProduct {
    std::string key;
    std::string price;
    std::string currency;
    std::string title;
    bool available = true;

    ENGINE_JSON_FIELDS(LocalStoreProduct, key, price, currency, title, available)
};

// What the local store sells, authored in content so the desktop build shows prices like a real store's.
class LocalStoreCatalogue final : public engine::ScriptableObject {
public:
    static constexpr std::string_view ResourcePath = "Settings/LocalStore";

    std::vector<LocalStoreProduct> products;

    ENGINE_JSON_FIELDS(LocalStoreCatalogue, products)
};

}  // namespace kits
