#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmoss::Inventory {

// Stored by number in authored records, products, activities and rewards: the numbers never change.
enum class eInventoryType : std::int32_t {
    System = 0,
    Items = 1,
    Currency = 2,
    Friendship = 3,
    Powerups = 4,
    Diary = 5,
    Randoms = 6,
    Tiers = 7,
    TownActivities = 8,
    GhostActivities = 9,
    SorvannePrices = 10,
    TrainConductors = 11,
    Passengers = 12,
    TrainSkins = 13,
    Wallpapers = 14,
    TrainStickers = 15,
    TrainWagons = 16,
    WagonPlacesOnSell = 17,
};

// The member's name, which item variables and collections are named by ("TrainSkins"); a number that no
// member has is written in decimal, so a stray value still names something stable.
[[nodiscard]] std::string InventoryTypeName(eInventoryType type);

// The member of that exact name; none for any other text.
[[nodiscard]] std::optional<eInventoryType> InventoryTypeFromName(std::string_view name) noexcept;

}  // namespace Quillmoss::Inventory
