/*
 * Builds the asset names and paths of the inventory records by filling the header's patterns;
 * GetInventoryPath puts the result of GetInventoryName into the folder pattern.
 */
#include "state/inventory/InventoryDefinitions.h"

#include "platform/sys/Format.h"

namespace Quillmoss::Inventory {

std::string InventoryDefinitions::InventoriesAssetRoute() {
    return sys::Format(assetRoute, inventoryRecordAssetName) + std::string(assetExtension);
}

std::string InventoryDefinitions::GetInventoryName(std::string_view name) {
    return sys::Format(singleInventoryName, name);
}

std::string InventoryDefinitions::GetInventoryPath(std::string_view name) {
    return sys::Format(assetRoute, GetInventoryName(name));
}

}  // namespace Quillmoss::Inventory
