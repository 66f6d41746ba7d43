#pragma once

#include <cstdint>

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

}  // namespace Quillmoss::Inventory
