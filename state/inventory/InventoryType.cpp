/*
 * Converts between inventory types and their names by scanning one table in both directions, so
 * the two conversions cannot disagree about a name.
 */
#include "state/inventory/InventoryType.h"

#include <array>
#include <utility>

namespace Quillmoss::Inventory {

namespace {

// A new enum member needs its pair here and a larger count. Counting one too many would still
// compile and add a System entry with an empty name, which InventoryTypeFromName would then return
// for empty text.
constexpr std::array<std::pair<eInventoryType, std::string_view>, 18> kNames{{
    {eInventoryType::System, "System"},
    {eInventoryType::Items, "Items"},
    {eInventoryType::Currency, "Currency"},
    {eInventoryType::Friendship, "Friendship"},
    {eInventoryType::Powerups, "Powerups"},
    {eInventoryType::Diary, "Diary"},
    {eInventoryType::Randoms, "Randoms"},
    {eInventoryType::Tiers, "Tiers"},
    {eInventoryType::TownActivities, "TownActivities"},
    {eInventoryType::GhostActivities, "GhostActivities"},
    {eInventoryType::SorvannePrices, "SorvannePrices"},
    {eInventoryType::TrainConductors, "TrainConductors"},
    {eInventoryType::Passengers, "Passengers"},
    {eInventoryType::TrainSkins, "TrainSkins"},
    {eInventoryType::Wallpapers, "Wallpapers"},
    {eInventoryType::TrainStickers, "TrainStickers"},
    {eInventoryType::TrainWagons, "TrainWagons"},
    {eInventoryType::WagonPlacesOnSell, "WagonPlacesOnSell"},
}};

}  // namespace

std::string InventoryTypeName(eInventoryType type) {
    for (const auto& [member, name] : kNames) {
        if (member == type) {
            return std::string(name);
        }
    }
    // A type numbered 42 gives "42"; InventoryTypeFromName does not turn that back into a type.
    return std::to_string(static_cast<std::int32_t>(type));
}

std::optional<eInventoryType> InventoryTypeFromName(std::string_view name) noexcept {
    for (const auto& [member, memberName] : kNames) {
        if (memberName == name) {
            return member;
        }
    }
    return std::nullopt;
}

}  // namespace Quillmoss::Inventory
