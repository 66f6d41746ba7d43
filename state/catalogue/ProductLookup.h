#pragma once

#include <cstdint>

namespace Quillmoss::Inventory {

class ProductObject;

// A product found by what it sells, with the number it is known by where it was found (its product id in
// the catalogue, its slot in a store); none and -1 when nothing was found.
struct ProductLookup {
    ProductObject* product = nullptr;
    std::int32_t index = -1;

    explicit operator bool() const noexcept { return product != nullptr; }
};

}  // namespace Quillmoss::Inventory
