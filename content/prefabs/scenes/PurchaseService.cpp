/*
 * Builds the purchase object and fills its product list before the locator can hand the manager
 * out. The store manager is added first, then the purchase manager beside it.
 */
#include "content/prefabs/scenes/PurchaseService.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/core/GameObject.h"
#include "platform/kits/purchasing/ProductType.h"
#include "services/purchases/ToolIAPManager.h"
#include "services/purchases/ZeniStoreManager.h"
#include "shell/locator/Zeni.h"

namespace content {

namespace {

constexpr std::array<std::string_view, 8> kPackKeys{"pack1", "pack2", "pack3", "pack4",
                                                    "pack5", "pack6", "pack7", "pack8"};

}  // namespace

void AddIAPManager(Zeni& zeni) {
    auto& object = engine::GameObject::Create("ToolIAPManager");
    object.AddComponent<ZeniStore::ZeniStoreManager>();
    auto& manager = object.AddComponent<Quillmoss::CentrilizedManager::ToolIAPManager>();
    // Each of the eight keys, pack1 to pack8, is added as a consumable, a product that can be
    // bought again.
    for (const std::string_view key : kPackKeys) {
        (void)manager._iapProducts.Add(std::string(key), kits::ProductType::Consumable);
    }
    zeni.iapManager = &manager;
}

}  // namespace content
