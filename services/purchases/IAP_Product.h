#pragma once

#include <cstdint>
#include <string>

// The currency packs the game sells. A member's name is its product key: the product id of pack3 is the
// application identifier, ".", "pack3".
enum class IAP_Product : std::int32_t {
    none = 0,
    pack1 = 1,
    pack2 = 2,
    pack3 = 3,
    pack4 = 4,
    pack5 = 5,
    pack6 = 6,
    pack7 = 7,
    pack8 = 8,
};

// The member's name ("pack3"); a value no member has gives its number's text, as the language does.
[[nodiscard]] std::string NameOf(IAP_Product product);
