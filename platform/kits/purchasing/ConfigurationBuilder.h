#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/kits/purchasing/ProductType.h"

namespace kits {

// The catalogue the game asks the store to start with: product ids and types, in the order added.
class ConfigurationBuilder {
public:
    struct Entry {
        std::string id;
        ProductType type = ProductType::Consumable;
    };

    ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
        products_.push_back(Entry{std::move(id), type});
        return *this;
    }
    [[nodiscard]] const std::vector<Entry>& Products() const noexcept { return products_; }

private:
    std::vector<Entry> products_;
};

}  // namespace kits
