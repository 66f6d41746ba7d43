/*
 * Maps a pack to its name through a table indexed by the enum's number.
 */
#include "services/purchases/IAP_Product.h"

#include <array>
#include <string_view>

namespace {

// The order must follow the enum's values, and a new member needs its entry here.
constexpr std::array<std::string_view, 9> kNames{"none",  "pack1", "pack2", "pack3", "pack4",
                                                 "pack5", "pack6", "pack7", "pack8"};

}  // namespace

std::string NameOf(IAP_Product product) {
    const auto index = static_cast<std::int32_t>(product);
    if (index >= 0 && index < static_cast<std::int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<std::size_t>(index)]);
    }
    return std::to_string(index);
}
