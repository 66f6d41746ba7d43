#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/kits/purchasing/LocalStore.h"
#include "platform/kits/purchasing/Purchasing.h"
#include "services/purchases/ToolIAPManager.h"
#include "services/purchases/ZeniStoreManager.h"
#include "shell/locator/Zeni.h"
#include "util/time/NTimeManager.h"

// The purchase manager's object as the main scene builds it (a store manager beside it, packs 1 to 8
// consumable), a locator holding it, and a local store selling pack1 0.99, pack2 1.99 and pack3 2.00 USD
// under the identifier of the run, its ledger in the given data folder.
struct PurchaseScene {
    static std::vector<kits::LocalStoreProduct> Catalogue() {
        return {{"pack1", "0.99", "USD", "Small pack", true},
                {"pack2", "1.99", "USD", "Medium pack", true},
                {"pack3", "2.00", "USD", "Large pack", true},
                {"pack4", "4.99", "USD", "Not for sale", false},
                {"vip", "9.99", "USD", "VIP", true}};
    }

    static std::shared_ptr<kits::LocalStore> InstallStore(const std::filesystem::path& dataFolder) {
        kits::LocalStoreCatalogue catalogue;
        catalogue.products = Catalogue();
        auto store = kits::LocalStore::FromCatalogue(catalogue, engine::Application::Identifier() + ".",
                                                     dataFolder / kits::LocalStore::kLedgerFileName);
        kits::Purchasing::UseKit(store);
        return store;
    }

    // Builds the objects; Init is the caller's (the locator calls it at start).
    explicit PurchaseScene(bool withStoreManager = true) {
        // Runs the main-thread queue, through which the store answers.
        engine::GameObject::Create("TimeManager").AddComponent<Quillmoss::TimeManager::NTimeManager>();
        auto& object = engine::GameObject::Create("ToolIAPManager");
        if (withStoreManager) {
            storeManager = &object.AddComponent<ZeniStore::ZeniStoreManager>();
        }
        manager = &object.AddComponent<Quillmoss::CentrilizedManager::ToolIAPManager>();
        for (const char* key : {"pack1", "pack2", "pack3", "pack4", "pack5", "pack6", "pack7", "pack8"}) {
            (void)manager->_iapProducts.Add(key, kits::ProductType::Consumable);
        }
        engine::GameObject::Create("Zeni").AddComponent<Zeni>().iapManager = manager;
    }

    ZeniStore::ZeniStoreManager* storeManager = nullptr;
    Quillmoss::CentrilizedManager::ToolIAPManager* manager = nullptr;
};
