#pragma once

#include <string>
#include <string_view>

namespace Quillmoss::Inventory {

// Where the authoring tools keep the inventory records: each record is the asset "Inventory_<type name>" in
// the resource folder "InventoryRecord", beside the registry asset "InventoriesRecord".
struct InventoryDefinitions {
    static constexpr std::string_view assetRoute = "Assets/Resources/InventoryRecord/{0}";
    static constexpr std::string_view inventoryRecordAssetName = "InventoriesRecord";
    static constexpr std::string_view assetFolder = "Assets/Resources/InventoryRecord";
    static constexpr std::string_view assetExtension = ".asset";
    static constexpr std::string_view singleInventoryName = "Inventory_{0}";
    static constexpr std::string_view enumAssetPath = "Assets/Resources/";
    static constexpr std::string_view enumName = "InventoryType";

    // "Assets/Resources/InventoryRecord/InventoriesRecord.asset".
    [[nodiscard]] static std::string InventoriesAssetRoute();
    // "Inventory_<name>".
    [[nodiscard]] static std::string GetInventoryName(std::string_view name);
    // "Assets/Resources/InventoryRecord/Inventory_<name>", without extension.
    [[nodiscard]] static std::string GetInventoryPath(std::string_view name);
};

}  // namespace Quillmoss::Inventory
